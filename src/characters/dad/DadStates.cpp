/*
 * Supplies what the father does differently in the states he shares with the mother, and runs his
 * two emergencies, the open gate and the locked storeroom. The shared base states call his
 * overrides, which add lines, music and timing or change where he goes next. The emergencies walk
 * him to a waypoint and start a coroutine on arrival. They are linked: after the storeroom he goes
 * to the gate panel if the gate is still open, and otherwise starts to seek.
 */
#include "characters/dad/DadStates.h"

#include "characters/dad/DadPunishments.h"
#include "characters/framework/AI_Vision.h"
#include "characters/framework/PhraseManager.h"
#include "characters/mom/Mom.h"
#include "core/interactions/Interactable.h"
#include "world/cutscenes/Animation_Controller.h"

namespace tiptoe {
namespace {

constexpr float kFarAheadBeyond = 15, kAlmostCaughtWithin = 7;
constexpr int kKickLine = 204;

}  // namespace

void DadHearLittleNoiseState::Begin() {
    self.StopAgent();
    HearLittleNoiseState::Begin();
}

void DadHearLittleNoiseState::End() {
    HearLittleNoiseState::End();
    // Set after the base End, so his head tracking ends up off whatever the base does with it.
    Head().isLookAtEnable = false;
}

void DadMoveToBigNoiseState::OnUpdate() {
    LookUnlessAtLessons();
    if (Arrives(CurrentPoint())) self.Enter(Role::Check);
}

// The destination is tested after each wait, so the player's remark fits where he is going by
// then. Matching is by waypoint name: renaming one of these places silences its line.
Sequence DadMoveToBigNoiseState::Hesitate(float delay) {
    co_await Seconds(delay);
    if (IsHeadingFor("Check Mainroom (43)")) self.playerPhraseGroup->PlayPhraseName("Reaction to big noise");
    co_await Seconds(1);
    if (IsHeadingFor("Check Bedroom (46)") && self.currentPlacePlayer == "Bedroom")
        self.playerPhraseGroup->PlayPhraseName("Need to hide urgently");
    co_await Seconds(2);
}

// Silent after a scolding or during lessons. When he spots the player again, only the extremes get
// a remark: beyond 15 or within 7, so at a distance of 10 he says nothing.
void DadChaseState::Greet(bool afterScolding, bool) {
    Head().isLookAtTarget = false;
    if (!self.isDadSleep) self.StartEvents("DisableMug");
    if (afterScolding || self.isPlayerTeachesLessons) return;
    if (!self.isNeedGetToLastPosPlayer) return self.Say("First player detection");
    if (!self.vision->isTargetInSight) return;
    if (self.distanceToPlayer > kFarAheadBeyond) self.Say("Second player detection");
    if (self.distanceToPlayer < kAlmostCaughtWithin) self.Say("Almost caught up");
}

void DadCheckState::End() {
    CheckState::End();
    Music().StartGameplayMusic();
}

Sequence DadCheckState::FindNothing() {
    GiveUp("Check part act 3");
    // Makes this a coroutine although it waits for nothing; without it the function would end
    // without returning a Sequence.
    co_return;
}

Sequence DadMissingPlayerState::AwaitAnswer() {
    co_await Seconds(1);
    if (callsSpouse) self.Spouse()->Say("Answer for call");
}

// If he was at another window before this one he goes home, which keeps him from going back and
// forth between windows. With no earlier waypoint the base decides.
void DadWindow::GoBack() {
    const Ref<ParentWayPoint>& before = self.lastWaypointBeforeCheckWindow;
    if (before && before->isWindow) return self.GoHome();
    WindowState::GoBack();
}

// Any chore other than Squat gives the run.
std::shared_ptr<State> DadCatchState::MakePunishment(std::string_view chore) const {
    if (chore == "Squat") return std::make_shared<DadPunishmentSquatState>();
    return std::make_shared<DadPunishmentRunningState>();
}

void DadGoesToPunishState::OnUpdate() {
    // The base runs the walk and the scolding. Once SwearCoroutine sets the flag, he follows the
    // player's position every frame and catches him directly.
    if (!isNeedCatchPlayer) return GoesToPunishState::OnUpdate();
    self.SetNewDestination(self.targetPlayerFoot->Position());
    if (self.CanReachPlayer()) self.Enter(Role::Catch);
}

void DadGoesToPunishState::SwearOutLoud() {
    if (!self.IsSpeaking()) GoesToPunishState::SwearOutLoud();
}

Sequence DadGoesToPunishState::SwearCoroutine() {
    TurnTo(Point(Dad::kScold), 3);
    co_await Seconds(1.5f);
    Scold();
    co_await Seconds(3);
    isNeedCatchPlayer = true;
    // The agent is started again only after 4.5 s of turning and scolding, and at a fixed speed.
    self.currentSpeedAgent = 3;
    self.StartAgent();
    SetMoving(true);
}

Sequence DadLockedUpState::AtTheDoor() {
    co_await Seconds(1);
    Music().StartChaseMusic();
    self.Say("Reaction on Locked");
    Perform("Kick");
    co_await Seconds(0.7f);
    // The line is timed 0.7 s into the kick animation.
    PhraseManager::instance->PlayPhrase("Dad", kKickLine);
    co_await Seconds(1.2f);
    self.Enter(Role::Seek);
}

void DadCloseGateState::Begin() {
    // While isNeedCloseGate is set, IsBusyWithGate reports him as occupied.
    self.isNeedCloseGate = self.isPlayerHasBeenDetected = true;
    self.Say("Reaction to an open gate");
    WalkTo(Point(Dad::kGatePanel), 3);
}

void DadCloseGateState::OnUpdate() {
    if (Arrives(Point(Dad::kGatePanel))) Run(CloseCoroutine());
}

Sequence DadCloseGateState::CloseCoroutine() {
    Perform("Panel");
    co_await Seconds(0.1f);
    TurnTo(Point(Dad::kGatePanel), 3);
    co_await Seconds(2);
    // Held back about 2 s, so that he works the panel before the gate moves.
    self.gate->Play_Reverse();
    self.GoToWaypoint(Point(Dad::kYardForward));
}

void DadHelpState::Begin() {
    self.isPlayerHasBeenDetected = true;
    self.Say("Reaction to mom's help");
    WalkTo(Point(Dad::kOutsideStoreroom), 3);
}

// Once at the door he finishes his shove, though moving the nightstand may already have let her out.
void DadHelpState::OnUpdate() {
    // If she is free before he arrives, he breaks off and moves on.
    if (!isArrivedAtPoint && !Mom::Instance()->isLockedInStoreroom) return SetNexStateDad();
    const float distance = DistanceTo(Point(Dad::kOutsideStoreroom));
    // The lower bound leaves the remark out once he is right at the door.
    if (distance > 1 && distance < 2 && !std::exchange(sayPhrase, true)) self.Say("What's going on here");
    if (Arrives(Point(Dad::kOutsideStoreroom))) Run(HelpCoroutine());
}

Sequence DadHelpState::HelpCoroutine() {
    co_await Seconds(0.01f);
    TurnTo(Point(Dad::kOutsideStoreroom), 5);
    co_await Seconds(0.2f);
    if (Mom::Instance()->isLockedInStoreroom) {
        Perform("MoveNightstand");
        if (self.nightstand) self.nightstand->NpcForceClose();
        co_await Seconds(0.5f);
    }
    SetNexStateDad();
    // Reached through Mom::Instance() because the line above has already sent him to his next
    // state; nothing of this one is used any more.
    Mom::Instance()->LeaveStoreroom();
}

void DadHelpState::SetNexStateDad() {
    if (self.gate->isClosed) return self.Enter(Role::Seek);
    self.GoToWaypoint(Point(Dad::kGatePanel));
}

}  // namespace tiptoe
