#pragma once

#include <span>
#include <string_view>

#include "engine/input/Key.h"
#include "engine/input/Pointer.h"

namespace tiptoe {

/// What the player is doing. Every answer is latched at the start of a frame and holds for the whole of it.
/// `...Down` and `...Up` are true in the one frame of the change; the shortest tap is held for one frame.
/// Events come in through `InputFeed`.
namespace Input {

bool KeyHeld(Key key);
bool KeyDown(Key key);
bool KeyUp(Key key);

/// Named in project.yaml, and worked by keys or touch widgets. Asking for an unknown name is a fault.
float Axis(std::string_view name);
bool ButtonHeld(std::string_view name);
bool ButtonDown(std::string_view name);
bool ButtonUp(std::string_view name);

/// Every finger and held mouse button, oldest first.
std::span<const Pointer> Pointers();
const Pointer* FindPointer(int id);
/// The left mouse button or the oldest finger.
bool PrimaryHeld();
bool PrimaryDown();
bool PrimaryUp();
/// Where the mouse or the oldest finger is or last was; the middle of the screen while the mouse is captured.
Vec2 PointerPosition();
/// Whether there is a free mouse at `PointerPosition` that can hover over widgets.
bool MouseHovers();
/// Notches of the mouse wheel in this frame; positive is away from the user.
float Wheel();

/// While text entry is on, phones show their keyboard, and the queries above see no key but Escape.
void SetTextEntry(bool on);
bool IsTextEntry();
/// The UTF-8 text typed in this frame.
std::string_view TypedText();
/// For text fields: whether the key went down or repeated in this frame, text entry or not.
bool KeyTyped(Key key);

}  // namespace Input

}  // namespace tiptoe
