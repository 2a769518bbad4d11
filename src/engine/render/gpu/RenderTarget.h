#pragma once

#include <array>

#include "engine/render/ScreenRect.h"
#include "engine/render/gpu/GpuHandle.h"
#include "engine/render/gpu/Shader.h"

namespace tiptoe {

class Texture;

/// A framebuffer with depth and stencil, resized as it is bound.
class RenderTarget {
public:
    RenderTarget();

    /// Draws into a colour buffer of its own. With 0 samples there is no multisampling.
    void Bind(int width, int height, int samples = 0);
    /// Draws into `width` by `height` pixels of the texture, which is then sampled whole.
    void Bind(Texture& texture, int width, int height);
    /// Copies its picture into the bound framebuffer, stretched to `toWidth` by `toHeight` there, leaving out the
    /// pixels that lie wholly within `leftOut`, which is in those pixels. A picture drawn into a texture is stretched
    /// by drawing it, which a software driver does on its own threads: it copies a framebuffer on the calling one, and
    /// only once all before it is drawn.
    void Present(int toWidth, int toHeight, const ScreenRect* leftOut = nullptr);

private:
    void Prepare(int width, int height, int samples);

    GpuHandle framebuffer{GpuKind::Framebuffer}, color{GpuKind::Renderbuffer}, depth{GpuKind::Renderbuffer};
    int width = 0, height = 0, samples = 0;
    /// The texture it draws into, if it does.
    unsigned drawnInto = 0;
    Shader stretch;
};

/// Puts the bound framebuffer and the viewport back when it goes out of scope.
class KeepFramebuffer {
public:
    KeepFramebuffer();
    ~KeepFramebuffer();
    KeepFramebuffer(const KeepFramebuffer&) = delete;
    KeepFramebuffer& operator=(const KeepFramebuffer&) = delete;

private:
    int framebuffer = 0;
    std::array<int, 4> viewport{};
};

}  // namespace tiptoe
