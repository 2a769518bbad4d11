#pragma once

#include <span>

#include "engine/render/ScreenRect.h"

namespace tiptoe {

/// Draws the screen's canvases and this frame's labels into the bound framebuffer, which has the screen's size.
/// Call it after the `WorldRenderer` has drawn.
void DrawUi();
/// Does the processor's part of `DrawUi` ahead, without touching the framebuffer, as while a driver finishes the
/// world's picture. The next `DrawUi` draws what it painted.
void PaintUi();

/// The parts of the screen that its canvases hide wholly under opaque boxes, as they stand now, so that the world
/// need not be drawn there.
std::span<const ScreenRect> HiddenByUi();

/// Has the cameras draw the canvases that lie in the world, from now on.
void DrawCanvasesInWorld();

}  // namespace tiptoe
