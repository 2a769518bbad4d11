/*
 * Builds one frame of input from what was fed since the last. `Latch` runs in the input phase: it
 * clears the one-frame flags, applies queued events in order until one has to wait, picks the
 * primary pointer and then updates the named axes and buttons. An event waits when it would hide
 * an earlier change of the same frame, and whatever is behind it waits too.
 */
#include "engine/input/InputState.h"

#include "engine/assets/Content.h"
#include "engine/platform/Cursor.h"
#include "engine/platform/Device.h"
#include "engine/scene/Run.h"

namespace tiptoe {
namespace {

// Relies on the order of `Key`: Enter, Escape, Tab, Backspace, Delete, Home, End and the arrows
// lie side by side, with Space just before them.
bool IsEditingKey(Key key) { return key >= Key::Enter && key <= Key::DownArrow; }

void MoveTo(Pointer& pointer, Vec2 position) {
    // A lifted pointer stays where it was let go for the rest of its last frame.
    if (pointer.wentUp) return;
    pointer.delta += position - pointer.position;
    pointer.position = position;
}

}  // namespace

InputState::InputState() : controls(ReadSettings<Controls>("input")) {
    // The step holds on to `this`, so the state must not move in memory.
    AddPhaseStep(Phase::Input, [this] { Latch(); });
}

// The result points into `pointers`, so it is good only until the vector grows or shrinks.
Pointer* InputState::FindPointer(int id) {
    const auto found = std::ranges::find(pointers, id, &Pointer::id);
    return found == pointers.end() ? nullptr : &*found;
}

void InputState::Latch() {
    ForgetLastFrame();
    ApplyQueue();
    const bool captured = Cursor::IsCaptured();
    UpdatePrimary(captured);

    const Motion motion = std::exchange(pendingMotion, {});
    const Vec2 mouse = captured ? motion.mouse : Vec2(0);
    // Measured in screen heights, so a drag of 540 pixels on a screen 1080 high counts as 0.5 at
    // every resolution.
    const Vec2 swipe = motion.swipe / Device::Current().ScreenSize().y;
    wheel = motion.wheel;
    // Copied once a frame, so that switching text entry in mid-frame does not change what the game
    // sees until the next.
    keysHidden = textEntry;
    for (auto& [name, axis] : controls.axes) axis.Update(GameKeyboard(), mouse, swipe, Time::RealDelta());
    for (auto& [name, button] : controls.buttons) button.Update(GameKeyboard());
}

void InputState::ForgetLastFrame() {
    for (Switch& key : keyboard.keys) key.changed = false;
    for (auto& [name, button] : controls.buttons) button.widget.changed = button.state.changed = false;
    primary.changed = false;
    typedKeys.reset();
    typedText.clear();
    edited = false;
    // Pointers that went up were kept through their last frame for `wentUp` to be seen, and go
    // now.
    std::erase_if(pointers, [](const Pointer& pointer) { return pointer.wentUp; });
    for (Pointer& pointer : pointers) {
        pointer.wentDown = false;
        pointer.delta = Vec2(0);
    }
}

void InputState::ApplyQueue() {
    const auto apply = [this](const auto& event) { return Apply(event); };
    auto next = queue.begin();
    while (next != queue.end() && std::visit(apply, *next)) ++next;
    // Events from the first refused one on stay at the front for the next frame.
    queue.erase(queue.begin(), next);
}

void InputState::UpdatePrimary(bool captured) {
    // A new primary needs a fresh press: when the first finger lifts, a second one already resting
    // on the screen does not take over.
    if (!primary.held) {
        const auto first = std::ranges::find_if(pointers, [](const Pointer& pointer) {
            return pointer.wentDown && (pointer.IsFinger() || pointer.id == kLeftMouse);
        });
        if (first != pointers.end()) primaryId = first->id;
    }
    const Pointer* pointer = FindPointer(primaryId);
    primary.Set(pointer && !pointer->wentUp);
    if (pointer && pointer->IsFinger()) {
        primaryPosition = pointer->position;
    } else if (mouseInUse || captured) {
        primaryPosition = MousePosition();
    }
    mouseHovers = mouseInUse && !captured;
}

const Keyboard& InputState::GameKeyboard() const {
    static constexpr Keyboard untouched;
    return keysHidden ? untouched : keyboard;
}

Vec2 InputState::MousePosition() const {
    // `freeMouse` is left alone during capture, so the old position is back afterwards.
    return Cursor::IsCaptured() ? Device::Current().ScreenSize() / 2.f : freeMouse;
}

bool InputState::Apply(const KeyEvent& event) {
    // A text field cannot tell the order within a frame, so an editing key gets a frame to itself.
    const bool edits = textEntry && event.held && IsEditingKey(event.key);
    // Tested before anything is changed, as a refused event must leave no trace. Typing "a",
    // Backspace, "b" at once in a text field takes three frames.
    if (edits && (edited || !typedText.empty())) return false;
    if (!keyboard[event.key].Set(event.held)) return false;
    if (event.held) typedKeys.set(static_cast<size_t>(event.key));
    edited |= edits;
    return true;
}

bool InputState::Apply(const TextEvent& event) {
    if (!edited) typedText += event.text;
    return !edited;
}

bool InputState::Apply(const PressEvent& event) {
    // A press of a pointer that is still held is dropped. One that went up in this frame makes the
    // press wait until its old entry is gone, so an id is never listed twice.
    if (const Pointer* old = FindPointer(event.pointer)) return !old->wentUp;
    mouseInUse = event.pointer < 0;
    const Vec2 position = mouseInUse ? MousePosition() : event.position;
    pointers.push_back({.id = event.pointer, .position = position, .pressPosition = position, .wentDown = true});
    return true;
}

bool InputState::Apply(const ReleaseEvent& event) {
    Pointer* pointer = FindPointer(event.pointer);
    if (!pointer) return true;
    // A pointer pressed in this frame stays down, and the release is tried again in the next, when
    // `wentDown` has been cleared.
    pointer->wentUp = !pointer->wentDown;
    return pointer->wentUp;
}

bool InputState::Apply(const MoveEvent& event) {
    const bool isMouse = event.pointer < 0;
    const auto isMoved = [&](const Pointer& pointer) {
        return isMouse ? !pointer.IsFinger() : pointer.id == event.pointer;
    };
    // A press is seen where it happened, however slow the frame.
    if (std::ranges::any_of(pointers, [&](const Pointer& pointer) { return pointer.wentDown && isMoved(pointer); })) {
        return false;
    }
    if (isMouse) {
        freeMouse = event.position;
        mouseInUse = true;
    }
    for (Pointer& pointer : pointers) {
        if (isMoved(pointer)) MoveTo(pointer, isMouse ? MousePosition() : event.position);
    }
    return true;
}

bool InputState::Apply(const ButtonEvent& event) { return event.button->widget.Set(event.held); }

bool InputState::Apply(const ReleaseAllEvent&) {
    bool done = true;
    // `&=` does not stop at the first refusal: whatever can be let go goes now, and the event
    // stays queued for the rest.
    for (Switch& key : keyboard.keys) done &= key.Set(false);
    for (const Pointer& pointer : pointers) done &= Apply(ReleaseEvent{pointer.id});
    return done;
}

}  // namespace tiptoe
