#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace tiptoe {

/// Raises its event list some game time after each call; a later call cancels no earlier one.
class CallWithDelay : public Component {
public:
    static void Describe(Type<CallWithDelay>& type);

    void TriggerDelay(float Delay);

    EventList OnDelayedEvent;

private:
    Sequence RaiseAfter(float delay);
};

}  // namespace tiptoe
