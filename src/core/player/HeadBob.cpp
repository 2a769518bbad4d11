/*
 * Works out camera offset, tilt and footsteps from the body's movement. Advance turns a change of
 * position into velocity, which drives the landing spring and the stride cycle. Sway shapes these
 * into the camera's pose, and TakeStep compares the cycle with the next step. Both read what
 * Advance leaves, so it comes first in a frame.
 */
#include "core/player/HeadBob.h"

namespace tiptoe {

namespace {

constexpr float kSpringElastic = 1.1f, kSpringDampen = 0.8f;
constexpr float kSpringTravel = 0.3f, kSpringAtRest = 0.05f;
/// Slower than this, the bob fades out.
constexpr float kBobbingSpeed = 0.1f;
constexpr float kCyclesPerStep = 0.5f;

float FiniteOrZero(float value) { return std::isfinite(value) ? value : 0; }

}  // namespace

void HeadBob::Describe(Type<HeadBob>& type) {
    type.Field("MainCamera", &HeadBob::MainCamera);
    type.Field("BobFrequency", &HeadBob::BobFrequency).Field("BobHeight", &HeadBob::BobHeight);
    type.Field("BobSwayAngle", &HeadBob::BobSwayAngle).Field("BobSideMovement", &HeadBob::BobSideMovement);
    type.Field("heightSpeedMultiplier", &HeadBob::heightSpeedMultiplier);
    type.Field("strideSpeedLengthen", &HeadBob::strideSpeedLengthen);
    type.Field("jumpLandMove", &HeadBob::jumpLandMove).Field("jumpLandTilt", &HeadBob::jumpLandTilt);
}

void Gait::Advance(Vec3 position, float seconds, const HeadBob& bob) {
    // The exchange hands back the old position while storing the new one. The time must not be
    // zero.
    const Vec3 velocity = (position - std::exchange(prevPosition, position)) / seconds;
    AdvanceSpring(velocity.y - std::exchange(prevVelocity, velocity).y, seconds);

    flatVelocity = Length(Flat(velocity));
    const float strideLengthen = 1 + flatVelocity * bob.strideSpeedLengthen;
    // At 2 metres a second the defaults give 2 / 1.7 / 1.5, about 0.78 cycles a second, or a step
    // every 0.64 seconds.
    headBobCycle += flatVelocity / strideLengthen * seconds / bob.BobFrequency;
    headBobFade = Lerp(headBobFade, flatVelocity < kBobbingSpeed ? 0.f : 1.f, seconds);
}

void Gait::AdvanceSpring(float velocityChange, float seconds) {
    // Landing from a fall of 5 metres a second is a change of +5, so a spring at rest gets a
    // velocity of -4. After 0.02 s it stands at -0.08, which lowers the camera.
    springVelocity = (springVelocity - velocityChange - kSpringElastic * springPos) * kSpringDampen;
    springPos = std::clamp(springPos + springVelocity * seconds, -kSpringTravel, kSpringTravel);
    if (std::abs(springVelocity) < kSpringAtRest && std::abs(springPos) < kSpringAtRest) springVelocity = springPos = 0;
}

void Gait::Sway(const HeadBob& bob) {
    const float angle = headBobCycle * 2 * kPi;
    // The squared sine peaks twice a cycle, once for each step, while the cosine below swings
    // once, from one foot to the other.
    const float bobFactor = std::sin(angle) * std::sin(angle) / 4;
    const float bobSwayFactor = std::cos(angle);
    const float speedHeightFactor = 1 + flatVelocity * bob.heightSpeedMultiplier;
    // A BobFrequency of zero makes the cycle infinite or not a number; the camera then gets zero
    // instead.
    xPos = FiniteOrZero(-bob.BobSideMovement * bobSwayFactor);
    yPos = FiniteOrZero(springPos * bob.jumpLandMove + speedHeightFactor * bobFactor * bob.BobHeight * headBobFade);
    xTilt = FiniteOrZero(-springPos * bob.jumpLandTilt);
    zTilt = FiniteOrZero(headBobFade * bobSwayFactor * bob.BobSwayAngle);
}

Gait::Step Gait::TakeStep(bool grounded) {
    // Stored before the early return, so that time in the air is remembered. Landing is reported
    // only in the first grounded frame, and only if a step is due; otherwise the next step counts
    // as normal.
    const bool wasGrounded = std::exchange(prevGrounded, grounded);
    if (!grounded || headBobCycle <= nextStepTime) return Step::None;
    nextStepTime = headBobCycle + kCyclesPerStep;
    return wasGrounded ? Step::Normal : Step::Landing;
}

}  // namespace tiptoe
