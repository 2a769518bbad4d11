/*
 * Affect keeps one side of the rectangle, derives the other from the ratio and centres the result
 * on the old middle.
 */
#include "engine/ui/AspectRatioFitter.h"

namespace tiptoe {

void AspectRatioFitter::Describe(Type<AspectRatioFitter>& type) {
    type.Field("aspectMode", &AspectRatioFitter::aspectMode);
    type.Property("aspectRatio", &AspectRatioFitter::AspectRatio, &AspectRatioFitter::SetAspectRatio);
}

// The negated comparison also turns away NaN.
void AspectRatioFitter::Affect(UiFrame& own) {
    // A ratio that is not a positive number has no shape to give.
    if (aspectMode == AspectMode::None || !(aspectRatio > 0) || own.area.IsEmpty()) return;
    const Vec2 size = own.area.Size();
    // For a room of 400 by 200 and a ratio of 1, fitting keeps the height and gives 200 by 200;
    // enveloping keeps the width and gives 400 by 400.
    const bool wider = size.x / size.y > aspectRatio;
    bool followWidth = aspectMode == AspectMode::WidthControlsHeight;
    if (aspectMode == AspectMode::FitInParent) followWidth = !wider;
    if (aspectMode == AspectMode::EnvelopeParent) followWidth = wider;
    const Vec2 shaped = followWidth ? Vec2(size.x, size.x / aspectRatio) : Vec2(size.y * aspectRatio, size.y);
    own.area = Area::Around(own.area.Centre(), shaped);
}

}  // namespace tiptoe
