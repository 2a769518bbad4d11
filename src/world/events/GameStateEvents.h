#pragma once

#include "core/inventory/ItemId.h"
#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace tiptoe {

class FP_Body;
class GraphicManager;
class Interactable;
class Inventory;

/// Fires its list at the start of a game in Practice.
class EventPractice : public Component {
public:
    static void Describe(Type<EventPractice>& type);

    void StartOnPracticeEvent();

private:
    EventList onPracticeEvent;
};

/// Fires the list that matches the mirror mode, when enabled and at every change.
class EventMirror : public Component {
public:
    static void Describe(Type<EventMirror>& type);

    void OnEnable() override;
    void OnDisable() override;
    void MirrorOn() { onMirrorOn.Invoke(); }
    void MirrorOff() { onMirrorOff.Invoke(); }

private:
    void Follow();

    EventList onMirrorOn, onMirrorOff;
};

/// Fires the list for the device and the new quality at each change of graphics, from its start until it is disabled.
class EventGraphic : public Component {
public:
    static void Describe(Type<EventGraphic>& type);

    void OnStart() override;
    void OnDisable() override;

private:
    void Follow();

    EventList OnHighGraphicsAndroid, OnMediumGraphicsAndroid, OnLowGraphicsAndroid;
    EventList OnHighGraphicsIOS, OnMediumGraphicsIOS, OnLowGraphicsIOS;
    EventList OnHighGraphicsPC, OnMediumGraphicsPC, OnLowGraphicsPC;
    Ref<GraphicManager> graphicManager;
};

/// Opens one interactable when all of a group are open, and closes it when all are closed.
class EventInteractionGroup : public Component {
public:
    static void Describe(Type<EventInteractionGroup>& type);

    void OnCreate() override;
    void ForceOpen();
    void ForceClose();

private:
    void Follow();

    Ref<Interactable> mainInteractable;
    List<Ref<Interactable>> requiredOpenInteractables;
};

/// Fires its list, when asked, if the player is standing; once, until it is reset.
class CheckSittingPlayerEvent : public Component {
public:
    static void Describe(Type<CheckSittingPlayerEvent>& type);

    void OnStart() override;
    void StartEvent();
    void SetInvoked(bool on) { invoked = on; }

private:
    Ref<FP_Body> fP_Body;
    EventList onStandPlayer;
    bool invoked = false;
};

/// Fires its list while the target is in the volume and the player carries all the required items.
class Event_TriggerCheckRequiredItems : public Component, public TriggerListener {
public:
    static void Describe(Type<Event_TriggerCheckRequiredItems>& type);

    void OnStart() override;
    void OnTriggerStay(Collider& other) override;

private:
    bool onceInvoke = false, invoked = false;
    std::string targetTag;
    List<ItemId> requiredItems;
    EventList requiredItemsCollected;
    Ref<Inventory> _scriptInventory;
};

}  // namespace tiptoe
