#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

/// How the camera bobs with the stride and dips on landing.
struct HeadBob {
    static void Describe(Type<HeadBob>& type);

    Ref<Object> MainCamera;
    /// Metres to a cycle of two steps, when slow.
    float BobFrequency = 1.5f;
    float BobHeight = 0.3f;
    float BobSwayAngle = 0.5f;
    float BobSideMovement = 0.05f;
    /// How much higher the bob and longer the stride get for each metre a second.
    float heightSpeedMultiplier = 0.35f, strideSpeedLengthen = 0.35f;
    /// Metres and degrees for each unit of the landing spring.
    float jumpLandMove = 1, jumpLandTilt = 10;
};

/// The stride and the landing spring, worked out from nothing but how the body's position changes.
class Gait {
public:
    enum class Step { None, Normal, Landing };

    void Start(Vec3 position) { prevPosition = position; }
    void Advance(Vec3 position, float seconds, const HeadBob& bob);
    /// Brings the camera's offset and tilt up to date; without it they stay as they were.
    void Sway(const HeadBob& bob);
    /// Whether a foot comes down in this frame.
    Step TakeStep(bool grounded);

    Vec3 Offset() const { return {xPos, yPos, 0}; }
    Vec3 Tilt() const { return {xTilt, 0, zTilt}; }

private:
    void AdvanceSpring(float velocityChange, float seconds);

    Vec3 prevPosition{0}, prevVelocity{0};
    float springPos = 0, springVelocity = 0;
    float flatVelocity = 0;
    float headBobCycle = 0, headBobFade = 0;
    float xPos = 0, yPos = 0, xTilt = 0, zTilt = 0;
    float nextStepTime = 0.5f;
    bool prevGrounded = true;
};

}  // namespace tiptoe
