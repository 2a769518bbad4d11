#pragma once

#include "engine/math/Math.h"

namespace tiptoe {

/// A rectangle of the screen, in pixels from its bottom left.
struct ScreenRect {
    Vec2 low, high;
};

}  // namespace tiptoe
