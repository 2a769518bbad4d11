/*
 * Finds event lists by exact name, scanning the array from front to back.
 */
#include "world/events/EventMaganger.h"

namespace tiptoe {

void EventsArrayEventsManager::Describe(Type<EventsArrayEventsManager>& type) {
    type.Field("nameList", &EventsArrayEventsManager::nameList).Field("events", &EventsArrayEventsManager::events);
}

void EventMaganger::Describe(Type<EventMaganger>& type) {
    type.Field("EventsArray", &EventMaganger::EventsArray).Operation("StartEvents", &EventMaganger::StartEvents);
}

void EventMaganger::StartEvents(std::string_view nameList) const {
    for (const EventsArrayEventsManager& list : EventsArray) {
        // There is no early exit, because names may repeat: in A, B, A, a call for A fires the
        // first and third.
        if (list.nameList == nameList) list.events.Invoke();
    }
}

// Lets a caller check a name beforehand, since StartEvents does not report whether it matched.
bool EventMaganger::HasList(std::string_view nameList) const {
    return std::ranges::find(EventsArray, nameList, &EventsArrayEventsManager::nameList) != EventsArray.end();
}

}  // namespace tiptoe
