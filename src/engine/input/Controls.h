#pragma once

#include <array>

#include "engine/describe/Type.h"
#include "engine/input/Key.h"

namespace tiptoe {

/// Something that is held or not, and whether it came to be so in this frame.
struct Switch {
    bool WentDown() const { return held && changed; }
    bool WentUp() const { return !held && changed; }
    /// False, and nothing happens, when that would be a second change in one frame.
    bool Set(bool on);

    bool held = false;
    bool changed = false;
};

struct Keyboard {
    Switch& operator[](Key key) { return keys[static_cast<size_t>(key)]; }
    const Switch& operator[](Key key) const { return keys[static_cast<size_t>(key)]; }
    bool AnyHeld(const std::vector<Key>& wanted) const;

    std::array<Switch, static_cast<size_t>(Key::Count)> keys;
};

/// A named button: held while one of its keys or a touch widget holds it.
struct InputButton {
    static void Describe(Type<InputButton>& type);
    void Update(const Keyboard& keyboard);

    std::vector<Key> keys;

    Switch widget;
    Switch state;
};

/// A named axis. Keys and a touch stick give a position from -1 to 1. The mouse and swipes give the distance covered
/// in this frame, so a movement adds up to the same at any frame rate.
struct InputAxis {
    static void Describe(Type<InputAxis>& type);
    /// `mouse` is in counts and `swipe` in screen heights.
    void Update(const Keyboard& keyboard, Vec2 mouse, Vec2 swipe, float seconds);

    std::vector<Key> negative, positive;
    /// How fast the keys' share follows them, in units a second.
    float response = 10;
    Vec2 perMouseCount{0};
    Vec2 perScreenSwiped{0};

    float fromKeys = 0;
    float fromWidget = 0;
    float value = 0;
};

/// The section `input` of project.yaml. Looking up an unknown name is a fault.
struct Controls {
    static void Describe(Type<Controls>& type);
    InputAxis& Axis(std::string_view name);
    InputButton& Button(std::string_view name);

    NameMap<InputAxis> axes;
    NameMap<InputButton> buttons;
};

}  // namespace tiptoe
