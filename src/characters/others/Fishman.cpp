/*
 * Runs the neighbour while isPlayerEscape is set. The physics step measures the distances and
 * eases his movement; the frame update runs his state, turns his body and decides when he must run
 * home. His fishing state clears isPlayerEscape, which halts both steps until ToggleIsPlayerEscape
 * sets it again.
 */
#include "characters/others/Fishman.h"

#include "characters/others/FishmanStates.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/CharacterController.h"
#include "world/events/EventMaganger.h"

namespace tiptoe {

void Fishman::Describe(Type<Fishman>& type) {
    using T = Fishman;
    type.Base<Walker>().Field("agentFishman", &T::agent).Field("animFishman", &T::anim);
    type.Field("targetPlayer", &T::targetPlayer).Field("transformFishman", &T::transformFishman);
    type.Field("transformHouse", &T::transformHouse).Field("distanceToPlayer", &T::distanceToPlayer);
    type.Field("isGameStarted", &T::isGameStarted).Field("isPlayerEscape", &T::isPlayerEscape);
    type.Operation("ToggleIsPlayerEscape", &T::ToggleIsPlayerEscape);
}

Fishman* Fishman::Instance() { return instance.Get(); }

void Fishman::OnCreate() {
    instance.Claim(*this);
    Walker::OnCreate();
    eventManager = Owner().Get<EventMaganger>();
    characterController = targetPlayer->Get<CharacterController>();
    TakeWayPoints<WayPointFishman>();
    stateMachine.Initialize(std::make_shared<FishmanIdleState>());
}

void Fishman::OnPhysicsStep() {
    if (!isPlayerEscape) return;
    distanceToPlayer = Distance(transformFishman->Position(), targetPlayer->Position());
    distancePlayerToHouse = Distance(transformHouse->Position(), targetPlayer->Position());
    EaseMovement();
    // Comes after EaseMovement, so a stopped agent shows no walking whatever speed was eased in.
    if (agent->IsStopped()) anim->SetFloat("MovementSpeed", 0);
}

void Fishman::OnUpdate() {
    constexpr float kNearHouse = 112, kNearHim = 80;
    if (!isPlayerEscape) return;
    stateMachine.Update();
    LogicBodyLookAtPoint();
    // Either distance is enough: a player 100 from the house sets him off even from 200 away. The
    // flag set below is never lowered here, so the run begins only once.
    if (isGameStarted && !isNeedHideInHouse && (distancePlayerToHouse < kNearHouse || distanceToPlayer < kNearHim)) {
        NextState(std::make_shared<FishmanRunawayState>());
        isNeedHideInHouse = true;
    }
}

}  // namespace tiptoe
