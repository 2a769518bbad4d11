/*
 * Registers the switchboard's fields and operations, and keeps the touch widgets in step with the
 * flags. Setters here write the flag first, then reach through _scriptFP_Body to the matching
 * widget, so the body must be set before they run. The flags are only stored here; other
 * components read them and act on them.
 */
#include "core/player/FP_Control.h"

#include "core/interactions/InteractionRaycaster.h"
#include "core/player/FP_Body.h"
#include "core/player/FP_Button.h"
#include "core/player/FP_Head.h"
#include "core/player/FP_Joystick.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Toggle.h"

namespace tiptoe {

namespace {

// A widget reference that is not set is skipped, so the flag can still be switched without one.
void Show(const Ref<Component>& widget, bool on) {
    if (widget) widget->Owner().SetActive(on);
}

/// The form of an operation that a settings panel binds: it takes the switch from a toggle, and leaves widgets alone.
template <bool FP_ControlBase::*flag>
void FromToggle(FP_ControlBase& control, const Toggle& toggle) {
    // The member pointer is a template argument, so each binding is a plain function of its own.
    control.*flag = toggle.IsOn();
}

}  // namespace

void FP_ControlBase::Describe(Type<FP_ControlBase>& type) {
    using C = FP_ControlBase;
    type.Field("enableController", &C::enableController).Field("enableMobileInput", &C::enableMobileInput);
    type.Field("look", &C::look).Field("headBob", &C::headBob);
    type.Field("move", &C::move).Field("run", &C::run).Field("jump", &C::jump).Field("crouch", &C::crouch);
    type.Field("climbing", &C::climbing).Field("climbOver", &C::climbOver);
    type.Field("slowDownInWater", &C::slowDownInWater).Field("crouchOnStart", &C::crouchOnStart);
    type.Field("_scriptFP_Head", &C::_scriptFP_Head).Field("_scriptFP_Body", &C::_scriptFP_Body);
    type.Field("_scriptInteractionRaycaster", &C::_scriptInteractionRaycaster);

    type.Operation("EnableController", &C::EnableController).Operation("EnableMobileInput", &C::EnableMobileInput);
    type.Operation("Look", &C::Look).Operation("Crouch", &C::Crouch);
    type.Operation("ToggleCrouchClimbing", &C::ToggleCrouchClimbing);
    // One name is bound to two forms: the bool form also shows or hides the joystick, the Toggle
    // form writes nothing but the flag. Run, Jump, Climbing and ClimbOver are paired in the same
    // way.
    type.Operation("Move", &C::Move).Operation("Move", &FromToggle<&C::move>);
    type.Operation("Run", &C::Run).Operation("Run", &FromToggle<&C::run>);
    type.Operation("Jump", &C::Jump).Operation("Jump", &FromToggle<&C::jump>);
    type.Operation("Climbing", &C::Climbing).Operation("Climbing", &FromToggle<&C::climbing>);
    type.Operation("ClimbOver", &C::ClimbOver).Operation("ClimbOver", &FromToggle<&C::climbOver>);
}

void FP_ControlBase::EnableMobileInput(bool on) {
    enableMobileInput = on;
    const Inputs& widgets = _scriptFP_Body->mobileInputs;
    if (Canvas* canvas = widgets.mobileCanvas.Get()) canvas->SetEnabled(on);
    if (widgets.panelMobileControl) widgets.panelMobileControl->SetActive(on);
    // The crosshair is the opposite of the touch panel: it shows when mobile input is off.
    if (widgets.crosshair) widgets.crosshair->SetActive(!on);
}

void FP_ControlBase::Move(bool on) {
    move = on;
    Show(_scriptFP_Body->mobileInputs.moveJoystick, on);
}

void FP_ControlBase::Run(bool on) {
    run = on;
    Show(_scriptFP_Body->mobileInputs.runButton, on);
}

void FP_ControlBase::Jump(bool on) {
    jump = on;
    Show(_scriptFP_Body->mobileInputs.jumpButton, on);
}

void FP_ControlBase::Crouch(bool on) {
    crouch = on;
    Show(_scriptFP_Body->mobileInputs.crouchButton, on);
}

void FP_ControlBase::ToggleCrouchClimbing(bool on) {
    // With climbing off, the call leaves crouch as it was, whichever value is passed.
    if (climbing) Crouch(on);
}

}  // namespace tiptoe
