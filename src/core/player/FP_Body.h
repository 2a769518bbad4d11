#pragma once

#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"

namespace tiptoe {

class Canvas;
class CharacterController;
class FP_AudioBase;
class FP_Button;
class FP_ControlBase;
class FP_FootsBase;
class FP_HeadBase;
class FP_Joystick;
class FP_Lookpad;

/// The player's touch widgets.
struct Inputs {
    static void Describe(Type<Inputs>& type);

    /// The house's controls have a canvas of their own; a player drawn on a panel has them on a panel of it.
    Ref<Canvas> mobileCanvas;
    Ref<Object> panelMobileControl;
    /// The aiming dot, shown while the touch controls are not.
    Ref<Object> crosshair;
    Ref<FP_Joystick> moveJoystick;
    Ref<FP_Lookpad> lookPad;
    Ref<FP_Button> runButton, jumpButton, crouchButton;
};

/// A player's legs: walks, runs, crouches, jumps and climbs. Every physics step works out a velocity; every frame reads
/// the controls and moves by it. The object's origin is the middle of the standing capsule.
class FP_BodyBase : public Component, public TriggerListener {
public:
    static void Describe(Type<FP_BodyBase>& type);

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;

    /// What the player asks for: under something low the capsule stays down although this is false.
    bool IsCrouching() const { return _isCrouching; }
    /// Sets it without a sound, whether crouching is allowed or not.
    void ToggleCrouch(bool crouching);
    virtual void OnCrouchChanged(bool) {}
    /// The crouch key and button.
    void Crouch();
    bool CanStand() const;

    void Run(bool on);
    void Jump();
    /// Jumps even when jumping is not allowed.
    void ForceJump();
    void Climbing(bool on);
    void ClimbOver(bool on);
    void UpdateMirrorState();

    float gravity = 20;
    float walkSpeed = 3, runSpeed = 5, crouchSpeed = 1.8f;
    float jumpForce = 7;
    float climbingSpeed = 2;
    float crouchHeight = 1;
    /// The factor on speeds and jumps in water.
    float waterSpeed = 0.4f;
    Inputs mobileInputs;

    Ref<CharacterController> controller;
    /// The input: x to the right, y forward.
    Vec2 move{0};
    /// The velocity, in metres a second.
    Vec3 moveDirection{0};
    bool isRun = false, isJump = false, isClimbing = false, isClimbOvering = false;
    /// No input forward or to the right. Backing away counts, which is why it is quieter.
    bool isStandsStill = false;
    bool invertHorizontalMovement = false;

private:
    void ReadControls();
    bool IsJumpHeld() const;
    void StepOnGround();
    void EaseCapsule(bool canStand);
    void Land();
    /// `upward` is the vertical speed; a sound plays after every `soundSpacing` metres of height.
    void Climb(float upward, float soundSpacing);

    Ref<FP_ControlBase> _scriptFP_Control;
    Ref<FP_HeadBase> _scriptFP_Head;
    Ref<FP_FootsBase> _scriptFP_Foots;
    Ref<FP_AudioBase> _scriptFP_Audio;

    bool _isCrouching = false;
    /// A press of jump that began since the last physics step, so that a tap shorter than a step still counts.
    bool _jumpPressed = false, _wasJumpHeld = false;
    float currentSpeed = 0, currentWaterSpeed = 1;
    float originalControllerHeight = 0, minCrouchHeight = 0;
    /// Grows with the time in the air.
    float landVolume = 0;
    /// The height of the last climbing sound.
    float currentClimbingPos = 0;
    /// Of the last trigger entered; it chooses the climbing sounds.
    std::string triggerTag;
};

/// The child's legs in the house.
class FP_Body final : public FP_BodyBase {
public:
    static void Describe(Type<FP_Body>& type);
    /// Tells the HUD.
    void OnCrouchChanged(bool crouching) override;
};

}  // namespace tiptoe
