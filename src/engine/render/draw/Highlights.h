#pragma once

namespace tiptoe {

class Camera;
class Studio;
struct View;

/// Draws the running outlines over the picture so far. It needs a cleared stencil buffer.
void DrawHighlights(Studio& studio, const Camera& camera, const View& view);

}  // namespace tiptoe
