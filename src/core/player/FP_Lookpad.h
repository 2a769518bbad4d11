#pragma once

#include <optional>

#include "core/player/DragMeter.h"
#include "engine/scene/Component.h"

namespace tiptoe {

struct PointerEvent;

/// An invisible area that follows one finger or the mouse; the inspection view turns its item by it. It needs a
/// CanvasGroup and an EventTrigger beside it.
class FP_Lookpad : public Component {
public:
    static void Describe(Type<FP_Lookpad>& type);

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override { StopTracking(); }

    /// The pixels that the finger has covered in this frame.
    Vec2 LookInput() const { return drag.Movement(); }
    bool IsPressed() const { return isPressed; }
    /// Brings the pad into reach or takes it away, and sets the HUD's focus to `state`.
    void Adjustscale(bool scale, bool state);
    void Adjustscale(bool scale) { Adjustscale(scale, scale); }

    // Each ignores a call without a pointer, as aiming a throw makes.
    void OnPointerDown(const PointerEvent* event);
    void OnPointer(const PointerEvent* event);
    void OnPointerUp(const PointerEvent* event);

    bool isPressed = false;
    DragMeter drag;
    /// Raised for every pointer, followed or not. The last also gives the seconds since the followed one went down.
    Event<const PointerEvent&> OnPointerDownEvent, OnPointerEvent;
    Event<const PointerEvent&, float> OnPointerUpEvent;

private:
    void SetupListeners();
    void StopTracking();

    std::optional<int> _pointerId;
    float _heldTime = 0;
};

}  // namespace tiptoe
