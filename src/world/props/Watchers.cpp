/*
 * Ties a watcher to the `Interactable` on its own object: while enabled, it has both opening and
 * closing call `OnToggled`, which by default runs `DetectPlayer`.
 */
#include "world/props/Watchers.h"

#include "core/interactions/Interactable.h"

namespace tiptoe {

void WatchedInteractable::Describe(Type<WatchedInteractable>& type) {
    using T = WatchedInteractable;
    type.Field("isMom", &T::isMom)
        .Field("distanceToDetect", &T::distanceToDetect)
        .Operation("DetectPlayer", &T::DetectPlayer);
}

// Fetched at creation, so that it is there when `OnEnable` subscribes.
void WatchedInteractable::OnCreate() { interactable = Owner().Require<Interactable>(); }

void WatchedInteractable::OnEnable() {
    interactable->OnOpen.Add(this, &WatchedInteractable::OnToggled);
    interactable->OnClose.Add(this, &WatchedInteractable::OnToggled);
}

void WatchedInteractable::OnDisable() {
    if (interactable) interactable->Unsubscribe(*this);
}

bool WatchedInteractable::IsInView() const {
    // The interactable keeps a separate view flag for the mother.
    return isMom ? interactable->_cameIntoTriggerViewMom : interactable->_cameIntoTriggerView;
}

}  // namespace tiptoe
