#pragma once

#include <bitset>
#include <variant>

#include "engine/input/Controls.h"
#include "engine/input/Pointer.h"

namespace tiptoe {

/// What lies behind `Input` and `InputFeed`: the events that wait for the next frame, and the frame's latched state.
class InputState {
public:
    struct KeyEvent {
        Key key;
        bool held;
    };
    struct TextEvent {
        std::string text;
    };
    /// A mouse button is pressed wherever the mouse is.
    struct PressEvent {
        int pointer;
        Vec2 position;
    };
    struct ReleaseEvent {
        int pointer;
    };
    /// Any of the mouse's buttons stands for the whole mouse.
    struct MoveEvent {
        int pointer;
        Vec2 position;
    };
    struct ButtonEvent {
        InputButton* button;
        bool held;
    };
    struct ReleaseAllEvent {};
    using Queued = std::variant<KeyEvent, TextEvent, PressEvent, ReleaseEvent, MoveEvent, ButtonEvent, ReleaseAllEvent>;

    /// What adds up between two frames.
    struct Motion {
        Vec2 mouse{0};
        Vec2 swipe{0};
        float wheel = 0;
    };

    InputState();

    /// The key as the game sees it: text entry hides all but Escape.
    const Switch& GameKey(Key key) const { return (key == Key::Escape ? keyboard : GameKeyboard())[key]; }
    Pointer* FindPointer(int id);

    Controls controls;
    std::vector<Queued> queue;
    Motion pendingMotion;
    bool textEntry = false;

    // This frame.
    std::bitset<static_cast<size_t>(Key::Count)> typedKeys;
    std::string typedText;
    std::vector<Pointer> pointers;
    Switch primary;
    Vec2 primaryPosition{0};
    bool mouseHovers = false;
    float wheel = 0;

private:
    void Latch();
    void ForgetLastFrame();
    void ApplyQueue();
    void UpdatePrimary(bool captured);
    const Keyboard& GameKeyboard() const;
    Vec2 MousePosition() const;

    // Each returns false when the event has to wait a frame, because what it changes has changed in this one.
    bool Apply(const KeyEvent& event);
    bool Apply(const TextEvent& event);
    bool Apply(const PressEvent& event);
    bool Apply(const ReleaseEvent& event);
    bool Apply(const MoveEvent& event);
    bool Apply(const ButtonEvent& event);
    bool Apply(const ReleaseAllEvent& event);

    Keyboard keyboard;
    bool keysHidden = false;
    /// An editing key has been typed in this frame.
    bool edited = false;
    Vec2 freeMouse{0};
    /// The mouse has been used since the last touch.
    bool mouseInUse = false;
    int primaryId = kLeftMouse;
};

}  // namespace tiptoe
