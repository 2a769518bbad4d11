/*
 * Turns worked interactables, big noises and footsteps into calls on the parents. An emitter
 * listens to its interactable's events between OnEnable and OnDisable, and its subclass decides
 * who is told. What an NPC opens or shuts makes no little noise here. MadeLittleNoisePlace weighs
 * room and distance itself and then forces the noise on the parent.
 */
#include "characters/parents/NoiseEmitters.h"

#include "characters/dad/Dad.h"
#include "characters/mom/Mom.h"
#include "core/interactions/AnimationInteraction.h"
#include "core/interactions/Interactable.h"
#include "core/player/FP_Body.h"

namespace tiptoe {

void TellParentsOfLittleNoise() {
    if (Dad* dad = Dad::Instance()) dad->MadeLittleNoise();
    if (Mom* mom = Mom::Instance()) mom->MadeLittleNoise();
}

void LittleNoiseEmitter::Describe(Type<LittleNoiseEmitter>& type) {
    using T = LittleNoiseEmitter;
    type.Field("subscribeToOpeningStart", &T::subscribeToOpeningStart)
        .Field("subscribeToOpeningEnd", &T::subscribeToOpeningEnd);
    type.Field("subscribeToClosingStart", &T::subscribeToClosingStart)
        .Field("subscribeToClosingEnd", &T::subscribeToClosingEnd);
    type.Operation("MadeLittleNoise", &T::MadeLittleNoise);
}

void LittleNoiseEmitter::OnEnable() {
    // A pointer to a virtual method still calls the override, so one handler serves every
    // subclass.
    const auto handler = &LittleNoiseEmitter::MadeLittleNoise;
    interactable = Owner().Require<Interactable>();
    if (subscribeToOpeningStart) interactable->OnOpen.Add(this, handler);
    if (subscribeToClosingStart) interactable->OnClose.Add(this, handler);
    AnimationInteraction* animation = Owner().Get<AnimationInteraction>();
    if (animation && subscribeToOpeningEnd) animation->OnOpenEnd.Add(this, handler);
    if (animation && subscribeToClosingEnd) animation->OnCloseEnd.Add(this, handler);
}

// Clears all four events whatever the flags say now, so a flag changed while enabled leaves no
// handler behind.
void LittleNoiseEmitter::OnDisable() {
    if (interactable) {
        interactable->OnOpen.RemoveAll(this);
        interactable->OnClose.RemoveAll(this);
    }
    if (AnimationInteraction* animation = Owner().Get<AnimationInteraction>()) {
        animation->OnOpenEnd.RemoveAll(this);
        animation->OnCloseEnd.RemoveAll(this);
    }
}

void DadMadeLittleNoise::MadeLittleNoise() {
    if (!interactable->_isInteractByNpc) TellParentsOfLittleNoise();
}

void MadeLittleNoisePlace::Describe(Type<MadeLittleNoisePlace>& type) {
    using T = MadeLittleNoisePlace;
    type.Base<LittleNoiseEmitter>().Field("madeNoiseFor", &T::madeNoiseFor).Field("consider", &T::consider);
    type.Field("distanceNoise", &T::distanceNoise).Field("delayDoubleNoise", &T::delayDoubleNoise);
    // MadeLittleNoise schedules the repeat by this name, so the two strings must match.
    type.Operation("CheckCondition", &T::CheckCondition);
}

void MadeLittleNoisePlace::MadeLittleNoise() {
    CheckCondition();
    // The repeat tests afresh, so a parent who was too far off at first may hear it after the
    // delay. A delay of 0 means no repeat.
    if (delayDoubleNoise > 0 && !interactable->_isInteractByNpc) CallLater("CheckCondition", delayDoubleNoise);
}

void MadeLittleNoisePlace::CheckCondition() {
    if (interactable->_isInteractByNpc) return;
    // Each test shuts out only the other parent's setting, so Both passes the two of them.
    if (madeNoiseFor != MadeNoiseFor::Dad) MadeNoiseAt(Mom::Instance());
    if (madeNoiseFor != MadeNoiseFor::Mom) MadeNoiseAt(Dad::Instance());
}

void MadeLittleNoisePlace::MadeNoiseAt(Parent* parent) const {
    if (!parent) return;
    const bool inRange = Distance(parent->transform->Position(), Owner().Position()) < distanceNoise;
    const bool inRoom = interactable->_namePlaceInteract == parent->currentPlace;
    // With distanceNoise 5 and a parent 6 away in the same room, Place and Either hear it, while
    // Distance and Both do not. A distanceNoise of 0 puts nobody in range, because the comparison
    // is strict.
    const bool isHeard = (inRange && inRoom) || (inRoom && consider == Consider::Place) ||
                         (inRange && consider == Consider::Distance) ||
                         ((inRange || inRoom) && consider == Consider::Either);
    if (isHeard) parent->ForceMadeLittleNoise();
}

void MadeBigNoise::Describe(Type<MadeBigNoise>& type) {
    using T = MadeBigNoise;
    type.Field("dad", &T::dad).Field("nameNoise", &T::nameNoise).Field("triggerDistance", &T::triggerDistance);
    type.Operation("StartBigNoise", &T::StartBigNoise);
}

void MadeBigNoise::StartBigNoise() {
    if (Distance(Owner().Position(), dad->Position()) <= triggerDistance) dad->MadeBigNoise(nameNoise);
}

void FP_Foots::OnStep() {
    // Crouching or standing on a rug is enough by itself to keep the step silent.
    if (!scriptFpBody->IsCrouching() && currentSurface != "Rug") TellParentsOfLittleNoise();
}

}  // namespace tiptoe
