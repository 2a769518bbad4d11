/*
 * Keeps an offscreen surface and its size, replacing the window only when the size changes.
 */
#include "engine/platform/OffscreenContext.h"

namespace tiptoe {

OffscreenContext::OffscreenContext(int width, int height)
    : surface(GlSurface::Kind::Offscreen, width, height), width(width), height(height) {}

void OffscreenContext::Resize(int newWidth, int newHeight) {
    if (newWidth == width && newHeight == height) return;
    surface.Recreate(newWidth, newHeight);
    // Recreate throws on failure, so the old size then stays recorded.
    width = newWidth;
    height = newHeight;
}

}  // namespace tiptoe
