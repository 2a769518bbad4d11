#pragma once

#include "engine/math/Math.h"
#include "engine/time/Time.h"

namespace tiptoe {

/// How fast a finger moves over a touch widget.
struct DragMeter {
    void Begin(Vec2 position) { prevDelta = dragInput = position; }
    /// Once a frame. While the game is paused the speed is zero.
    void Measure() {
        touchInput = Time::Delta() > 0 ? (dragInput - prevDelta) / Time::Delta() : Vec2(0);
        prevDelta = dragInput;
    }
    /// The pixels covered in this frame.
    Vec2 Movement() const { return touchInput * Time::Delta(); }

    /// Pixels a second.
    Vec2 touchInput{0};
    /// Where the finger was in the last frame, and where it is now.
    Vec2 prevDelta{0}, dragInput{0};
};

}  // namespace tiptoe
