/*
 * Turns input calls into state for the next `Latch`. Key, text, pointer and button changes join
 * one queue in call order, while mouse counts, swipes and wheel notches are summed in
 * `pendingMotion`, where order within a frame does not matter.
 */
#include "engine/input/InputFeed.h"

#include "engine/base/PerRun.h"
#include "engine/input/InputState.h"

namespace tiptoe::InputFeed {
namespace {

InputState& State() { return PerRun<InputState>(); }
void Queue(InputState::Queued event) { State().queue.push_back(std::move(event)); }

}  // namespace

void SetKey(Key key, bool held) {
    if (key != Key::None) Queue(InputState::KeyEvent{key, held});
}

void Text(std::string_view utf8) { Queue(InputState::TextEvent{std::string(utf8)}); }

void MouseTo(Vec2 position) { Queue(InputState::MoveEvent{kLeftMouse, position}); }
void MouseMotion(Vec2 counts) { State().pendingMotion.mouse += counts; }
void Wheel(float notches) { State().pendingMotion.wheel += notches; }

void SetMouseButton(int button, bool held) {
    held ? Queue(InputState::PressEvent{button}) : Queue(InputState::ReleaseEvent{button});
}

void FingerDown(int finger, Vec2 position) { Queue(InputState::PressEvent{finger, position}); }
void FingerMove(int finger, Vec2 position) { Queue(InputState::MoveEvent{finger, position}); }
void FingerUp(int finger) { Queue(InputState::ReleaseEvent{finger}); }

void SetButton(std::string_view name, bool held) {
    // The name is looked up now and the event carries a pointer, so the entry in `controls` has to
    // stay put until the event is applied.
    Queue(InputState::ButtonEvent{&State().controls.Button(name), held});
}

// Skips the queue: of several values set between two frames, the last one counts.
void SetAxis(std::string_view name, float value) { State().controls.Axis(name).fromWidget = value; }
void Swipe(Vec2 pixels) { State().pendingMotion.swipe += pixels; }

void ReleaseAll() { Queue(InputState::ReleaseAllEvent{}); }

}  // namespace tiptoe::InputFeed
