/*
 * Turns look input into the body's yaw and the pivot's pitch, keeps the pivot at eye height, and
 * lets the gait move the camera and time the footsteps. A turn toward a point runs beside this as
 * a repeating call, and ends in FaceLookAtPoint. The two meet in localLook: an easing turn clears
 * it, which holds the bob, and the end of the turn sets it again.
 */
#include "core/player/FP_Head.h"

#include "core/player/FP_Control.h"
#include "core/player/FP_Foots.h"
#include "core/settings/InstanceManagerMirror.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"

namespace tiptoe {

namespace {

constexpr float kEyesBelowTop = 0.2f;
constexpr float kEyeRate = 2.5f, kEyeDeadBand = 0.01f;

constexpr float kAlignedDegrees = 1;
constexpr float kResetYaw = -89.814f, kResetPitch = -34;

}  // namespace

void FP_HeadBase::Describe(Type<FP_HeadBase>& type) {
    type.Field("playerHead", &FP_HeadBase::playerHead).Field("lookAtTransform", &FP_HeadBase::lookAtTransform);
    type.Field("LookSensitivity", &FP_HeadBase::LookSensitivity).Field("Speed_Head", &FP_HeadBase::Speed_Head);
    type.Field("minimumY", &FP_HeadBase::minimumY).Field("maximumY", &FP_HeadBase::maximumY);
    type.Field("headBob", &FP_HeadBase::headBob).Field("rotationY", &FP_HeadBase::rotationY);
    type.Field("localLook", &FP_HeadBase::localLook);
    type.Property("CameraForward", &FP_HeadBase::CameraForward);
    type.Operation("UpdateMirrorState", &FP_HeadBase::UpdateMirrorState);
    type.Operation("LogicLookAtPoint", &FP_HeadBase::LogicLookAtPoint);
}

void FP_HeadBase::OnCreate() {
    controller = Owner().Require<CharacterController>();
    _scriptFP_Control = Owner().Require<FP_ControlBase>();
    _scriptFP_Foots = Owner().Require<FP_FootsBase>();
    // Starts at the real eye height, so the head does not glide up from zero. The controller must
    // be fetched before this.
    headYOffset = EyeHeight();
}

// Without a starting position the first Advance would take the whole distance from the origin as
// one frame's movement.
void FP_HeadBase::OnStart() { gait.Start(Owner().Position()); }

void FP_HeadBase::OnEnable() { InstanceManagerMirror::Follow(this, &FP_HeadBase::UpdateMirrorState); }
void FP_HeadBase::OnDisable() { InstanceManagerMirror::Unfollow(this); }
void FP_HeadBase::UpdateMirrorState() { invertXAxis = InstanceManagerMirror::IsOn(); }

void FP_HeadBase::OnUpdate() {
    // The frame in which a pause ends has a time scale, but no time yet.
    if (Time::Scale() == 0 || Time::Delta() == 0) return;
    if (FollowsLook()) {
        HandleLookInput();
        FollowCapsule();
    }
    // A turn toward a point holds the bob too.
    if (localLook) ApplyHeadMovement();
}

void FP_HeadBase::HandleLookInput() {
    const Vec2 input = _scriptFP_Control->look ? Vec2(Input::Axis("Mouse X"), Input::Axis("Mouse Y")) : Vec2(0);
    // With look switched off the input is zero, so the view eases to rest instead of stopping
    // dead. With the defaults, an axis of 1 and a frame of 1/60 s, lookAt.x goes from 0 to 10 *
    // 0.2 = 2, which yaws by 4 degrees.
    lookAt = Lerp(lookAt, input * Speed_Head, Time::RealDelta() * smooth);

    const float yaw = LookSensitivity * (invertXAxis ? -lookAt.x : lookAt.x);
    Owner().Rotate({0, std::clamp(yaw, -kMostYawPerFrame, kMostYawPerFrame), 0});
    rotationY = std::clamp(rotationY + lookAt.y * LookSensitivity, minimumY, maximumY);
    // Negated because a positive rotationY looks up. The pivot keeps its own yaw, and any roll is
    // cleared.
    playerHead->SetLocalEuler({-rotationY, playerHead->LocalEuler().y, 0});
}

float FP_HeadBase::EyeHeight() const { return controller->Center().y + controller->Height() / 2 - kEyesBelowTop; }

void FP_HeadBase::FollowCapsule() {
    // The easing only approaches its goal, so the dead band ends it once the eyes are within a
    // centimetre.
    if (std::abs(headYOffset - EyeHeight()) > kEyeDeadBand) {
        headYOffset = Lerp(headYOffset, EyeHeight(), Time::RealDelta() * kEyeRate);
    }
    playerHead->SetLocalPosition(Flat(playerHead->LocalPosition()) + kUp * headYOffset);
}

void FP_HeadBase::ApplyHeadMovement() {
    // Divides by the frame time, so it relies on OnUpdate returning early when that is zero.
    gait.Advance(Owner().Position(), Time::Delta(), headBob);
    // Only the sway depends on the switch. With it off, the stride still advances and footsteps
    // keep sounding, while the camera holds its last offset.
    if (_scriptFP_Control->headBob) gait.Sway(headBob);
    headBob.MainCamera->SetLocalPosition(gait.Offset());
    headBob.MainCamera->SetLocalEuler(gait.Tilt());

    switch (gait.TakeStep(controller->IsGrounded())) {
        case Gait::Step::Normal: _scriptFP_Foots->PlayFootstepSounds(); break;
        case Gait::Step::Landing: _scriptFP_Foots->ResetFootstepSounds(); break;
        case Gait::Step::None: break;
    }
}

void FP_HeadBase::StartLookAtPoint(Object& target, float speed) {
    currentLookAtPoint = target;
    currentSpeedLookAtPoint = speed;
    // A second turn may start before the first has ended; cancelling leaves one repeating call,
    // which follows the new target.
    CancelCall("LogicLookAtPoint");
    CallRepeating("LogicLookAtPoint", 0, turnPeriod);
}

void FP_HeadBase::LogicLookAtPoint() {
    const Vec3 target = currentLookAtPoint->Position();
    // Flattened, so that a target above or below turns the body without tipping it.
    const Quat toward = LookRotation(Flat(target - Owner().Position()));
    if (easesTurn) localLook = false;
    if (Angle(Owner().Rotation(), toward) > kAlignedDegrees) {
        // An eased step covers a share of the angle that is left: at 0.02 s and speed 5 that is a
        // tenth, so 90 degrees become 81. A snap covers it all, and the next call finds the body
        // aligned and finishes.
        const float share = easesTurn ? std::clamp(Time::Delta() * currentSpeedLookAtPoint, 0.f, 1.f) : 1;
        Owner().SetRotation(Slerp(Owner().Rotation(), toward, share));
        return;
    }
    CancelCall("LogicLookAtPoint");
    FaceLookAtPoint(target);
    localLook = true;
}

void FP_Head::FaceLookAtPoint(Vec3 target) {
    lookAtTransform->LookAt(target);
    // HandleLookInput writes this pitch to the pivot in its next run and goes on from it.
    rotationY = kResetPitch;
    Owner().SetWorldEuler({0, kResetYaw, 0});
}

}  // namespace tiptoe
