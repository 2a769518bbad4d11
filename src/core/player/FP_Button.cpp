/*
 * Turns pointer events into state that other code polls. Events only store flags and finger
 * positions; the frame update then measures the finger's speed, sets the opacity and, if the
 * button follows the finger, moves it or puts it back. A simulated press runs through the same
 * Press and Release as a real one.
 */
#include "core/player/FP_Button.h"

#include "engine/ui/Widget.h"
#include "engine/ui/pointer/EventTrigger.h"

namespace tiptoe {

namespace {

constexpr float kSimulatedHold = 0.5f;

}  // namespace

void FP_Button::Describe(Type<FP_Button>& type) {
    type.Field("defaultAlpha", &FP_Button::defaultAlpha).Field("activeAlpha", &FP_Button::activeAlpha);
    type.Field("Interactable", &FP_Button::Interactable).Field("Dynamic", &FP_Button::Dynamic);
    type.Field("isPressed", &FP_Button::isPressed).Field("toggle", &FP_Button::toggle);
    type.Operation("PressButton", &FP_Button::PressButton);
}

void FP_Button::OnCreate() {
    canvasGroup = Owner().Require<CanvasGroup>();
    canvasGroup->SetAlpha(defaultAlpha);
    rect = Owner().Require<Widget>();
    defaultPos = rect->AnchoredPosition();
    SetupListeners();
}

void FP_Button::SetupListeners() {
    EventTrigger& eventTrigger = Owner().Require<EventTrigger>();
    eventTrigger.onDown.Add(this, [this](const PointerEvent& event) { Press(event.position); });
    // Only the latest position is kept, so several drags within a frame are measured as one
    // movement.
    eventTrigger.onDrag.Add(this, [this](const PointerEvent& event) { drag.dragInput = event.position; });
    eventTrigger.onUp.Add(this, &FP_Button::Release);
}

// A button that is hidden under the finger never hears it lift.
void FP_Button::OnDisable() { isPressed = clicked = released = false; }

void FP_Button::OnUpdate() {
    drag.Measure();
    // A button that is not Interactable keeps its opacity while it is held.
    if (!isPressed || Interactable) canvasGroup->SetAlpha(isPressed ? activeAlpha : defaultAlpha);
    if (!Dynamic) return;
    if (isPressed) {
        rect->MoveToScreenPoint(drag.dragInput);
    } else {
        rect->SetAnchoredPosition(defaultPos);
    }
}

void FP_Button::PressButton() {
    if (!IsRunning()) return;
    Press(Vec2(0));
    StartSequence(SimulateButtonReleaseAfterDelay());
}

void FP_Button::Press(Vec2 position) {
    isPressed = true;
    toggle = !toggle;
    // Both positions start at the finger, so the distance from the previous touch does not count
    // as speed.
    drag.Begin(position);
    StartSequence(WasClicked());
}

void FP_Button::Release() {
    isPressed = false;
    drag.touchInput = Vec2(0);
    StartSequence(WasReleased());
}

Sequence FP_Button::WasClicked() {
    clicked = true;
    // The flag falls by itself at the end of the frame, however long the finger stays down.
    co_await EndOfFrame();
    clicked = false;
}

Sequence FP_Button::WasReleased() {
    released = true;
    co_await EndOfFrame();
    released = false;
}

Sequence FP_Button::SimulateButtonReleaseAfterDelay() {
    co_await Seconds(kSimulatedHold);
    Release();
}

}  // namespace tiptoe
