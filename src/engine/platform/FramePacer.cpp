#include "engine/platform/FramePacer.h"

#include <algorithm>
#include <thread>

namespace tiptoe {
namespace {

/// Keeps a menu from spinning a core where the driver does not wait for the display.
constexpr int kHighestFrameRate = 240;
/// Frames fall due a little early, so that a display of the same rate sets the pace and none of its refreshes is
/// missed.
constexpr double kPeriodShare = 0.99;

}  // namespace

float FramePacer::NextFrame(int targetFrameRate) {
    const int rate = targetFrameRate > 0 ? targetFrameRate : kHighestFrameRate;
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kPeriodShare / rate));
    due = std::max(due + period, Clock::now());
    std::this_thread::sleep_until(due);

    const Clock::time_point now = Clock::now();
    const std::chrono::duration<float> elapsed = now - lastFrame;
    lastFrame = now;
    return elapsed.count();
}

}  // namespace tiptoe
