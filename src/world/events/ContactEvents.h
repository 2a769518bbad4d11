#pragma once

#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace tiptoe {

/// Fires a list again and again while its target is in the volume.
class Event_TriggerStay : public Component, public TriggerListener {
public:
    static void Describe(Type<Event_TriggerStay>& type);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void CallEvent();

private:
    std::string targetTag;
    EventList onStayEvent;
    float interval = 1, firstCallTimer = 0;
    bool isInTrigger = false;
};

/// Fires a list when something hits this object hard enough.
class Event_Collision : public Component, public ContactListener {
public:
    static void Describe(Type<Event_Collision>& type);

    void OnContactEnter(const Contact& contact) override;

private:
    /// With none, any surface counts.
    List<std::string> surfaceTags;
    /// The relative speed to exceed.
    float forceCollision = 0;
    bool onceInvokeEvents = false, invoked = false;
    EventList onCollisionEvent;
};

}  // namespace tiptoe
