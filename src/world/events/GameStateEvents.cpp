/*
 * Turns game state into fired event lists: difficulty, mirror mode, graphics quality, open
 * interactables, the player's stance and his inventory. The mirror, graphics and group components
 * subscribe to a source and react in a private Follow, which reads the current state afresh. The
 * others wait for an operation or a physics callback and test the state at that moment. Two of
 * them look up the player's body or inventory in OnStart, so their other methods rely on the start
 * having run.
 */
#include "world/events/GameStateEvents.h"

#include "core/interactions/Interactable.h"
#include "core/inventory/Inventory.h"
#include "core/player/FP_Body.h"
#include "core/settings/DifficultyLevel.h"
#include "core/settings/Graphics.h"
#include "core/settings/InstanceManagerMirror.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Find.h"

namespace tiptoe {

void EventPractice::Describe(Type<EventPractice>& type) {
    type.Field("onPracticeEvent", &EventPractice::onPracticeEvent);
    type.Operation("StartOnPracticeEvent", &EventPractice::StartOnPracticeEvent);
}

void EventPractice::StartOnPracticeEvent() {
    if (DifficultyLevel::Instance->difficulty == Difficulty::Practice) onPracticeEvent.Invoke();
}

void EventMirror::Describe(Type<EventMirror>& type) {
    type.Field("onMirrorOn", &EventMirror::onMirrorOn).Field("onMirrorOff", &EventMirror::onMirrorOff);
    type.Operation("MirrorOn", &EventMirror::MirrorOn).Operation("MirrorOff", &EventMirror::MirrorOff);
}

// Subscribes while the component is enabled; OnDisable ends it with the same `this` as the key, so
// the two must stay paired.
void EventMirror::OnEnable() { InstanceManagerMirror::Follow(this, &EventMirror::Follow); }

void EventMirror::OnDisable() { InstanceManagerMirror::Unfollow(this); }

void EventMirror::Follow() { (InstanceManagerMirror::IsOn() ? onMirrorOn : onMirrorOff).Invoke(); }

void EventGraphic::Describe(Type<EventGraphic>& type) {
    using T = EventGraphic;
    type.Field("OnHighGraphicsAndroid", &T::OnHighGraphicsAndroid)
        .Field("OnMediumGraphicsAndroid", &T::OnMediumGraphicsAndroid)
        .Field("OnLowGraphicsAndroid", &T::OnLowGraphicsAndroid);
    type.Field("OnHighGraphicsIOS", &T::OnHighGraphicsIOS)
        .Field("OnMediumGraphicsIOS", &T::OnMediumGraphicsIOS)
        .Field("OnLowGraphicsIOS", &T::OnLowGraphicsIOS);
    type.Field("OnHighGraphicsPC", &T::OnHighGraphicsPC)
        .Field("OnMediumGraphicsPC", &T::OnMediumGraphicsPC)
        .Field("OnLowGraphicsPC", &T::OnLowGraphicsPC);
    type.Field("graphicManager", &T::graphicManager);
}

void EventGraphic::OnStart() { graphicManager->OnGraphicsQualityChanged.Add(this, &EventGraphic::Follow); }

void EventGraphic::OnDisable() {
    if (graphicManager) graphicManager->OnGraphicsQualityChanged.RemoveAll(this);
}

// Picks by device and then by level: 0 is high, 1 is medium and any other number, say 2 or 5, is
// low. Device names must match exactly, case included; with an unknown one nothing fires.
void EventGraphic::Follow() {
    const auto fire = [level = graphicManager->currentQualityLevel](EventList& high, EventList& medium,
                                                                    EventList& low) {
        (level == 0 ? high : level == 1 ? medium : low).Invoke();
    };
    const std::string& device = graphicManager->currentDevice;
    if (device == "Android") fire(OnHighGraphicsAndroid, OnMediumGraphicsAndroid, OnLowGraphicsAndroid);
    if (device == "iOS") fire(OnHighGraphicsIOS, OnMediumGraphicsIOS, OnLowGraphicsIOS);
    if (device == "PC") fire(OnHighGraphicsPC, OnMediumGraphicsPC, OnLowGraphicsPC);
}

void EventInteractionGroup::Describe(Type<EventInteractionGroup>& type) {
    using T = EventInteractionGroup;
    type.Field("mainInteractable", &T::mainInteractable)
        .Field("requiredOpenInteractables", &T::requiredOpenInteractables);
    type.Operation("ForceOpen", &T::ForceOpen).Operation("ForceClose", &T::ForceClose);
}

// An empty group subscribes to nothing, so Follow, whose first test would hold for no members, is
// not called for it.
void EventInteractionGroup::OnCreate() {
    for (const Ref<Interactable>& member : requiredOpenInteractables) {
        member->OnOpen.Add(this, &EventInteractionGroup::Follow);
        member->OnClose.Add(this, &EventInteractionGroup::Follow);
    }
}

void EventInteractionGroup::ForceOpen() { mainInteractable->ForceOpen(); }

void EventInteractionGroup::ForceClose() { mainInteractable->ForceClose(); }

// A mixed group leaves the main interactable as it is. With two members, the first opening does
// nothing, the second opens the main one, one closing again does nothing and the last closing
// shuts it.
void EventInteractionGroup::Follow() {
    const auto isOpen = [](const Ref<Interactable>& member) { return member->IsOpened(); };
    if (std::ranges::all_of(requiredOpenInteractables, isOpen)) {
        ForceOpen();
    } else if (std::ranges::none_of(requiredOpenInteractables, isOpen)) {
        ForceClose();
    }
}

void CheckSittingPlayerEvent::Describe(Type<CheckSittingPlayerEvent>& type) {
    using T = CheckSittingPlayerEvent;
    type.Field("onStandPlayer", &T::onStandPlayer).Field("invoked", &T::invoked);
    type.Operation("StartEvent", &T::StartEvent).Operation("SetInvoked", &T::SetInvoked);
}

void CheckSittingPlayerEvent::OnStart() { fP_Body = Find<FP_Body>(true); }

// `invoked` is set before the list runs, so a SetInvoked(false) made by the list itself is kept
// and re-arms the event. A refusal because the player crouches does not use it up.
void CheckSittingPlayerEvent::StartEvent() {
    if (invoked || fP_Body->IsCrouching()) return;
    invoked = true;
    onStandPlayer.Invoke();
}

void Event_TriggerCheckRequiredItems::Describe(Type<Event_TriggerCheckRequiredItems>& type) {
    using T = Event_TriggerCheckRequiredItems;
    type.Field("onceInvoke", &T::onceInvoke)
        .Field("targetTag", &T::targetTag)
        .Field("requiredItems", &T::requiredItems);
    type.Field("requiredItemsCollected", &T::requiredItemsCollected).Field("invoked", &T::invoked);
}

void Event_TriggerCheckRequiredItems::OnStart() { _scriptInventory = Find<Inventory>(true); }

void Event_TriggerCheckRequiredItems::OnTriggerStay(Collider& other) {
    if (invoked || !other.Owner().HasTag(targetTag)) return;
    // An entry with an empty id counts as carried, so an unfilled slot does not block the list;
    // with no entries at all the test passes too.
    const auto isCarried = [this](const ItemId& item) {
        return item.Id.empty() || _scriptInventory->HasItemWithID(item.Id);
    };
    if (!std::ranges::all_of(requiredItems, isCarried)) return;
    requiredItemsCollected.Invoke();
    // Without `onceInvoke` this stays false, and the list fires again at every further stay
    // callback that passes the tests.
    invoked = onceInvoke;
}

}  // namespace tiptoe
