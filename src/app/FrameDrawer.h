#pragma once

#include "engine/render/WorldRenderer.h"

namespace tiptoe {

/// Draws a frame at the device's screen size. Keep one for as long as the GL context lives.
class FrameDrawer {
public:
    /// The world and, over it, the interface.
    void Draw();
    void DrawWorld();

private:
    WorldRenderer world;
};

}  // namespace tiptoe
