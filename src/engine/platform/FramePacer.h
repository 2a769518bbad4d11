#pragma once

#include <chrono>

namespace tiptoe {

/// Keeps the loop to a frame rate and measures its frames.
class FramePacer {
public:
    /// Sleeps until the next frame is due and returns the seconds since the last one. A rate of 0 leaves the pace to
    /// the display.
    float NextFrame(int targetFrameRate);
    /// Forgets the time spent since the last frame, after loading or a pause.
    void Reset() { lastFrame = due = Clock::now(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point lastFrame = Clock::now();
    Clock::time_point due = lastFrame;
};

}  // namespace tiptoe
