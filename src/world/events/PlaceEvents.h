#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace tiptoe {

/// Fires its list once, when an object has sunk below a height.
class Event_IF_Transform : public Component {
public:
    static void Describe(Type<Event_IF_Transform>& type);

    void OnUpdate() override;

private:
    float yPosition = 0;
    Ref<Object> mainTransform;
    EventList IfTransformGreaterYPosition;
    bool eventTriggered = false;
};

/// Tells, when asked, whether this object has left the pose of its target or is back in it.
class EventMovement : public Component {
public:
    static void Describe(Type<EventMovement>& type);

    void UpdateState();

private:
    Ref<Object> target;
    float movementThreshold = 0, rotationThreshold = 0;
    EventList onChangeEvent, onResetEvent;
    bool isOnChangeCalled = false, isOnResetCalled = false;
};

/// Fires one list when a condition begins to hold and another when it ends.
class PresenceEvent : public Component {
public:
    static void Describe(Type<PresenceEvent>& type);

    void OnUpdate() override;

private:
    virtual bool IsPresent() const = 0;

    EventList onDetectObject, onLostObject;
    bool invoked = false;
};

class DistanceEvent : public PresenceEvent {
public:
    static void Describe(Type<DistanceEvent>& type);

private:
    bool IsPresent() const override { return Distance(Owner().Position(), target->Position()) <= distanceInvoke; }

    float distanceInvoke = 5;
    Ref<Object> target;
};

}  // namespace tiptoe
