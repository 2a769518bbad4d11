#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

class FP_Body;
class FP_Head;
class InteractionRaycaster;

/// The player's switchboard: what the game flow, the parents and the panels flip to freeze or limit him.
class FP_Control : public Component {
public:
    static void Describe(Type<FP_Control>& type);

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

    Ref<FP_Head> _scriptFP_Head;
    Ref<FP_Body> _scriptFP_Body;
    Ref<InteractionRaycaster> _scriptInteractionRaycaster;
};

}  // namespace tiptoe
