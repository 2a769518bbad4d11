#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

class FP_BodyBase;
class FP_HeadBase;
class InteractionRaycasterBase;

/// A player's switchboard: what the game flow, the characters and the panels flip to freeze or limit him.
class FP_ControlBase : public Component {
public:
    static void Describe(Type<FP_ControlBase>& type);

    void EnableController(bool on) { enableController = on; }
    void Look(bool on) { look = on; }
    void Climbing(bool on) { climbing = on; }
    void ClimbOver(bool on) { climbOver = on; }

    // These also show or hide the matching touch widget.
    void EnableMobileInput(bool on);
    void Move(bool on);
    void Run(bool on);
    void Jump(bool on);
    void Crouch(bool on);
    /// For ladders: no crouching while on one, unless climbing is forbidden anyway.
    void ToggleCrouchClimbing(bool on);

    /// When off, the body neither reads input nor moves. The head still turns.
    bool enableController = true;
    /// Moving, running and jumping come from the touch widgets instead of the keyboard.
    bool enableMobileInput = true;
    bool look = true, headBob = true;
    bool move = true, run = true, jump = true, crouch = true;
    bool climbing = true, climbOver = true;
    bool slowDownInWater = true;
    bool crouchOnStart = false;

    Ref<FP_HeadBase> _scriptFP_Head;
    Ref<FP_BodyBase> _scriptFP_Body;
    Ref<InteractionRaycasterBase> _scriptInteractionRaycaster;
};

/// The child's switchboard in the house.
class FP_Control final : public FP_ControlBase {
public:
    static void Describe(Type<FP_Control>& type) { type.Base<FP_ControlBase>(); }
};

}  // namespace tiptoe
