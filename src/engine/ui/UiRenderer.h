#pragma once

namespace tiptoe {

/// Draws the screen's canvases and this frame's labels into the bound framebuffer, which has the screen's size.
/// Call it after the `WorldRenderer` has drawn.
void DrawUi();

/// Has the cameras draw the canvases that lie in the world, from now on.
void DrawCanvasesInWorld();

}  // namespace tiptoe
