#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "support/TestRun.h"

namespace tiptoe {

/// Plays frames until the condition holds or `seconds` of wall-clock time have passed. Web answers take real time,
/// which frames played as fast as they can do not wait for.
inline bool PlayUntilReal(TestRun& run, const std::function<bool()>& condition, float seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until) return false;
        run.Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace tiptoe
