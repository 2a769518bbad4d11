/*
 * Compares the state of objects with set limits and fires lists when the outcome changes.
 * Event_IF_Transform and PresenceEvent poll in OnUpdate, while EventMovement compares only when
 * UpdateState is called. Flags hold what was last reported, so an unchanged outcome does not fire
 * again.
 */
#include "world/events/PlaceEvents.h"

namespace tiptoe {

void Event_IF_Transform::Describe(Type<Event_IF_Transform>& type) {
    using T = Event_IF_Transform;
    type.Field("yPosition", &T::yPosition).Field("mainTransform", &T::mainTransform);
    type.Field("IfTransformGreaterYPosition", &T::IfTransformGreaterYPosition)
        .Field("eventTriggered", &T::eventTriggered);
}

// A height equal to `yPosition` does not count: with a limit of 2, a y of 2 waits and 1.9 fires.
void Event_IF_Transform::OnUpdate() {
    if (eventTriggered || mainTransform->Position().y >= yPosition) return;
    eventTriggered = true;
    IfTransformGreaterYPosition.Invoke();
}

void EventMovement::Describe(Type<EventMovement>& type) {
    using T = EventMovement;
    type.Field("target", &T::target)
        .Field("movementThreshold", &T::movementThreshold)
        .Field("rotationThreshold", &T::rotationThreshold);
    type.Field("onChangeEvent", &T::onChangeEvent).Field("onResetEvent", &T::onResetEvent);
    type.Field("isOnChangeCalled", &T::isOnChangeCalled).Field("isOnResetCalled", &T::isOnResetCalled);
    type.Operation("UpdateState", &T::UpdateState);
}

void EventMovement::UpdateState() {
    // Exceeding either threshold is enough. With both flags false, as by default, the first call
    // fires one of the lists; afterwards exactly one flag is set.
    const bool isAway = Distance(Owner().Position(), target->Position()) > movementThreshold ||
                        Angle(Owner().Rotation(), target->Rotation()) > rotationThreshold;
    if (isAway ? isOnChangeCalled : isOnResetCalled) return;
    (isAway ? onChangeEvent : onResetEvent).Invoke();
    Log::Info("{}", isAway ? "onChangeEvent" : "onResetEvent");
    isOnChangeCalled = isAway;
    isOnResetCalled = !isAway;
}

void PresenceEvent::Describe(Type<PresenceEvent>& type) {
    using T = PresenceEvent;
    type.Field("onDetectObject", &T::onDetectObject)
        .Field("onLostObject", &T::onLostObject)
        .Field("invoked", &T::invoked);
}

// `invoked` holds the last reported state. By default it is false, so a target absent from the
// outset fires nothing, while one already present fires at the first update.
void PresenceEvent::OnUpdate() {
    if (IsPresent() == invoked) return;
    invoked = !invoked;
    (invoked ? onDetectObject : onLostObject).Invoke();
}

void DistanceEvent::Describe(Type<DistanceEvent>& type) {
    type.Base<PresenceEvent>()
        .Field("distanceInvoke", &DistanceEvent::distanceInvoke)
        .Field("target", &DistanceEvent::target);
}

}  // namespace tiptoe
