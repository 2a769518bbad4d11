/*
 * Turns what happens around the mother into her next state. Noises, the bell, smoke and the gate
 * reach her through methods, which weigh them against flags for what she is already doing and then
 * change state or hand over to Parent. LogicRoutine adds an urge of her own, the watering of the
 * flowers. The same flags are written by her states, so a flag left standing there closes the
 * matching paths here.
 */
#include "characters/mom/Mom.h"

#include "characters/dad/Dad.h"
#include "characters/framework/AI_Vision.h"
#include "characters/mom/MomOwnStates.h"
#include "characters/mom/MomRoutine.h"
#include "characters/mom/MomStates.h"
#include "core/interactions/Interactable.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Find.h"
#include "world/chores/Mess.h"
#include "world/cutscenes/Animation_Controller.h"
#include "world/props/Noisemakers.h"
#include "world/props/SteamController.h"

namespace tiptoe {
namespace {

constexpr float kWateringDesirePerSecond = 0.03f, kSmokyAbove = 0.3f;

}  // namespace

void Mom::Describe(Type<Mom>& type) {
    using T = Mom;
    DescribeOwnNames(type, "Mom");
    // Members inherited under general names get names of her own for content: phraseGroup is
    // momPhraseGroup, and desire is desireToGoWatering.
    type.Field("momPhraseGroup", &T::phraseGroup)
        .Field("desireToGoWatering", &T::desire)
        .Field("steamController", &T::steamController);
    type.Field("valveWater", &T::valveWater)
        .Field("radio", &T::radio)
        .Field("washer", &T::washer)
        .Field("curtain", &T::curtain);
    type.Field("movementPlayerInDarkThreshold", &T::movementPlayerInDarkThreshold)
        .Field("countBellChecked", &T::countBellChecked);
    type.Field("countGarbage", &T::countGarbage).Field("countDirt", &T::countDirt);
    type.Field("isPlayerBehindWindow", &T::isPlayerBehindWindow).Field("isPlayerOnStreet", &T::isPlayerOnStreet);
    type.Field("isWateringState", &T::isWateringState).Field("isNeedWaitBeforeWatering", &T::isNeedWaitBeforeWatering);
    type.Field("isNeedCheckBellNoise", &T::isNeedCheckBellNoise).Field("isNeedOpenWindow", &T::isNeedOpenWindow);
    type.Field("isNeedWatchGate", &T::isNeedWatchGate)
        .Field("isToiletClean", &T::isToiletClean)
        .Field("isThereMop", &T::isThereMop);

    type.Operation("Reeset", &T::Reset)
        .Operation("IsScared", &T::IsScared)
        .Operation("MadeBellNoise", &T::MadeBellNoise)
        .Operation("HearLoudMusic", &T::HearLoudMusic);
    type.Operation("CheckSmokeInKitchen", &T::CheckSmokeInKitchen).Operation("StartMoveToGate", &T::StartMoveToGate);
    type.Operation("SetPlayerOnStreet", [](T& self, bool on) { self.isPlayerOnStreet = on; });
    type.Operation("SetToiletClean", [](T& self, bool on) { self.isToiletClean = on; });
    type.Operation("SetThereMop", [](T& self, bool on) { self.isThereMop = on; });
    type.Operation("SetisPlayerTeachesLessons", [](T& self, bool on) { self.isPlayerTeachesLessons = on; });
    type.Operation("SetisPlayerBehindWindow", [](T& self, bool on) { self.isPlayerBehindWindow = on; });
}

void Mom::OnCreate() {
    ParentOf::OnCreate();
    // A second Mom stops here, so that only the one given by Instance listens to the chores and
    // the loud noises.
    if (Instance() != this) return;
    // The chores count themselves off to her, piece by piece.
    Garbage::OnRemoved().Add(this, [this] { --countGarbage; });
    Dirt::OnDeleted().Add(this, [this] { --countDirt; });
    LoudNoises().Add(this, &Mom::MadeBigNoise);
}

std::shared_ptr<State> Mom::MakeState(Role role) {
    // The role picks a type by its place in this list, so the order must follow Role, and a new
    // role needs its state at the same place.
    return MakeNth<MomIdleState, MomResetState, MomHearLittleNoiseState, MomMoveToBigNoiseState, MomLastPosPlayerState,
                   MomSeekState, MomChaseState, MomCatchState, MomCheckState, MomCheckPlayerState,
                   MomMissingPlayerState, MomGoesToPunishState, MomWatchOnPlayerState, MomLockedUpState,
                   MomDoorEndingState, MomRoofEndingState>(role);
}

void Mom::StartGame() {
    // Her own flags and counts are set before Parent::StartGame, so that whatever it starts finds
    // them fresh.
    isToiletClean = isPlayerOnStreet = false;
    isThereMop = true;
    countBellChecked = 0;
    countGarbage = kAllGarbage;
    countDirt = kAllDirt;
    vision->SetEnabled(true);
    Parent::StartGame();
}

void Mom::Reset() {
    // The exchange clears the flag and at the same time tells ForgetDesire whether a watering was
    // broken off.
    ForgetDesire(std::exchange(isWateringState, false));
    isPlayerOnStreet = isPlayerBehindWindow = isNeedWatchGate = isNeedCheckBellNoise = false;
    isNeedWaitBeforeWatering = headLookAt->isLookAtEnable = headLookAt->isLookAtPlayer = true;
    Parent::Reset();
    // isNeedOpenWindow is left out of the flags cleared above because it is read here: a reset
    // that interrupts the airing of the kitchen finishes it at once, and AirKitchen then clears
    // the flag.
    if (!IsKitchenSmoky() && !isNeedOpenWindow) return;
    // Tested again, since isNeedOpenWindow alone can lead here without a steamController.
    if (steamController) steamController->countSmoke = 0;
    ExpectWindowOpen();
    curtainWindowDoor->NpcOpen();
    AirKitchen();
}

void Mom::LogicRoutine() {
    LogicMovement();
    // Called before the checks for other business, so these hold back her setting out and not this
    // call.
    if (!GrowDesire(kWateringDesirePerSecond)) return;
    if (isWateringState || isLockedInStoreroom || isNeedCheckBellNoise || isNeedOpenWindow || isPlayerCatched) return;
    if (isNeedWaitBeforeWatering) Say("Need water flowers");
    NextState(std::make_shared<MomWaterFlowersState>());
}

void Mom::MadeBigNoise(std::string_view namePlace) {
    // The order of these tests matters. Noise is first ignored altogether where it must be, then
    // taken as detection if she is already on to the player, then as a second noise if she is
    // checking one; only what is left sends her out afresh.
    if (ignoreNoises || isPractice || isLockedInStoreroom || !isGameStarted) return;
    if (isPlayerHasBeenDetected || isNeedPlayerPunishe || isCheckingEvidence) return ForceDetectPlayer();
    if (isNeedCheckBigNoise) return RunAfterSecondNoise();
    // The second argument is false for these four places and true for others: "Yard" gives false,
    // "Kitchen" would give true.
    SetOutForBigNoise(
        namePlace, namePlace != "Mainroom" && namePlace != "Radio" && namePlace != "Yard Left" && namePlace != "Yard");
}

void Mom::HearLoudMusic(std::string_view namePlace) {
    const auto isFree = [](const Mom& mom) {
        return mom.isAtHome && !mom.isNeedCheckBellNoise && !mom.isNeedCheckWindow && !mom.isWateringState &&
               !mom.isNeedOpenWindow;
    };
    const auto isDadFree = [](const Dad& dad) {
        return !dad.isNeedCheckPhone && !dad.isNeedCheckWindow && !dad.isPissingState;
    };
    Dad* dad = Dad::Instance();
    // Without a father she takes the noise alone, and the tests for sleep and for the children are
    // skipped.
    if (!dad) return MadeBigNoise(namePlace);
    // currentWaypoint is tested by itself first, so that an empty one cannot match an empty entry
    // for kChildren.
    if (dad->isDadSleep || (currentWaypoint && currentWaypoint == wayPoints[kChildren])) return;
    Parent* hears = nullptr;
    if (isNeedCheckBigNoise) {
        hears = this;
    } else if (dad->isNeedCheckBigNoise) {
        hears = dad;
    } else if (isFree(*this) != isDadFree(*dad)) {
        // Reached when exactly one of them is free. If she is watering and he is idle, false !=
        // true holds and he is picked; both free or both busy goes on to the draw.
        hears = isFree(*this) ? static_cast<Parent*>(this) : dad;
    } else {
        hears = Random::Range(0, 2) == 0 ? static_cast<Parent*>(dad) : this;
    }
    // The chosen parent may still ignore the noise, as its own MadeBigNoise decides.
    hears->MadeBigNoise(namePlace);
}

void Mom::MadeBellNoise() {
    if (isLockedInStoreroom || isNeedPlayerPunishe || isCheckingEvidence || isNeedOpenWindow) return;
    // A bell heard while she is away from home counts as detection, not as a call to the door.
    if (!isAtHome) return ForceDetectPlayer();
    // A ring during an unfinished bell check changes nothing. If the player is detected, the
    // exchange is not reached and the flag stays as it was.
    if (isPlayerDetected || std::exchange(isNeedCheckBellNoise, true)) return;
    // With the limit at 17, a count of 17 still sends her to the door and 18 is the first that
    // does not.
    const bool hasHadEnough = countBellChecked > kMostBellChecks;
    if (isNeedCheckBigNoise) {
        // The check of the noise goes on; the bell only changes lastWaypoint.
        if (!hasHadEnough) lastWaypoint = wayPoints[kFrontDoor];
    } else if (hasHadEnough) {
        Say("Check Bell Never");
    } else {
        // One step keeps the old place in lastWaypoint and makes the front door current. Setting
        // currentWaypoint first would lose the old place.
        lastWaypoint = std::exchange(currentWaypoint, wayPoints[kFrontDoor]);
        NextState(std::make_shared<MomReactionOnBellState>());
    }
}

void Mom::CheckEvidencePlaceName(std::string_view namePlace) {
    // All three must hold: the radio is on, its noise is what she last went to check, and the
    // place is the storeroom. Any other place goes to Parent.
    const bool isLuredByRadio =
        radio && radio->IsOpened() && currentBigNoisePlace == "Radio" && namePlace == "Storeroom";
    if (!isLuredByRadio) Parent::CheckEvidencePlaceName(namePlace);
}

// Without a steamController the kitchen counts as clear.
bool Mom::IsKitchenSmoky() const { return steamController && steamController->countSmoke > kSmokyAbove; }

void Mom::CheckSmokeInKitchen() {
    if (!isNeedOpenWindow && IsKitchenSmoky() && !windowDoor->IsOpened())
        NextState(std::make_shared<MomOpenWindowState>());
}

void Mom::ExpectWindowOpen() {
    curtainWindowDoor->defaultState = windowDoor->defaultState = Interactable::interactionState::Open;
}

// By force, because the window is locked to the child.
void Mom::AirKitchen() {
    windowDoor->NpcForceOpen();
    windowDoor->_invertHaveEvidence = true;
    // While set, this flag keeps her from watering and from answering the bell, so it is cleared
    // once the window is open.
    isNeedOpenWindow = false;
}

void Mom::StartMoveToGate() {
    if (isPractice) return;
    // The music starts even if she is locked in or has detected the player already; just her run
    // to the gate depends on that.
    musicManager->StartChaseMusic();
    if (isLockedInStoreroom || isPlayerDetected) return;
    // Makes DetectsAtOnce true, and turns a later big noise into detection at once.
    isPlayerHasBeenDetected = true;
    NextState(std::make_shared<MomMoveToGateState>());
}

// The father and her own knocking may both set her free; only the first sends her on.
void Mom::LeaveStoreroom() {
    if (!isLockedInStoreroom) return;
    lastPlaceSawPlayer = "LockedInStoreroom";
    // Needs a father in the scene, since the gate is reached through him.
    if (Dad::Instance()->gate->isClosed) return GoToRandomWayPointSeek();
    NextState(std::make_shared<MomMoveToGateState>());
}

void Mom::IsScared() {
    // Besides marking practice, this makes MadeBigNoise and StartMoveToGate return early, so
    // neither draws her away from her refuge.
    isPractice = true;
    NextState(std::make_shared<MomAvoidEnemyState>());
}

std::shared_ptr<State> WayPointMom::MakeState(WaypointState kind) {
    // The types stand in the order of WaypointState: Smoke, with the value 1, gives
    // MomOpenWindowState. An entry added to one list must be added to the other at the same place.
    return MakeNth<MomCookState, MomOpenWindowState, MomCheckBellState, MomCheckState, MomSeekState, MomWindowState,
                   MomCheckClosetState, MomWatchGateState, MomWaterFlowersState, MomWatchOnPlayerState,
                   MomCheckOtherState, MomChildrenState, MomCheckPlayerState>(kind);
}

}  // namespace tiptoe
