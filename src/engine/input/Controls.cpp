/*
 * Works out the state of named buttons and axes from keys, touch widgets, mouse and swipes. Each
 * Update combines its sources into one state or value, and Controls finds the button or axis by
 * name.
 */
#include "engine/input/Controls.h"

#include <fmt/format.h>

namespace tiptoe {
namespace {

template <class Control>
Control& Named(NameMap<Control>& controls, std::string_view kind, std::string_view name) {
    const auto found = controls.find(name);
    if (found == controls.end()) throw Fault(fmt::format("project.yaml has no input {} \"{}\"", kind, name));
    return found->second;
}

}  // namespace

bool Switch::Set(bool on) {
    if (held == on) return true;
    // The refused change is not stored. InputButton::Update passes the wanted state anew on each
    // call, so a quick release shows up later instead of hiding the press.
    if (changed) return false;
    held = on;
    changed = true;
    return true;
}

bool Keyboard::AnyHeld(const std::vector<Key>& wanted) const {
    return std::ranges::any_of(wanted, [this](Key key) { return (*this)[key].held; });
}

void InputButton::Describe(Type<InputButton>& type) { type.Field("keys", &InputButton::keys); }

void InputButton::Update(const Keyboard& keyboard) { state.Set(widget.held || keyboard.AnyHeld(keys)); }

void InputAxis::Describe(Type<InputAxis>& type) {
    type.Field("negative", &InputAxis::negative).Field("positive", &InputAxis::positive);
    type.Field("response", &InputAxis::response);
    type.Field("perMouseCount", &InputAxis::perMouseCount).Field("perScreenSwiped", &InputAxis::perScreenSwiped);
}

void InputAxis::Update(const Keyboard& keyboard, Vec2 mouse, Vec2 swipe, float seconds) {
    // Opposite keys held together cancel out to 0.
    const float wanted = static_cast<float>(keyboard.AnyHeld(positive) - keyboard.AnyHeld(negative));
    // Turning about starts from rest, not from the far side.
    if (wanted * fromKeys < 0) fromKeys = 0;
    // At a response of 10, a step of 0.02 seconds moves this by 0.2.
    fromKeys = MoveTowards(fromKeys, wanted, response * seconds);
    // Only keys and widget share the limit: 0.8 and 0.5 give 1, and 0.3 from the mouse makes 1.3.
    // Mouse and swipe are distances already, so seconds do not scale them.
    value = std::clamp(fromKeys + fromWidget, -1.f, 1.f) + glm::dot(mouse, perMouseCount) +
            glm::dot(swipe, perScreenSwiped);
}

void Controls::Describe(Type<Controls>& type) {
    type.Field("axes", &Controls::axes).Field("buttons", &Controls::buttons);
}

InputAxis& Controls::Axis(std::string_view name) { return Named(axes, "axis", name); }

InputButton& Controls::Button(std::string_view name) { return Named(buttons, "button", name); }

}  // namespace tiptoe
