#pragma once

#include "engine/ui/Theme.h"
#include "engine/ui/paint/Painter.h"

namespace tiptoe {

/// The white button that slides along a switch or a slider.
inline void PaintKnob(Painter& painter, Vec2 centre, float size, Color rim) {
    constexpr float kDrop = 2, kBlur = 4, kRimShare = 0.16f;
    const Area area = Area::Around(centre, Vec2(size));
    painter.Fill({area.Moved({0, -kDrop}), size, Theme::kShadow}, kBlur);
    painter.Fill({area, size, kWhite});
    if (rim.a > 0) painter.Stroke({area, size, rim}, size * kRimShare);
}

}  // namespace tiptoe
