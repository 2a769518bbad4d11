#pragma once

#include "engine/platform/GlSurface.h"

namespace tiptoe {

/// A current GL context whose default framebuffer needs no display, for screenshots, tests and benchmarks.
/// Create it before the run that draws into it, so that it outlives the run's textures and buffers.
class OffscreenContext {
public:
    /// Throws `std::runtime_error` when there is no usable GL.
    OffscreenContext(int width, int height);

    void Resize(int newWidth, int newHeight);

private:
    GlSurface surface;
    int width;
    int height;
};

}  // namespace tiptoe
