/*
 * Takes the neighbour between marks chosen by index, with shared helpers to walk to a mark, stop
 * there and turn as it directs. Fishing puts him on his spot, announces the start and then
 * switches his updates off. The run home matches its speed to the player's in every update and
 * gives way to the house state at the door.
 */
#include "characters/others/FishmanStates.h"

#include "engine/animation/Animator.h"
#include "engine/physics/CharacterController.h"
#include "world/events/EventMaganger.h"

namespace tiptoe {

namespace {

// Indices into wayPoints, so the order of the marks matters and there must be at least four.
constexpr int kFishingSpot = 0, kHidingPoint = 2, kHouseDoor = 3;
constexpr float kStroll = 1, kTurnSpeed = 5;

}  // namespace

void FishmanState::WalkTo(int mark) {
    fishman->SetNewDestination(fishman->wayPoints[mark]->Position());
    fishman->anim->SetBool("isMovement", true);
    fishman->StartAgent();
}

bool FishmanState::StopAt(int mark) {
    const bool isThere = fishman->DistanceTo(*fishman->wayPoints[mark]) < Walker::kArrivedWithin;
    if (isThere) fishman->StopAgent();
    return isThere;
}

void FishmanState::Face(int mark) {
    fishman->StartBodyLookAtPoint(*fishman->wayPoints[mark]->lookAtTransform, kTurnSpeed);
}

void FishmanFishingState::OnEnter() {
    Log::Info("Fishing Enter");
    fishman->currentSpeedAgent = kStroll;
    fishman->StopAgent();
    fishman->TeleportTo(fishman->wayPoints[kFishingSpot]->Owner());
    fishman->StartStateCoroutine(CastLine());
}

Sequence FishmanFishingState::CastLine() {
    co_await Seconds(0.2f);
    Face(kFishingSpot);
    // The body turns in Fishman::OnUpdate, which halts when isPlayerEscape is cleared below, so
    // the turn gets its second first.
    co_await Seconds(1);
    fishman->anim->SetBool("isMovement", false);
    fishman->eventManager->StartEvents("StartFishing");
    fishman->isGameStarted = true;
    // Comes last because it halts his updates. With isGameStarted set, he can run home once they
    // resume.
    fishman->isPlayerEscape = false;
}

void FishmanFishingState::OnExit() { Log::Info("Fishing Exit"); }

void FishmanHideState::OnEnter() {
    Log::Info("Hide Enter");
    fishman->currentSpeedAgent = 2;
    WalkTo(kHidingPoint);
}

void FishmanHideState::OnUpdate() { StopAt(kHidingPoint); }

void FishmanHideState::OnExit() { Log::Info("Hide Exit"); }

void FishmanRunawayState::OnEnter() {
    Log::Info("Runaway Enter");
    fishman->eventManager->StartEvents("StopFishing");
    fishman->SetPace(kStroll, 10);
    WalkTo(kHouseDoor);
}

void FishmanRunawayState::OnUpdate() {
    fishman->currentSpeedAgent = TargetSpeed();
    if (StopAt(kHouseDoor)) fishman->NextState(std::make_shared<FishmanHouseState>());
}

float FishmanRunawayState::TargetSpeed() const {
    constexpr float kNearHouse = 105, kNearHim = 100, kClose = 70, kFlying = 10;
    // He strolls while the player is far from both him and the house. Nearer, a player moving at
    // 12 gives 1 + 24 = 25, whatever the gap; one moving at 6 gives 1 + 3 = 4 within 70 of him,
    // and a stroll beyond that.
    if (fishman->distancePlayerToHouse >= kNearHouse && fishman->distanceToPlayer >= kNearHim) return kStroll;
    const float playerSpeed = Length(fishman->characterController->Velocity());
    if (playerSpeed > kFlying) return kStroll + 2 * playerSpeed;
    return fishman->distanceToPlayer > kClose ? kStroll : kStroll + playerSpeed / 2;
}

void FishmanRunawayState::OnExit() { Log::Info("Runaway Exit"); }

void FishmanHouseState::OnEnter() {
    Log::Info("House Enter");
    fishman->anim->SetBool("isMovement", false);
    fishman->anim->SetTrigger("Idle");
    fishman->SetPace(kStroll, 1);
    fishman->StartStateCoroutine(TurnRound());
    fishman->StopAgent();
}

Sequence FishmanHouseState::TurnRound() {
    // The wait puts the turn after the StopAgent call that ends OnEnter.
    co_await Seconds(0.1f);
    Face(kHouseDoor);
}

void FishmanHouseState::OnExit() { Log::Info("House Exit"); }

}  // namespace tiptoe
