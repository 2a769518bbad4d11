/*
 * Forwards what happens to an interactable to event lists. OnEnable subscribes one handler per
 * list, and each handler asks Relays whether a change by a character, or by anyone else, counts;
 * the derived classes differ mainly in that answer. The end lists follow the AnimationInteraction
 * on the same object, if there is one.
 */
#include "core/interactions/EventInteraction.h"

#include "core/interactions/AnimationInteraction.h"

namespace tiptoe {

void InteractionRelay::Describe(Type<InteractionRelay>& type) {
    using T = InteractionRelay;
    type.Field("onOpenBeginEvent", &T::onOpenBeginEvent).Field("onOpenEndEvent", &T::onOpenEndEvent);
    type.Field("onCloseBeginEvent", &T::onCloseBeginEvent).Field("onCloseEndEvent", &T::onCloseEndEvent);
}

void InteractionRelay::OnEnable() {
    const auto relay = [this](Event<>& source, const EventList& list) {
        // The list is captured by reference, so it must be a member and not a temporary. Who acted
        // is read when the event is raised, which for the end lists is when the clip ends.
        source.Add(this, [this, &list] {
            if (Relays(_targetInteraction->_isInteractByNpc)) list.Invoke();
        });
    };
    relay(_targetInteraction->OnOpen, onOpenBeginEvent);
    relay(_targetInteraction->OnClose, onCloseBeginEvent);
    if (auto* animation = Owner().Get<AnimationInteraction>()) {
        relay(animation->OnOpenEnd, onOpenEndEvent);
        relay(animation->OnCloseEnd, onCloseEndEvent);
    }
}

void InteractionRelay::OnDisable() {
    InteractionCompanion::OnDisable();
    // OnEnable adds these handlers anew each time; any left behind would invoke the end lists
    // twice after re-enabling.
    if (auto* animation = Owner().Get<AnimationInteraction>()) {
        animation->OnOpenEnd.RemoveAll(this);
        animation->OnCloseEnd.RemoveAll(this);
    }
}

void EventInteraction::Describe(Type<EventInteraction>& type) {
    type.Base<InteractionRelay>();
    type.Field("onLockedEvent", &EventInteraction::onLockedEvent)
        .Field("onUnlockEvent", &EventInteraction::onUnlockEvent);
}

void EventInteraction::OnEnable() {
    _targetInteraction->OnInteract.Add(this, [this] {
        if (_targetInteraction->IsLocked()) onLockedEvent.Invoke();
    });
    _targetInteraction->OnUnlock.Add(this, [this] { onUnlockEvent.Invoke(); });
    InteractionRelay::OnEnable();
}

void EventInteractionNpc::Describe(Type<EventInteractionNpc>& type) { type.Base<InteractionRelay>(); }

void EventInteractionPlayer::Describe(Type<EventInteractionPlayer>& type) { type.Base<InteractionRelay>(); }

void EventInteractionPlayer::OnEnable() {
    // Checked only here, so a skipped subscription stays skipped until the next enabling.
    if (!_targetInteraction->_isInteractByNpc) InteractionRelay::OnEnable();
}

}  // namespace tiptoe
