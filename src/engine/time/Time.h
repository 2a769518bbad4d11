#pragma once

#include <cstdint>

namespace tiptoe {

/// The run's one clock, in seconds. Game time follows the time scale; real time does not.
namespace Time {

inline constexpr float kPhysicsStep = 0.02f;
/// A longer frame counts as this long, so that a hitch does not throw things across the room.
inline constexpr float kLongestFrame = 1.f / 3;

/// Game time of this frame; during a physics step, the step.
float Delta();
float RealDelta();
float Now();
float RealNow();
uint64_t Frame();

float Scale();
/// Takes effect with the next frame. At 0 frames go on and physics steps do not.
void SetScale(float scale);
/// Game seconds that one physics step simulates: kPhysicsStep unless something slows the world down finely.
float PhysicsStep();
/// Kept between kShortestPhysicsStep and kPhysicsStep; it lasts until it is set again, across scenes too.
void SetPhysicsStep(float seconds);
inline constexpr float kShortestPhysicsStep = 0.0005f;

}  // namespace Time

/// What lies behind Time; the run advances it.
struct Clock {
    double now = 0, realNow = 0;
    /// Game time that physics has yet to simulate.
    double physicsDebt = 0;
    float delta = 0, realDelta = 0, scale = 1, physicsStep = Time::kPhysicsStep;
    uint64_t frame = 0;

    void Advance(float realSeconds);
    bool TakePhysicsStep();
};

}  // namespace tiptoe
