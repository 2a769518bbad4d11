#pragma once

#include <string_view>

#include "engine/input/Key.h"
#include "engine/input/Pointer.h"

namespace tiptoe {

/// The way in for input, used alike by the window, touch widgets and tests. What is fed shows in `Input` from the next
/// frame on, in order. Positions are pixels from the bottom left corner of the screen.
namespace InputFeed {

/// Pressing a key that is held counts as a repeat.
void SetKey(Key key, bool held);
void Text(std::string_view utf8);

/// Puts the free mouse somewhere, dragging its held buttons along.
void MouseTo(Vec2 position);
/// The mouse's own movement in counts, right and up. It works the look axes while the mouse is captured.
void MouseMotion(Vec2 counts);
/// `button` is `kLeftMouse`, `kRightMouse` or `kMiddleMouse`.
void SetMouseButton(int button, bool held);
void Wheel(float notches);

void FingerDown(int finger, Vec2 position);
void FingerMove(int finger, Vec2 position);
void FingerUp(int finger);

/// For a touch button: holds or lets go of a named button.
void SetButton(std::string_view name, bool held);
/// For a touch stick: adds `value` to a named axis until it is set again.
void SetAxis(std::string_view name, float value);
/// For a touch look area: works the look axes by a drag of this many pixels.
void Swipe(Vec2 pixels);

/// Lets go of every key and pointer, as when the window loses the focus.
void ReleaseAll();

}  // namespace InputFeed

}  // namespace tiptoe
