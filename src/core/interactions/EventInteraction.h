#pragma once

#include "core/interactions/InteractionCompanion.h"
#include "engine/scene/EventList.h"

namespace tiptoe {

/// Passes the opening and closing of its object on to event lists. The end lists need an `AnimationInteraction`.
class InteractionRelay : public InteractionCompanion {
public:
    static void Describe(Type<InteractionRelay>& type);

    void OnEnable() override;
    void OnDisable() override;

    EventList onOpenBeginEvent, onOpenEndEvent, onCloseBeginEvent, onCloseEndEvent;

protected:
    virtual bool Relays(bool byNpc) const = 0;
};

/// Relays every change, and also unlocking and a try that finds it locked.
class EventInteraction : public InteractionRelay {
public:
    static void Describe(Type<EventInteraction>& type);

    void OnEnable() override;

    EventList onLockedEvent, onUnlockEvent;

protected:
    bool Relays(bool) const override { return true; }
};

/// Relays what characters do.
class EventInteractionNpc : public InteractionRelay {
public:
    static void Describe(Type<EventInteractionNpc>& type);

protected:
    bool Relays(bool byNpc) const override { return byNpc; }
};

/// Relays what the player and props do. Enabled while the last change was a character's, it relays nothing.
class EventInteractionPlayer : public InteractionRelay {
public:
    static void Describe(Type<EventInteractionPlayer>& type);

    void OnEnable() override;

protected:
    bool Relays(bool byNpc) const override { return !byNpc; }
};

}  // namespace tiptoe
