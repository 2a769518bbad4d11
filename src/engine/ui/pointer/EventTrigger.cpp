/*
 * Ties the trigger's events to their field names, and raises one by invoking the bound calls
 * first, without the event, then the handlers with it.
 */
#include "engine/ui/pointer/EventTrigger.h"

namespace tiptoe {

void EventTrigger::Describe(Type<EventTrigger>& type) {
    type.Field("onDown", &EventTrigger::onDown).Field("onUp", &EventTrigger::onUp);
    type.Field("onClick", &EventTrigger::onClick).Field("onDrag", &EventTrigger::onDrag);
    type.Field("onEnter", &EventTrigger::onEnter).Field("onExit", &EventTrigger::onExit);
}

void EventTrigger::Entry::Raise(const PointerEvent& event) const {
    calls.Invoke();
    handlers.Raise(event);
}

}  // namespace tiptoe
