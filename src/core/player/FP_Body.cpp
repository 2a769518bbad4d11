/*
 * Splits the player's movement between frames and physics steps, which meet in shared fields. A
 * frame reads the input, remembers a press of jump and moves the controller by the current
 * velocity; a physics step works that velocity out anew. On the ground the step handles walking,
 * jumping, the capsule's height and the landing sound. Climbing then replaces the velocity, and
 * without it gravity is added. Requests to jump or climb only set flags that a later step acts on,
 * and the control component decides which of them are allowed.
 */
#include "core/player/FP_Body.h"

#include "core/player/FP_Audio.h"
#include "core/player/FP_Button.h"
#include "core/player/FP_Control.h"
#include "core/player/FP_Foots.h"
#include "core/player/FP_Head.h"
#include "core/player/FP_Joystick.h"
#include "core/player/FP_Lookpad.h"
#include "core/player/Hud.h"
#include "core/settings/ChangeValue.h"
#include "core/settings/InstanceManagerMirror.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/Canvas.h"

namespace tiptoe {

namespace {

/// Walking aims this far into the ground for every unit forward, which keeps the feet on slopes and stairs.
constexpr float kGroundPull = 0.75f;
constexpr float kStillInput = 0.05f;
constexpr float kCrouchedJump = 0.7f;
constexpr float kCrouchRate = 15;

// After a landing the volume starts at 0.1 and gains 0.01 a step in the air, so about ten steps
// must pass before the next landing is heard. Small hops off a kerb or stair stay silent.
constexpr float kRestingLandVolume = 0.1f, kLandVolumePerStep = 0.01f, kAudibleLanding = 0.2f;
/// Landing faster than this knocks a grunt out of him.
constexpr float kHardLandingSpeed = 3.5f;

/// On a ladder, forward leads up unless the view's upward part is below minus this.
constexpr float kLadderBias = 0.25f;
constexpr float kTopLadderSpeed = 2;
constexpr float kLadderSoundSpacing = 0.5f, kClimbOverSoundSpacing = 1;

// A button that is not set counts as not held.
bool IsHeld(const Ref<FP_Button>& button) { return button && button->isPressed; }

/// An operation for the developer panel's number widgets.
template <float FP_BodyBase::*setting>
void FromWidget(FP_BodyBase& body, const ChangeValue& widget) {
    body.*setting = widget.currentValue;
}

void ControllerScale(FP_BodyBase& body, const ChangeValue& widget) {
    body.Owner().SetLocalScale(Vec3(widget.currentValue));
}

}  // namespace

void Inputs::Describe(Type<Inputs>& type) {
    type.Field("mobileCanvas", &Inputs::mobileCanvas).Field("panelMobileControl", &Inputs::panelMobileControl);
    type.Field("crosshair", &Inputs::crosshair);
    type.Field("moveJoystick", &Inputs::moveJoystick).Field("lookPad", &Inputs::lookPad);
    type.Field("runButton", &Inputs::runButton).Field("jumpButton", &Inputs::jumpButton);
    type.Field("crouchButton", &Inputs::crouchButton);
}

void FP_BodyBase::Describe(Type<FP_BodyBase>& type) {
    using B = FP_BodyBase;
    type.Field("gravity", &B::gravity).Field("jumpForce", &B::jumpForce).Field("crouchHeight", &B::crouchHeight);
    type.Field("walkSpeed", &B::walkSpeed).Field("runSpeed", &B::runSpeed).Field("crouchSpeed", &B::crouchSpeed);
    type.Field("climbingSpeed", &B::climbingSpeed).Field("waterSpeed", &B::waterSpeed);
    type.Field("mobileInputs", &B::mobileInputs);

    type.Field("move", &B::move).Field("moveDirection", &B::moveDirection).Field("currentSpeed", &B::currentSpeed);
    type.Field("isRun", &B::isRun).Field("isJump", &B::isJump).Field("isStandsStill", &B::isStandsStill);
    type.Field("isClimbing", &B::isClimbing).Field("isClimbOvering", &B::isClimbOvering);
    // Writing the property goes through ToggleCrouch, so OnCrouchChanged still runs.
    type.Property("isCrouching", &B::IsCrouching, &B::ToggleCrouch).Property("canStand", &B::CanStand);

    type.Operation("Crouch", &B::Crouch).Operation("ToggleCrouch", &B::ToggleCrouch).Operation("Run", &B::Run);
    type.Operation("Jump", &B::Jump).Operation("ForceJump", &B::ForceJump);
    type.Operation("Climbing", &B::Climbing).Operation("ClimbOver", &B::ClimbOver);
    type.Operation("UpdateMirrorState", &B::UpdateMirrorState);
    type.Operation("IncreaseJump", &FromWidget<&B::jumpForce>).Operation("RunSpeed", &FromWidget<&B::runSpeed>);
    type.Operation("Walking_Speed", &FromWidget<&B::walkSpeed>);
    type.Operation("CrouchingSpeed", &FromWidget<&B::crouchSpeed>).Operation("ControllerScale", &ControllerScale);
}

void FP_BodyBase::OnCreate() {
    controller = Owner().Require<CharacterController>();
    _scriptFP_Control = Owner().Require<FP_ControlBase>();
    _scriptFP_Head = Owner().Require<FP_HeadBase>();
    _scriptFP_Foots = Owner().Require<FP_FootsBase>();
    _scriptFP_Audio = Owner().Require<FP_AudioBase>();
    originalControllerHeight = controller->Height();
    // A capsule cannot be lower than its two round ends: with a radius of 0.6, a crouch height of
    // 1 becomes 1.2.
    minCrouchHeight = std::max(crouchHeight, 2 * controller->Radius());
}

void FP_BodyBase::OnStart() {
    if (_scriptFP_Control->crouchOnStart) ToggleCrouch(true);
}

void FP_BodyBase::OnEnable() { InstanceManagerMirror::Follow(this, &FP_BodyBase::UpdateMirrorState); }
void FP_BodyBase::OnDisable() { InstanceManagerMirror::Unfollow(this); }
void FP_BodyBase::UpdateMirrorState() { invertHorizontalMovement = InstanceManagerMirror::IsOn(); }

void FP_BodyBase::OnTriggerEnter(Collider& other) { triggerTag = other.Owner().Tag(); }

void FP_BodyBase::OnUpdate() {
    if (!_scriptFP_Control->enableController) return;
    ReadControls();
    // In the air the last answer from the ground stays.
    if (controller->IsGrounded()) isStandsStill = move.y <= kStillInput && move.x <= kStillInput;
    const bool wading = _scriptFP_Control->slowDownInWater && _scriptFP_Foots->currentSurface == "Water";
    // The factor takes effect when the next step on the ground computes a velocity; a jump under
    // way keeps its speed.
    currentWaterSpeed = wading ? waterSpeed : 1;
    controller->Move(moveDirection * Time::Delta());
}

void FP_BodyBase::ReadControls() {
    if (_scriptFP_Control->enableMobileInput) {
        Run(IsHeld(mobileInputs.runButton));
        move = mobileInputs.moveJoystick->Coordinates();
    } else {
        Run(Input::KeyHeld(Key::LeftShift));
        if (Input::KeyDown(Key::C)) Crouch();
        move = {Input::Axis("Horizontal"), Input::Axis("Vertical")};
    }
    // The flip comes after both kinds of input, so touch and keyboard are mirrored alike.
    if (invertHorizontalMovement) move.x = -move.x;
    const bool jumpHeld = IsJumpHeld();
    // Frames only set this and the physics step clears it, so a press outlasts any number of
    // frames between two steps.
    if (jumpHeld && !_wasJumpHeld) _jumpPressed = true;
    _wasJumpHeld = jumpHeld;
}

bool FP_BodyBase::IsJumpHeld() const {
    return _scriptFP_Control->enableMobileInput ? IsHeld(mobileInputs.jumpButton) : Input::KeyHeld(Key::Space);
}

void FP_BodyBase::OnPhysicsStep() {
    if (!_scriptFP_Control->enableController) return;
    if (controller->IsGrounded()) {
        StepOnGround();
    } else if (!isClimbing && !isClimbOvering) {
        // Time on a ladder does not count as falling and adds nothing to the landing's volume.
        landVolume = std::min(landVolume + kLandVolumePerStep, 1.f);
    }
    // A press in the air is not kept for the landing.
    _jumpPressed = false;

    // This comes after StepOnGround on purpose: at the foot of a ladder the climbing velocity
    // replaces the walking one.
    if (isClimbing) {
        // With a climbing speed of 2, a level view gives 2 * 0.25 = 0.5, so full forward input
        // climbs at 1 metre a second. A view whose upward part is -0.5 gives -0.5 and leads down
        // at the same speed. The clamp caps either way at 2.
        const float aim = std::clamp(climbingSpeed * (_scriptFP_Head->CameraForward().y + kLadderBias), -1.f, 1.f);
        Climb(move.y * aim * kTopLadderSpeed, kLadderSoundSpacing);
    } else if (isClimbOvering) {
        Climb(move.y * climbingSpeed, kClimbOverSoundSpacing);
    } else {
        // Starting again from zero lets the next climb sound at once, unless it begins within the
        // sound spacing of height zero.
        currentClimbingPos = 0;
        // On the ground this does not build up, since StepOnGround sets the whole velocity anew
        // each step.
        moveDirection.y -= gravity * Time::Delta();
    }
}

void FP_BodyBase::StepOnGround() {
    const bool canStand = CanStand();
    const bool isLow = _isCrouching || !canStand;
    if (_scriptFP_Control->move) {
        currentSpeed = isLow ? crouchSpeed : isRun ? runSpeed : walkSpeed;
        // Normalizing includes the downward pull, so full forward input (0, -0.75, 1) becomes (0,
        // -0.6, 0.8) and a walk speed of 3 covers 2.4 metres a second on the level. Without input
        // the result points straight down, so he stands still.
        const Vec3 heading = Owner().DirectionToWorld(Normalized(Vec3(move.x, -kGroundPull, move.y)));
        moveDirection = heading * currentSpeed * currentWaterSpeed;
    } else {
        // A slight downward speed keeps him pressed to the ground when walking is not allowed.
        moveDirection = -kUp;
    }

    // A remembered tap or a key still held will do, so holding jump leaps again after each
    // landing.
    if (_jumpPressed || IsJumpHeld()) Jump();
    // Taking the flag and clearing it together makes one request one jump. With a jump force of 7,
    // a crouched jump starts at 4.9 and one in water at 2.8.
    if (std::exchange(isJump, false)) {
        moveDirection.y = jumpForce * (isLow ? kCrouchedJump : 1) * currentWaterSpeed;
        _scriptFP_Audio->JumpHeadPlayAudio();
    }
    EaseCapsule(canStand);
    Land();
}

void FP_BodyBase::EaseCapsule(bool canStand) {
    // He wants to stand but something is overhead, so the capsule stays as it is until there is
    // room.
    if (!_isCrouching && !canStand) return;
    const float height = _isCrouching ? minCrouchHeight : originalControllerHeight;
    // The centre sinks by half the lost height, which leaves the feet in place: from height 2 to 1
    // it moves to -0.5, and the bottom stays at -1.
    const Vec3 center =
        _isCrouching ? Flat(controller->Center()) + kUp * (height - originalControllerHeight) / 2.f : Vec3(0);
    // Every change rebuilds the capsule, so the easing has to end.
    constexpr float kSettled = 1e-4f;
    // A step of 0.02 seconds closes 0.3 of the remaining difference. Centre and height take the
    // same share, so the feet stay level during the easing as well.
    const float share = std::abs(controller->Height() - height) < kSettled ? 1 : Time::Delta() * kCrouchRate;
    controller->SetCenter(Lerp(controller->Center(), center, share));
    controller->SetHeight(Lerp(controller->Height(), height, share));
}

void FP_BodyBase::Land() {
    if (landVolume > kAudibleLanding) {
        if (controller->Velocity().y < -kHardLandingSpeed) _scriptFP_Audio->LandHeadPlayAudio(landVolume);
        _scriptFP_Audio->LandBodyPlayAudio(_scriptFP_Foots->currentSurface, landVolume);
    }
    // Reset on every step on the ground, so only the first one after a fall can be loud enough to
    // hear.
    landVolume = kRestingLandVolume;
}

void FP_BodyBase::Climb(float upward, float soundSpacing) {
    // The level part is the input itself in metres a second, without the walking speed or the
    // water factor.
    moveDirection = Flat(Owner().DirectionToWorld({move.x, 0, move.y})) + kUp * upward;
    const float height = Owner().Position().y;
    if (std::abs(height - currentClimbingPos) <= soundSpacing) return;
    _scriptFP_Audio->ClimbingBodyPlayAudio(triggerTag);
    currentClimbingPos = height;
}

bool FP_BodyBase::CanStand() const {
    const float scale = Owner().WorldScale().y;
    // The sphere's own radius is taken off, since its top is already that far ahead: height 2 and
    // radius 0.5 leave a sweep of 0.5. World scale is applied because the cast works in world
    // units.
    const float reach = (originalControllerHeight / 2 - controller->Radius()) * scale;
    return !Physics::SphereCast(Owner().PointToWorld(controller->Center()), controller->Radius() * scale, kUp, reach,
                                LayerMask::All(), Triggers::Ignore);
}

void FP_BodyBase::ToggleCrouch(bool crouching) {
    // Asking for the state he is already in does nothing, so the hook hears real changes only.
    if (std::exchange(_isCrouching, crouching) != crouching) OnCrouchChanged(crouching);
}

void FP_Body::Describe(Type<FP_Body>& type) {
    type.Base<FP_BodyBase>().Operation("OnCrouchChanged", &FP_Body::OnCrouchChanged);
}

void FP_Body::OnCrouchChanged(bool crouching) { Hud::ShowCrouched(crouching); }

void FP_BodyBase::Crouch() {
    if (!_scriptFP_Control->crouch) return;
    ToggleCrouch(!_isCrouching);
    // The state has just been flipped, so this picks the sound of the new one.
    _isCrouching ? _scriptFP_Audio->SitDownPlayAudio() : _scriptFP_Audio->StandUpPlayAudio();
}

void FP_BodyBase::Run(bool on) {
    if (_scriptFP_Control->run) isRun = on;
}

void FP_BodyBase::Jump() {
    if (_scriptFP_Control->jump) ForceJump();
}

void FP_BodyBase::ForceJump() {
    // Only the request is noted here; StepOnGround turns it into upward speed.
    if (controller->IsGrounded() && CanStand()) isJump = true;
}

void FP_BodyBase::Climbing(bool on) {
    // Switching off is always accepted, so he can leave a ladder even after climbing has been
    // forbidden.
    if (_scriptFP_Control->climbing || !on) isClimbing = on;
}

void FP_BodyBase::ClimbOver(bool on) {
    if (_scriptFP_Control->climbOver || !on) isClimbOvering = on;
}

}  // namespace tiptoe
