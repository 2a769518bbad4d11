#pragma once

#include "engine/time/Sequence.h"
#include "engine/time/Time.h"

namespace tiptoe {

/// A wait of the computer's game: it counts down only while `*paused` is clear, and lasts at least a frame.
inline Sequence WaitUnpaused(float seconds, const bool* paused, float* remaining) {
    *remaining = seconds;
    while (*remaining > 0) {
        if (!*paused) *remaining -= Time::Delta();
        co_await NextFrame();
    }
}

}  // namespace tiptoe
