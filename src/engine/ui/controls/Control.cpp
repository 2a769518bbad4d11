/*
 * Tracks which pointer holds a control and whether a mouse is over it, and turns both into light
 * and sink in Affect. Clicks pass the usability check here before they reach a subclass through
 * Operate.
 */
#include "engine/ui/controls/Control.h"

namespace tiptoe {
namespace {

constexpr float kHoveredLight = 0.14f, kPressedLight = -0.08f;

}  // namespace

void Control::Describe(Type<Control>& type) {
    type.Property("interactable", &Control::IsInteractable, &Control::SetInteractable);
    type.Field("sink", &Control::sink).Field("disabledAlpha", &Control::disabledAlpha);
}

void Control::OnDisable() {
    UiElement::OnDisable();
    hovered = false;
    holder.reset();
}

void Control::Affect(UiFrame& own) {
    if (!interactable) own.alpha *= disabledAlpha;
    if (!interactable || !own.interactable) return;
    // Holding wins over hovering: a control pressed under the mouse gets -0.08, not 0.14.
    own.light = holder ? kPressedLight : hovered ? kHoveredLight : 0;
    own.sink = holder ? sink : 0;
}

void Control::OnPointerDown(const PointerEvent& event) {
    // The first pointer keeps the hold, so a second finger can't take it over, and OnPointerUp
    // ends it only for the same id.
    if (event.IsPrimary() && !holder && IsUsable()) Change(holder, event.id);
}

void Control::OnPointerUp(const PointerEvent& event) {
    if (IsHeldBy(event)) Change(holder, std::nullopt);
}

void Control::OnPointerClick(const PointerEvent& event) {
    if (event.IsPrimary() && IsUsable()) Operate(event);
}

void Control::OnPointerEnter(const PointerEvent& event) {
    if (!event.IsFinger()) Change(hovered, true);
}

void Control::OnPointerExit(const PointerEvent& event) {
    if (!event.IsFinger()) Change(hovered, false);
}

}  // namespace tiptoe
