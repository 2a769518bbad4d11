/*
 * Follows one pointer and feeds its positions to the drag meter, while passing every pointer's
 * events on to listeners. Touches from the EventTrigger and aiming from the inventory go through
 * the same three handlers. The first pointer down owns the pad until it lifts or the pad is
 * disabled.
 */
#include "core/player/FP_Lookpad.h"

#include "core/inventory/InventoryUI.h"
#include "core/player/Hud.h"
#include "engine/ui/Widget.h"
#include "engine/ui/pointer/EventTrigger.h"

namespace tiptoe {

void FP_Lookpad::Describe(Type<FP_Lookpad>& type) {
    type.Field("isPressed", &FP_Lookpad::isPressed);
    type.Property("touchInput", [](FP_Lookpad& self) { return self.drag.touchInput; });
    type.Operation("Adjustscale", Overload<bool>(&FP_Lookpad::Adjustscale));
}

void FP_Lookpad::OnCreate() {
    SetupListeners();
    Owner().Require<CanvasGroup>().SetAlpha(0);
}

void FP_Lookpad::OnStart() {
    InventoryUI* inventory = InventoryUI::Instance.Get();
    // Without an inventory the pad still works from its own EventTrigger.
    if (!inventory) return;
    inventory->OnBeginAiming.Add(this, &FP_Lookpad::OnPointerDown);
    inventory->OnAiming.Add(this, &FP_Lookpad::OnPointer);
    inventory->OnEndAiming.Add(this, &FP_Lookpad::OnPointerUp);
}

void FP_Lookpad::SetupListeners() {
    EventTrigger& eventTrigger = Owner().Require<EventTrigger>();
    eventTrigger.onDown.Add(this, [this](const PointerEvent& event) { OnPointerDown(&event); });
    eventTrigger.onDrag.Add(this, [this](const PointerEvent& event) { OnPointer(&event); });
    eventTrigger.onUp.Add(this, [this](const PointerEvent& event) { OnPointerUp(&event); });
}

void FP_Lookpad::OnUpdate() {
    if (isPressed) drag.Measure();
    // Runs on when nothing is pressed; a new followed pointer sets it back to zero.
    _heldTime += Time::RealDelta();
}

void FP_Lookpad::Adjustscale(bool scale, bool state) {
    Hud::Focus(state);
    // A scale of zero leaves no area to hit. The component stays enabled, so this alone does not
    // end a press.
    Owner().SetLocalScale(Vec3(scale ? 1 : 0));
}

void FP_Lookpad::OnPointerDown(const PointerEvent* event) {
    if (!event) return;
    OnPointerDownEvent.Raise(*event);
    // A second finger has been announced to listeners above, but must not restart the drag of the
    // first.
    if (_pointerId) return;
    _pointerId = event->id;
    _heldTime = 0;
    isPressed = true;
    drag.Begin(event->position);
}

void FP_Lookpad::OnPointer(const PointerEvent* event) {
    if (!event) return;
    OnPointerEvent.Raise(*event);
    // An empty _pointerId equals no id, so movement without a followed pointer is ignored.
    if (_pointerId == event->id) drag.dragInput = event->position;
}

void FP_Lookpad::OnPointerUp(const PointerEvent* event) {
    if (!event) return;
    // Raised before tracking stops, so listeners still find isPressed true while the followed
    // pointer lifts.
    OnPointerUpEvent.Raise(*event, _heldTime);
    if (_pointerId == event->id) StopTracking();
}

void FP_Lookpad::StopTracking() {
    _pointerId.reset();
    isPressed = false;
    // Measure no longer runs after a release, so the last movement would otherwise stay in
    // touchInput.
    drag.touchInput = Vec2(0);
}

}  // namespace tiptoe
