/*
 * Turns physics contacts into event lists. Event_TriggerStay starts a repeating call when an
 * object with the target tag enters and cancels it on exit, while Event_Collision tests each new
 * contact by itself.
 */
#include "world/events/ContactEvents.h"

#include "engine/physics/Collider.h"

namespace tiptoe {

void Event_TriggerStay::Describe(Type<Event_TriggerStay>& type) {
    using T = Event_TriggerStay;
    type.Field("targetTag", &T::targetTag).Field("onStayEvent", &T::onStayEvent).Field("interval", &T::interval);
    type.Field("firstCallTimer", &T::firstCallTimer).Field("isInTrigger", &T::isInTrigger);
    type.Operation("CallEvent", &T::CallEvent);
}

void Event_TriggerStay::OnTriggerEnter(Collider& other) {
    if (!other.Owner().HasTag(targetTag)) return;
    isInTrigger = true;
    // The string must match the operation named in Describe. By default the first call has no
    // delay and the next ones are 1 apart.
    CallRepeating("CallEvent", firstCallTimer, interval);
}

void Event_TriggerStay::OnTriggerExit(Collider& other) {
    if (!other.Owner().HasTag(targetTag)) return;
    isInTrigger = false;
    CancelCall("CallEvent");
}

void Event_TriggerStay::CallEvent() {
    // CallEvent is also an open operation, so the flag keeps calls from elsewhere silent while no
    // target is inside.
    if (isInTrigger) onStayEvent.Invoke();
}

void Event_Collision::Describe(Type<Event_Collision>& type) {
    using T = Event_Collision;
    type.Field("surfaceTags", &T::surfaceTags).Field("forceCollision", &T::forceCollision);
    type.Field("onceInvokeEvents", &T::onceInvokeEvents)
        .Field("onCollisionEvent", &T::onCollisionEvent)
        .Field("invoked", &T::invoked);
}

void Event_Collision::OnContactEnter(const Contact& contact) {
    // The speed must exceed the limit: at a limit of 5, a hit of exactly 5 is ignored.
    if (invoked || Length(contact.relativeVelocity) <= forceCollision) return;
    if (!surfaceTags.empty() && !surfaceTags.Contains(contact.other.Tag())) return;
    onCollisionEvent.Invoke();
    // Set only after firing, so rejected contacts do not use up the single shot.
    invoked = onceInvokeEvents;
}

}  // namespace tiptoe
