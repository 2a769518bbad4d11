/*
 * Holds a knob under the finger, within a circle, and gives its offset as a vector no longer than
 * one. FollowPointer and Release set pressed and _returnHandle to opposite values, so the knob
 * either follows or glides home, the latter in the physics step. Listeners hear of the start, the
 * movement and the end. The arrow is separate: it reads the input axes, not the stick.
 */
#include "core/player/FP_Joystick.h"

#include "engine/input/Input.h"
#include "engine/ui/Widget.h"

namespace tiptoe {

namespace {

/// A returning knob this near the centre, in canvas units, is home.
constexpr float kHome = 0.01f;
/// With less push than this the arrow keeps its direction.
constexpr float kArrowDeadZone = 0.1f;

}  // namespace

void AlphaControll::Describe(Type<AlphaControll>& type) {
    type.Field("idleAlpha", &AlphaControll::idleAlpha).Field("pressedAlpha", &AlphaControll::pressedAlpha);
}

void FP_Joystick::Describe(Type<FP_Joystick>& type) {
    using J = FP_Joystick;
    type.Field("stick", &J::stick).Field("returnRate", &J::returnRate).Field("dragRadius", &J::dragRadius);
    type.Field("colorAlpha", &J::colorAlpha).Field("isEnabled", &J::isEnabled).Field("pressed", &J::pressed);
    type.Property("Coordinates", &J::Coordinates);
    type.Operation("Enable", &J::Enable).Operation("ResetJoystickPosition", &J::ResetJoystickPosition);
}

void FP_Joystick::OnCreate() {
    canvasGroup = Owner().Require<CanvasGroup>();
    // Coordinates reads the knob's anchored position as its offset from the centre, hence the
    // centred pivot and the knob as a direct child.
    Owner().Require<Widget>().SetPivot(Vec2(0.5f));
    if (stick->Owner().Parent() != &Owner()) stick->Owner().SetParent(&Owner());
}

Vec2 FP_Joystick::Coordinates() const {
    const Vec2 offset = stick->AnchoredPosition();
    // With a radius of 65, an offset of (39, 0) gives (0.6, 0), and (130, 0) gives (1, 0). A
    // centred knob takes the division, so zero is not normalised.
    return Length(offset) < dragRadius ? offset / dragRadius : Normalized(offset);
}

void FP_Joystick::OnPointerDown(const PointerEvent& event) {
    FollowPointer(event);
    OnStartJoystickMovement.Raise(*this, Coordinates());
}

void FP_Joystick::OnDrag(const PointerEvent& event) {
    FollowPointer(event);
    OnJoystickMovement.Raise(*this, Coordinates());
}

void FP_Joystick::OnPointerUp(const PointerEvent&) { Release(); }

void FP_Joystick::FollowPointer(const PointerEvent& event) {
    _returnHandle = false;
    pressed = true;
    stick->MoveToScreenPoint(event.position);
    // The finger may be outside the circle; this pulls the knob back to the rim, from (130, 0) to
    // (65, 0).
    stick->SetAnchoredPosition(Coordinates() * dragRadius);
}

void FP_Joystick::Release() {
    _returnHandle = true;
    pressed = false;
    OnEndJoystickMovement.Raise(*this);
}

void FP_Joystick::ResetJoystickPosition() {
    stick->SetAnchoredPosition(Vec2(0));
    // Raises the end event as well, so enabling the stick raises it even if nobody had pressed.
    Release();
}

void FP_Joystick::OnPhysicsStep() {
    if (_returnHandle) {
        const Vec2 offset = stick->AnchoredPosition();
        // Decided before the move: a knob that is already home gets a factor of 1, lands exactly
        // on zero and stops returning. Until then, at a rate of 15 and a step of 0.02 s, it loses
        // 0.3 of its offset each time, from 65 to 45.5.
        _returnHandle = Length(offset) > kHome;
        stick->SetAnchoredPosition(Lerp(offset, Vec2(0), _returnHandle ? returnRate * Time::Delta() : 1));
    }
    const float alpha = pressed ? colorAlpha.pressedAlpha : colorAlpha.idleAlpha;
    canvasGroup->SetAlpha(isEnabled ? alpha : 0);
    // A hidden stick must not catch touches either. Enable shows its effect here, at the next
    // physics step.
    canvasGroup->SetBlocksRaycasts(isEnabled);
    canvasGroup->SetInteractable(isEnabled);
}

void FP_Joystick::Rotate(Object& target, float speed) const {
    // Only the direction counts, so a slight push turns the target as fast as a full one. A
    // centred stick leaves it facing as it was.
    const Vec2 push = Normalized(Coordinates());
    if (push == Vec2(0)) return;
    target.SetRotation(Slerp(target.Rotation(), LookRotation({push.x, 0, push.y}), Time::Delta() * speed));
}

void JoystickArrowController::Describe(Type<JoystickArrowController>& type) {
    type.Field("arrowImage", &JoystickArrowController::arrowImage);
    type.Field("arrowCanvasGroup", &JoystickArrowController::arrowCanvasGroup);
    type.Field("RotationSpeed", &JoystickArrowController::RotationSpeed);
}

void JoystickArrowController::OnUpdate() {
    const Vec2 push{Input::Axis("Horizontal"), Input::Axis("Vertical")};
    arrowCanvasGroup->SetAlpha(Length(push));
    if (Length(push) <= kArrowDeadZone) return;
    // The angle is measured from the right, and the image rests pointing up: a push of (0, 1)
    // gives 0 degrees, (1, 0) gives -90.
    const Quat pointing = Euler(0, 0, Degrees(std::atan2(push.y, push.x)) - 90);
    arrowImage->SetLocalRotation(Slerp(arrowImage->LocalRotation(), pointing, RotationSpeed * Time::Delta()));
}

}  // namespace tiptoe
