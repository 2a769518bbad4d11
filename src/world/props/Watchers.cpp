#include "world/props/Watchers.h"

#include "characters/dad/Dad.h"
#include "characters/mom/Mom.h"
#include "core/interactions/Interactable.h"

namespace tiptoe {
namespace {

constexpr float kRecorderDelay = 2, kTrunkDistance = 4;

}  // namespace

void WatchedInteractable::Describe(Type<WatchedInteractable>& type) {
    using T = WatchedInteractable;
    type.Field("isMom", &T::isMom)
        .Field("distanceToDetect", &T::distanceToDetect)
        .Operation("DetectPlayer", &T::DetectPlayer);
}

void WatchedInteractable::OnCreate() { interactable = Owner().Require<Interactable>(); }

void WatchedInteractable::OnEnable() {
    interactable->OnOpen.Add(this, &WatchedInteractable::OnToggled);
    interactable->OnClose.Add(this, &WatchedInteractable::OnToggled);
}

void WatchedInteractable::OnDisable() {
    if (interactable) interactable->Unsubscribe(*this);
}

void WatchedInteractable::DetectPlayer() {
    Parent* parent = isMom ? static_cast<Parent*>(Mom::Instance()) : Dad::Instance();
    if (parent && !interactable->_isInteractByNpc && Notices(*parent)) parent->ForceDetectPlayer();
}

bool WatchedInteractable::Notices(const Parent& parent) const {
    const bool isInRoom = parent.currentPlace == interactable->_namePlaceInteract ||
                          parent.currentPlace == interactable->_nameSecondPlaceInteract;
    return IsNear(parent, distanceToDetect) || (IsInView() && isInRoom);
}

bool WatchedInteractable::IsNear(const Parent& parent, float limit) const {
    return Distance(Owner().Position(), parent.transform->Position()) < limit;
}

bool WatchedInteractable::IsInView() const {
    return isMom ? interactable->_cameIntoTriggerViewMom : interactable->_cameIntoTriggerView;
}

bool DetectActiveInteractable::Notices(const Parent& parent) const {
    return !parent.ignoreNoises && WatchedInteractable::Notices(parent);
}

void DetectActiveDoorStoreroom::Describe(Type<DetectActiveDoorStoreroom>& type) {
    using T = DetectActiveDoorStoreroom;
    type.Base<WatchedInteractable>();
    type.Field("isCheckRecorder", &T::isCheckRecorder).Operation("ToggleCheckRecorder", &T::ToggleCheckRecorder);
}

void DetectActiveDoorStoreroom::LogicDetectDellayPlayer() {
    isCheckRecorder ? CallLater("DetectPlayer", kRecorderDelay) : DetectPlayer();
}

bool DetectActiveInteractableTrunk::Notices(const Parent& parent) const {
    return IsNear(parent, kTrunkDistance) && IsInView();
}

}  // namespace tiptoe
