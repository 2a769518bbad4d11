/*
 * Layers the father's own needs and interruptions over Parent: a growing toilet urge, phone
 * messages, drugged beer, an open gate, loud noises and calls for help. Events record themselves
 * in flags, then send him to a waypoint or into a new state. Those flags also rank the events, as
 * sleeping or helping Mom makes him ignore most others. StartGame arms the message timer, and each
 * notification arms it again.
 */
#include "characters/dad/Dad.h"

#include "characters/dad/DadRoutine.h"
#include "characters/dad/DadStates.h"
#include "characters/framework/AI_Vision.h"
#include "characters/mom/Mom.h"
#include "core/interactions/Interactable.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Find.h"
#include "world/cutscenes/Animation_Controller.h"

namespace tiptoe {
namespace {

// One gulp adds as much desire as five seconds of waiting: 0.1 against 0.02 a second.
constexpr float kToiletDesirePerSecond = 0.02f, kToiletDesirePerGulp = 0.1f, kReadingSeconds = 17;
constexpr int kSoonestMessage = 240, kLatestMessage = 479;

}  // namespace

void Dad::Describe(Type<Dad>& type) {
    using T = Dad;
    DescribeOwnNames(type, "Dad");
    type.Field("dadPhraseGroup", &T::phraseGroup).Field("desireToGoToilet", &T::desire).Field("animFace", &T::animFace);
    type.Field("phone", &T::phone)
        .Field("phoneInHand", &T::phoneInHand)
        .Field("smsManager", &T::smsManager)
        .Field("gate", &T::gate);
    type.Field("toiletCap", &T::toiletCap).Field("nightstand", &T::nightstand);
    type.Field("doorStoreroom", &T::doorStoreroom).Field("enterenceDoor", &T::enterenceDoor);
    type.Field("sleepTimer", &T::sleepTimer).Field("checkingPhoneTimer", &T::checkingPhoneTimer);
    type.Field("runningTriggerA", &T::runningTriggerA)
        .Field("runningTriggerB", &T::runningTriggerB)
        .Field("runningTriggerC", &T::runningTriggerC);
    type.Field("beerHaveSleepingPill", &T::beerHaveSleepingPill)
        .Field("isDrankItAll", &T::isDrankItAll)
        .Field("isDadSleep", &T::isDadSleep);
    type.Field("isPissingState", &T::isPissingState).Field("isNeedWaitBeforeToilet", &T::isNeedWaitBeforeToilet);
    type.Field("isNeedHelpMom", &T::isNeedHelpMom).Field("isNeedCloseGate", &T::isNeedCloseGate);
    type.Field("isNeedCheckPhone", &T::isNeedCheckPhone)
        .Field("isSayPhraseNeedCheckPhone", &T::isSayPhraseNeedCheckPhone);

    type.Operation("CheckPhone", &T::CheckPhone).Operation("NotificationOnPhone", &T::NotificationOnPhone);
    type.Operation("DrinkBeer", &T::DrinkBeer)
        .Operation("NightstandMove", &T::NightstandMove)
        .Operation("StartHelpMom", &T::StartHelpMom);
    type.Operation("AddSleepingPillInBeer", [](T& self) { self.beerHaveSleepingPill = true; });
    type.Operation("TogglePlayerTeachesLessons", [](T& self, bool on) { self.isPlayerTeachesLessons = on; });
    type.Operation("SetTriggerA", [](T& self, bool on) { self.runningTriggerA = on; });
    type.Operation("SetTriggerB", [](T& self, bool on) { self.runningTriggerB = on; });
    type.Operation("SetTriggerC", [](T& self, bool on) { self.runningTriggerC = on; });
}

// The state is picked by its position in the list, so the list must keep the order of Role.
std::shared_ptr<State> Dad::MakeState(Role role) {
    return MakeNth<DadIdleState, DadResetState, DadHearLittleNoiseState, DadMoveToBigNoiseState, DadLastPosPlayerState,
                   DadSeekState, DadChaseState, DadCatchState, DadCheckState, DadCheckPlayerState,
                   DadMissingPlayerState, DadGoesToPunishState, DadWatchOnPlayerState, DadLockedUpState,
                   DadDoorEndingState, DadRoofEndingState>(role);
}

void Dad::StartGame() {
    beerHaveSleepingPill = isDrankItAll = isDadSleep = false;
    SendDelayNotificationOnPhone();
    Parent::StartGame();
}

// Leaves beerHaveSleepingPill and isDrankItAll alone; StartGame clears those.
void Dad::Reset() {
    // The exchange clears the flag and still tells ForgetDesire whether he was in the middle of
    // it.
    ForgetDesire(std::exchange(isPissingState, false));
    isNeedWaitBeforeToilet = true;
    isDadSleep = isNeedCheckPhone = isSayPhraseNeedCheckPhone = isNeedCloseGate = isNeedHelpMom = false;
    runningTriggerA = runningTriggerB = runningTriggerC = false;
    Parent::Reset();
    SendSms();
    anim->SetBool("Sleep", false);
    anim->SetBool("isMovement", true);
}

void Dad::LogicRoutine() {
    const bool isFree = !isDadSleep && !isNeedHelpMom && !isNeedCheckPhone && !isPissingState && !isPlayerCatched;
    // GrowDesire stands first so that the urge keeps growing while he is busy; only the walk waits
    // until he is free.
    if (GrowDesire(kToiletDesirePerSecond) && isFree) GoToWaypoint(wayPoints[kToilet]);
    LogicMovement();
}

// An opening or open gate starts the closing state only while isNeedCloseGate is down. This method
// lowers the flag once the gate is shut, but does not raise it.
void Dad::LogicGate() {
    if (isPractice || isDadSleep || isNeedHelpMom) return;
    if (!gate->isOpening && !gate->isOpened) {
        isNeedCloseGate = false;
    } else if (!isNeedCloseGate) {
        NextState(std::make_shared<DadCloseGateState>());
    }
}

// The order ranks the responses: a player already detected comes first, a second noise during a
// check makes him run, and only a first noise sends him out afresh.
void Dad::MadeBigNoise(std::string_view namePlace) {
    if (isPractice || isDadSleep || isNeedHelpMom || isLockedInStoreroom || !isGameStarted) return;
    if (isPlayerHasBeenDetected) return ForceDetectPlayer();
    if (isNeedCheckBigNoise) return RunAfterSecondNoise();
    SetOutForBigNoise(namePlace, namePlace != "Mainroom");
}

void Dad::CheckEvidencePlaceName(std::string_view namePlace) {
    if (!isDadSleep && !isNeedHelpMom) Parent::CheckEvidencePlaceName(namePlace);
}

void Dad::CheckTeachesLessons() {
    if (!isPractice) Parent::CheckTeachesLessons();
}

void Dad::NotificationOnPhone() {
    CheckPhone();
    SendDelayNotificationOnPhone();
}

void Dad::SendDelayNotificationOnPhone() {
    // Dropping the pending call first keeps a restart from leaving two message chains running.
    CancelCall("NotificationOnPhone");
    // Both bounds are integers, so the delay is a whole number of seconds.
    CallLater("NotificationOnPhone", static_cast<float>(Random::Range(kSoonestMessage, kLatestMessage + 1)));
}

void Dad::SendSms() const {
    if (smsManager) smsManager->SendDadSms();
}

// The timer and the flag are set even when he cannot go now, so the message stays noted. While he
// is after the player, asleep, on the toilet or locked in, nothing more happens.
void Dad::CheckPhone() {
    if (phone->Owner().IsActive()) phone->Interact();
    checkingPhoneTimer = kReadingSeconds;
    isNeedCheckPhone = true;
    const bool isAfterPlayer =
        isSeekingPlayer || isPlayerDetected || isPlayerNoticed || isNeedGetToLastPosPlayer || isPlayerCatched;
    if (isAfterPlayer || isDadSleep || isPissingState || isLockedInStoreroom) return;
    // A noise to check or a punishment keeps him from setting off, yet the phone still becomes his
    // last waypoint.
    if (!isNeedCheckBigNoise && !isNeedPlayerPunishe) GoToWaypoint(wayPoints[kPhone]);
    lastWaypoint = wayPoints[kPhone];
}

// Plain beer only adds to the urge. With the pill in it, the sleep flag goes up before the state
// changes, and from then on LogicRoutine, LogicGate and MadeBigNoise hold back.
void Dad::DrinkBeer() {
    desire += kToiletDesirePerGulp;
    if (!beerHaveSleepingPill) return;
    isDadSleep = isDrankItAll = true;
    StartEvents("Drank It All");
    anim->SetBool("Sleep", true);
    NextState(std::make_shared<DadSleepState>());
}

// The nightstand is optional; the storeroom door is opened either way.
void Dad::NightstandMove() {
    if (isNeedHelpMom) return;
    if (nightstand) nightstand->NpcForceClose();
    doorStoreroom->NpcForceOpen();
}

void Dad::StartHelpMom() {
    // The exchange comes last so that the flag rises only if he is awake and not locked in. A
    // repeated call finds it raised and does not restart the state.
    if (!isDadSleep && !isLockedInStoreroom && !std::exchange(isNeedHelpMom, true))
        NextState(std::make_shared<DadHelpState>());
}

// Here too the position counts, this time following WaypointState; several states appear in both
// lists at different places.
std::shared_ptr<State> WayPointDad::MakeState(WaypointState kind) {
    return MakeNth<DadWatchTVState, DadCloseGateState, DadPhoneState, DadCheckState, DadSeekState, DadWindow,
                   DadCheckClosetState, DadToiletState, DadWashHandState, DadCheckPlayerState, DadWatchOnPlayerState>(
        kind);
}

}  // namespace tiptoe
