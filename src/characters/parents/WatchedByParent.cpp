#include "characters/parents/WatchedByParent.h"

#include "characters/dad/Dad.h"
#include "characters/mom/Mom.h"
#include "core/interactions/Interactable.h"

namespace tiptoe {
namespace {

constexpr float kRecorderDelay = 2, kTrunkDistance = 4;

}  // namespace

void WatchedByParent::DetectPlayer() {
    Parent* parent = isMom ? static_cast<Parent*>(Mom::Instance()) : Dad::Instance();
    if (parent && !interactable->_isInteractByNpc && Notices(*parent)) parent->ForceDetectPlayer();
}

bool WatchedByParent::Notices(const Parent& parent) const {
    const bool isInRoom = parent.currentPlace == interactable->_namePlaceInteract ||
                          parent.currentPlace == interactable->_nameSecondPlaceInteract;
    return IsNear(parent, distanceToDetect) || (IsInView() && isInRoom);
}

bool WatchedByParent::IsNear(const Parent& parent, float limit) const {
    return Distance(Owner().Position(), parent.transform->Position()) < limit;
}

bool DetectActiveInteractable::Notices(const Parent& parent) const {
    return !parent.ignoreNoises && WatchedByParent::Notices(parent);
}

void DetectActiveDoorStoreroom::Describe(Type<DetectActiveDoorStoreroom>& type) {
    using T = DetectActiveDoorStoreroom;
    type.Base<WatchedByParent>();
    type.Field("isCheckRecorder", &T::isCheckRecorder).Operation("ToggleCheckRecorder", &T::ToggleCheckRecorder);
}

void DetectActiveDoorStoreroom::LogicDetectDellayPlayer() {
    isCheckRecorder ? CallLater("DetectPlayer", kRecorderDelay) : DetectPlayer();
}

bool DetectActiveInteractableTrunk::Notices(const Parent& parent) const {
    return IsNear(parent, kTrunkDistance) && IsInView();
}

}  // namespace tiptoe
