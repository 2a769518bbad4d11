/*
 * Runs a separate sequence for each trigger, so delays of 2 and 0.5 started together invoke the
 * event at 0.5 and again at 2.
 */
#include "core/services/CallWithDelay.h"

namespace tiptoe {

void CallWithDelay::Describe(Type<CallWithDelay>& type) {
    type.Field("OnDelayedEvent", &CallWithDelay::OnDelayedEvent)
        .Operation("TriggerDelay", &CallWithDelay::TriggerDelay);
}

void CallWithDelay::TriggerDelay(float Delay) { StartSequence(RaiseAfter(Delay)); }

Sequence CallWithDelay::RaiseAfter(float delay) {
    co_await Seconds(delay);
    OnDelayedEvent.Invoke();
}

}  // namespace tiptoe
