#pragma once

#include "engine/scene/EventList.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/pointer/Listeners.h"

namespace tiptoe {

/// Makes its object's rectangle catch the pointer, and passes what happens on to content and to code.
class EventTrigger : public UiElement, public PressListener, public DragListener, public HoverListener {
public:
    static void Describe(Type<EventTrigger>& type);

    /// The calls that content binds, then the handlers that code adds.
    class Entry {
    public:
        /// The handler takes a `const PointerEvent&` or nothing.
        template <class Owner, class Handler>
        void Add(Owner* owner, Handler handler) {
            handlers.Add(owner, std::move(handler));
        }
        void Raise(const PointerEvent& event) const;
        void Read(const Node& node, Reader& reader) { calls.Read(node, reader); }

    private:
        EventList calls;
        Event<const PointerEvent&> handlers;
    };

    Entry onDown, onUp, onClick, onDrag, onEnter, onExit;

    bool CatchesPointer() const override { return true; }
    bool DragsAtOnce() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override { onDown.Raise(event); }
    void OnPointerUp(const PointerEvent& event) override { onUp.Raise(event); }
    void OnPointerClick(const PointerEvent& event) override { onClick.Raise(event); }
    void OnDrag(const PointerEvent& event) override { onDrag.Raise(event); }
    void OnPointerEnter(const PointerEvent& event) override { onEnter.Raise(event); }
    void OnPointerExit(const PointerEvent& event) override { onExit.Raise(event); }
};

}  // namespace tiptoe
