#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/pointer/Listeners.h"

namespace tiptoe {

class CanvasGroup;
class Widget;

struct AlphaControll {
    static void Describe(Type<AlphaControll>& type);

    float idleAlpha = 0.5f, pressedAlpha = 1;
};

/// The move stick. Its knob follows a finger, and glides home when let go.
class FP_Joystick : public Component, public PressListener, public DragListener {
public:
    static void Describe(Type<FP_Joystick>& type);

    void OnCreate() override;
    void OnEnable() override { ResetJoystickPosition(); }
    void OnPhysicsStep() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }

    /// Where the knob is, within the unit circle.
    Vec2 Coordinates() const;
    Vec2 MoveInput() const { return Coordinates(); }
    bool IsPressed() const { return pressed; }
    void Enable(bool on) { isEnabled = on; }
    void ResetJoystickPosition();
    /// Eases the target round toward where the stick points.
    void Rotate(Object& target, float speed) const;

    /// The knob's travel, in canvas units.
    float dragRadius = 65;
    Event<FP_Joystick&, Vec2> OnStartJoystickMovement, OnJoystickMovement;
    Event<FP_Joystick&> OnEndJoystickMovement;

private:
    void FollowPointer(const PointerEvent& event);
    void Release();

    Ref<Widget> stick;
    float returnRate = 15;
    AlphaControll colorAlpha;
    bool isEnabled = true;

    Ref<CanvasGroup> canvasGroup;
    bool pressed = false, _returnHandle = false;
};

/// An arrow that shows which way the movement axes push.
class JoystickArrowController : public Component {
public:
    static void Describe(Type<JoystickArrowController>& type);

    void OnUpdate() override;

private:
    Ref<Object> arrowImage;
    Ref<CanvasGroup> arrowCanvasGroup;
    float RotationSpeed = 10;
};

}  // namespace tiptoe
