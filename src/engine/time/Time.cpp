/*
 * Keeps the run's clock: the Time functions read and set the per-run Clock, Advance moves game and
 * real time forward by one frame, and TakePhysicsStep pays off the game time owed to physics.
 */
#include "engine/time/Time.h"

#include <algorithm>

#include "engine/base/PerRun.h"

namespace tiptoe {

float Time::Delta() { return PerRun<Clock>().delta; }
float Time::RealDelta() { return PerRun<Clock>().realDelta; }
float Time::Now() { return static_cast<float>(PerRun<Clock>().now); }
float Time::RealNow() { return static_cast<float>(PerRun<Clock>().realNow); }
uint64_t Time::Frame() { return PerRun<Clock>().frame; }
float Time::Scale() { return PerRun<Clock>().scale; }
// The argument order matters: with 0 first, a NaN becomes 0 too.
void Time::SetScale(float scale) { PerRun<Clock>().scale = std::max(0.f, scale); }
float Time::PhysicsStep() { return PerRun<Clock>().physicsStep; }
void Time::SetPhysicsStep(float seconds) {
    PerRun<Clock>().physicsStep = std::clamp(seconds, kShortestPhysicsStep, kPhysicsStep);
}

void Clock::Advance(float realSeconds) {
    realDelta = std::clamp(realSeconds, 0.f, Time::kLongestFrame);
    delta = realDelta * scale;
    realNow += realDelta;
    now += delta;
    physicsDebt += delta;
    ++frame;
}

bool Clock::TakePhysicsStep() {
    if (physicsDebt < physicsStep) return false;
    physicsDebt -= physicsStep;
    return true;
}

}  // namespace tiptoe
