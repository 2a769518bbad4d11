#pragma once

#include "core/player/HeadBob.h"

namespace tiptoe {

class CharacterController;
class FP_ControlBase;
class FP_FootsBase;

/// Turns a player and tips his view, keeps his eyes just under the top of the capsule, bobs the camera and times
/// the footsteps.
class FP_HeadBase : public Component {
public:
    /// The rate, per second, at which the smoothed look input follows the real one.
    static constexpr float kLookSmoothing = 12;
    static constexpr float kMostYawPerFrame = 15;

    static void Describe(Type<FP_HeadBase>& type);

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    Vec3 CameraForward() const { return headBob.MainCamera->Forward(); }
    void UpdateMirrorState();

    /// Turns round to the target in steps: the house's snap, Vuvi's ease.
    void StartLookAtPoint(Object& target, float speed);
    void LogicLookAtPoint();

    /// The rate, per second, at which the smoothed look input follows the real one.
    float smooth = kLookSmoothing;

    /// Degrees for each unit of smoothed input.
    float LookSensitivity = 2;
    /// The factor on the look axes.
    float Speed_Head = 10;
    float minimumY = -80, maximumY = 80;
    HeadBob headBob;
    /// The pivot that pitches.
    Ref<Object> playerHead;

    /// The look input, smoothed.
    Vec2 lookAt{0};
    /// The pitch in degrees; positive looks up.
    float rotationY = 0;
    bool invertXAxis = false;
    /// False while a turn toward a point holds the look.
    bool localLook = true;

protected:
    /// Whether the look input and the head's height are followed this frame; the house's head always follows them.
    virtual bool FollowsLook() const { return true; }
    /// The end of a turn toward a point, facing it.
    virtual void FaceLookAtPoint(Vec3 target) = 0;

    Ref<Object> lookAtTransform, currentLookAtPoint;
    /// Seconds between the steps of a turn toward a point.
    float turnPeriod = 0.05f;
    /// Each step turns by the frame time times the turn's speed, and the look waits for the turn; otherwise a step
    /// snaps straight round.
    bool easesTurn = false;

private:
    void HandleLookInput();
    void FollowCapsule();
    void ApplyHeadMovement();
    float EyeHeight() const;

    Ref<CharacterController> controller;
    Ref<FP_ControlBase> _scriptFP_Control;
    Ref<FP_FootsBase> _scriptFP_Foots;

    float headYOffset = 0;
    Gait gait;
    float currentSpeedLookAtPoint = 0;
};

/// The child's head in the house.
class FP_Head final : public FP_HeadBase {
public:
    static void Describe(Type<FP_Head>& type) { type.Base<FP_HeadBase>(); }

protected:
    /// Then straight to the pose that every reset and chore starts in: facing west and looking down.
    void FaceLookAtPoint(Vec3 target) override;
};

}  // namespace tiptoe
