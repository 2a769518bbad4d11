#pragma once

#include "engine/math/Math.h"

namespace tiptoe {

/// The mouse's buttons as pointer identifiers. Fingers count up from 0.
inline constexpr int kLeftMouse = -1;
inline constexpr int kRightMouse = -2;
inline constexpr int kMiddleMouse = -3;

/// A finger on the screen or a held mouse button, from the frame it goes down to the frame it goes up, which is never
/// the same frame. Positions are pixels from the bottom left corner of the screen.
struct Pointer {
    bool IsFinger() const { return id >= 0; }

    int id = 0;
    Vec2 position{0};
    /// How far it moved in this frame.
    Vec2 delta{0};
    Vec2 pressPosition{0};
    bool wentDown = false;
    bool wentUp = false;
};

}  // namespace tiptoe
