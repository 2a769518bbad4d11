#pragma once

#include "engine/base/Ref.h"
#include "engine/input/Pointer.h"

namespace tiptoe {

class Object;

/// One finger or mouse button, with what lies under it.
struct PointerEvent : Pointer {
    /// Whether the pointer is now over that object's widget, or one below it.
    bool IsOver(const Object& object) const;
    /// A finger or the left mouse button.
    bool IsPrimary() const { return id >= kLeftMouse; }

    Ref<Object> over;
};

// A component hears of the pointer by deriving from these. Each event goes to the nearest object, from the widget
// under the pointer upwards, that has a running listener of its kind. They come at any time scale.

struct PressListener {
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Follows every down, wherever the pointer is by then.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Follows the up when that is on the same object and nothing else has taken the press for a drag.
    virtual void OnPointerClick(const PointerEvent&) {}
};

struct DragListener {
    virtual void OnBeginDrag(const PointerEvent&) {}
    /// In every frame in which the pointer moves.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    /// A drag begins after a few pixels, so that an unsteady tap is still a tap, unless this says otherwise.
    virtual bool DragsAtOnce() const { return false; }
};

/// Unlike the others, it is told for the widget under the pointer and for every object above it.
struct HoverListener {
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

struct WheelListener {
    virtual void OnWheel(float notches) = 0;
};

/// For a component beside a collider: presses that the main camera sees land on it, also those through a widget.
struct ColliderPressListener {
    ColliderPressListener();
    virtual void OnColliderPressed(const PointerEvent&) {}
    /// In every later frame of that press.
    virtual void OnColliderDragged(const PointerEvent&) {}
};

}  // namespace tiptoe
