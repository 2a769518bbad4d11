/*
 * Makes the player run laps or do squats under the father's eye. In both, a start coroutine puts
 * the pair in place and frees the controls, OnUpdate counts what the player does, and an end
 * coroutine speaks a closing line and then calls Dismiss. The run depends on Dad's three trigger
 * flags, which are cleared at the start and after each lap. It can also end early in a chase when
 * one of two patience timers runs low, and it borrows Relief from the routine states for a trip to
 * the bush.
 */
#include "characters/dad/DadPunishments.h"

#include "characters/dad/DadRoutine.h"
#include "characters/framework/AI_Vision.h"
#include "characters/framework/PlayerState.h"
#include "core/interactions/Interactable.h"
#include "core/player/FP_Body.h"
#include "core/player/FP_Control.h"
#include "core/player/Hud.h"
#include "engine/render/Camera.h"
#include "monetisation/ads/AdsManager.h"

namespace tiptoe {
namespace {

constexpr int kLaps = 3, kSquats = 20;
constexpr int kRunLine = 166, kFirstLapLine = 170, kStareLine = 171, kSecondLapLine = 172, kLapsDoneLine = 173;
/// The numbers he counts follow the first of these.
constexpr int kSquatLine = 176, kSquatsDoneLine = 197;
// All but kLongStare are compared with distanceToPlayer; kLongStare is in seconds.
constexpr float kIdlingWithin = 10, kUnwatchedBeyond = 15, kWearyBeyond = 16, kStareWithin = 3, kLongStare = 10;
constexpr float kPatiencePerLap = 15, kPatienceRegained = 30, kMissedAfterLap = 30;
constexpr float kShortestSquat = 0.4f;

// The viewport runs from 0 to 1 both ways. The test on z is needed because a point behind the
// camera can still project into that range.
bool IsOnScreen(Vec3 point) {
    const Vec3 view = PlayerState::Instance()->fpCamera->WorldToViewportPoint(point);
    return view.z > 0 && view.x >= 0 && view.x <= 1 && view.y >= 0 && view.y <= 1;
}

}  // namespace

DadPunishmentRunningState::DadPunishmentRunningState()
    : StateOf("PunishmentRunning", Reports{.skipped = "Dad Running Punishment By Skip"}) {}

void DadPunishmentRunningState::Begin() {
    AdsManager::Analytics("Dad Running Punishment Started");
    // Flags still set from earlier running would otherwise count towards the first lap.
    self.runningTriggerA = self.runningTriggerB = self.runningTriggerC = false;
    self.StartEvents("CloseDoorGate");
    Run(StartCoroutine());
    PunishmentState::Begin();
}

void DadPunishmentRunningState::End() {
    PunishmentState::End();
    self.Spouse()->vision->SetEnabled(true);
    // Undoes the switch-off in StartCoroutine.
    self.Spouse()->headLookAt->isLookAtEnable = true;
    // The state may end while he is at the bush, before the relief sequence has reached its own
    // closing steps.
    Relief::Interrupt(self);
    AdsManager::Analytics("Dad Running Punishment Finished");
    if (!IsSkippable()) return;
    Hud::ShowPowerButtons(true);
    Hud::EndPowers();
}

Sequence DadPunishmentRunningState::StartCoroutine() {
    self.Spouse()->Enter(Role::Reset);
    self.enterenceDoor->NpcForceClose();
    PlayerState::Instance()->PutOnMark(PlayerState::kRunning);
    self.TeleportTo(Point(Dad::kLapPost).Owner());
    StareAtPlayer(true);
    Perform("Angry_C");
    co_await Seconds(1);
    PlayerState::Instance()->BlackScreenFadeOut();
    co_await Seconds(0.5f);
    self.Spouse()->isPlayerCatched = true;
    self.SayLine(kRunLine);
    co_await Seconds(2);
    self.Spouse()->headLookAt->isLookAtEnable = false;
    Controls().Move(true);
    // The flag starts out true, so NoticeStare times nothing until this introduction is over.
    sayPhraseRun = false;
}

void DadPunishmentRunningState::OnUpdate() {
    // Between the announcement of a chase and its start, laps and timers no longer matter.
    if (isSayPhraseBeforeChase) return;
    if (isBodyLookAtPlayer) FacePlayer();
    if (countLaps == kLaps) return;
    // The three parts of a lap may be passed in any order.
    if (self.runningTriggerA && self.runningTriggerB && self.runningTriggerC) return CountLap();

    if (self.distanceToPlayer < kIdlingWithin) {
        WatchIdler();
    } else {
        WatchRunner();
    }
    if (!isSayPhraseBeforeChase) SlipAwayToBush();
    NoticeStare();
}

// Patience with idling is topped up, so 40 s left becomes 55, while the allowance for being out of
// sight is set to 30 s whatever was left. Clearing sayPhrase lets him scold once more on the next
// lap.
void DadPunishmentRunningState::CountLap() {
    self.runningTriggerA = self.runningTriggerB = self.runningTriggerC = sayPhrase = false;
    waitTimerForMissing = kMissedAfterLap;
    waitTimerForRun += kPatiencePerLap;
    ++countLaps;
    if (IsSkippable()) ShowProgress(static_cast<float>(countLaps) / kLaps);
    if (countLaps == kLaps) return Run(EndCoroutine());
    self.SayLine(countLaps == 1 ? kFirstLapLine : kSecondLapLine);
}

// Spends patience while the player is near. From the initial 60 s, with no laps, he complains
// after about 15 s and 30 s and gives chase after about 50 s. The exchanges make each complaint a
// single one for the whole punishment, even if the timer is later refilled.
void DadPunishmentRunningState::WatchIdler() {
    if ((waitTimerForRun < 45 && !std::exchange(isSayPhraseWait1, true)) ||
        (waitTimerForRun < 30 && !std::exchange(isSayPhraseWait2, true))) {
        Grumble("Punish Running Wait");
    } else if (waitTimerForRun < 10) {
        Run(ChaseCoroutine());
    }
    waitTimerForRun -= Time::Delta();
}

// Distance restores patience only up to 30 s, but a higher value earned by laps is kept. The
// out-of-sight timer does not recover when the player reappears; only a lap resets it. On the
// first lap he complains after 30 s unseen in total and gives chase after about 59 s.
void DadPunishmentRunningState::WatchRunner() {
    if (waitTimerForRun < kPatienceRegained) waitTimerForRun += Time::Delta();
    if (!self.vision->isTargetInSight) {
        waitTimerForMissing -= Time::Delta();
        if (waitTimerForMissing < kMissedAfterLap && !std::exchange(isSayPhraseMissing, true)) {
            Grumble("Punish Running Missing");
        } else if (waitTimerForMissing < 1) {
            return Run(ChaseCoroutine());
        }
    }
    if (self.distanceToPlayer > kWearyBeyond && !std::exchange(sayPhraseIhateRunning, true))
        self.playerPhraseGroup->PlayPhraseName("I hate running");
    if (!std::exchange(sayPhrase, true)) self.Say("Scolds while running punishment");
}

// The callers have already marked the complaint as made, so one dropped because he is speaking is
// not tried again.
void DadPunishmentRunningState::Grumble(std::string_view phrase) {
    if (!self.IsSpeaking()) self.Say(phrase);
}

// Only during the second lap, with the player far off, does he leave his post. Desire drains from
// the moment he sets off, not just while he stands at the bush. The same arrival check serves both
// trips, with isWantPissing choosing the destination.
void DadPunishmentRunningState::SlipAwayToBush() {
    if (isWantPissing) {
        Relief::Drain(self);
    } else if (countLaps == 1 && self.desire > Parent::kStrongDesire && self.distanceToPlayer > kUnwatchedBeyond) {
        isWantPissing = true;
        isArrivedAtPoint = isBodyLookAtPlayer = Head().isLookAtEnable = false;
        self.SetSpeedAtOnce(1);
        WalkTo(Point(Dad::kBush));
    }

    if (!Arrives(Point(isWantPissing ? Dad::kBush : Dad::kLapPost))) return;
    if (isWantPissing) return Run(ReliefCoroutine());
    Perform("Angry_C");
    isBodyLookAtPlayer = true;
}

Sequence DadPunishmentRunningState::ReliefCoroutine() {
    co_await Seconds(0.1f);
    TurnTo(Point(Dad::kBush), 3);
    co_await Seconds(1);
    Perform("Pissing");
    co_await Relief::OnGrass(self);
    // With the arrival cleared, reaching the post counts anew and turns him to the player again.
    isWantPissing = isArrivedAtPoint = false;
    Head().isLookAtEnable = true;
    WalkTo(Point(Dad::kLapPost));
}

// The stare must be unbroken: one frame off screen or out of range sets the time back to 0. The
// remark is used up even if he is speaking and the line is skipped.
void DadPunishmentRunningState::NoticeStare() {
    const bool stares =
        !sayPhraseRun && self.distanceToPlayer < kStareWithin && IsOnScreen(self.vision->transformSight->Position());
    lookAtTime = stares ? lookAtTime + Time::Delta() : 0;
    if (lookAtTime <= kLongStare) return;
    sayPhraseRun = true;
    if (!self.IsSpeaking()) self.SayLine(kStareLine);
}

Sequence DadPunishmentRunningState::ChaseCoroutine() {
    isSayPhraseBeforeChase = true;
    self.Say("Punish Running Chase");
    co_await Seconds(2);
    StartChase();
}

Sequence DadPunishmentRunningState::EndCoroutine() {
    self.SayLine(kLapsDoneLine);
    co_await Seconds(4);
    co_await Dismiss();
}

DadPunishmentSquatState::DadPunishmentSquatState()
    : StateOf("PunishmentSquat",
              Reports{"Dad Running Punishment Finished", "Dad Running Punishment Finished By Skip"}) {}

void DadPunishmentSquatState::Begin() {
    AdsManager::Analytics("Dad Squat Punishment Started");
    lastPhraseTime = Time::Now();
    Run(StartCoroutine());
    PunishmentState::Begin();
}

Sequence DadPunishmentSquatState::StartCoroutine() {
    PlayerState::Instance()->PutOnMark(PlayerState::kSquats);
    self.TeleportTo(Point(Dad::kSquats).Owner());
    StareAtPlayer(true);
    Perform("Angry_B");
    self.Spouse()->Enter(Role::Reset);
    co_await Seconds(0.1f);
    TurnTo(Point(Dad::kSquats), 3);
    co_await Seconds(1);
    PlayerState::Instance()->BlackScreenFadeOut();
    Controls().enableController = true;
    co_await Seconds(0.5f);
    self.SayLine(kSquatLine);
    co_await Seconds(1.5f);
    Controls().Crouch(true);
}

void DadPunishmentSquatState::OnUpdate() {
    const bool crouching = Controls()._scriptFP_Body->IsCrouching();
    // Only a change of posture gets past this. The count is tested first, so wasCrouching stays as
    // it is once all squats are done.
    if (crouchCount == kSquats || std::exchange(wasCrouching, crouching) == crouching) return;
    if (crouching) {
        crouchStartTime = Time::Now();
    } else {
        StoodUp();
    }
}

// A squat held for at least 0.4 s counts. A shorter one only makes him repeat himself, and not
// even that within 0.4 s of his last number, so rapid tapping does not flood him with lines.
void DadPunishmentSquatState::StoodUp() {
    const bool counts = Time::Now() - crouchStartTime >= kShortestSquat;
    if (!counts && Time::Now() - lastPhraseTime <= kShortestSquat) return;
    crouchCount += counts;
    self.SayLine(kSquatLine + std::max(crouchCount, 1));
    lastPhraseTime = Time::Now();
    if (!counts) return;

    self.StartEvents("Squats");
    if (IsSkippable()) ShowProgress(static_cast<float>(crouchCount) / kSquats);
    if (crouchCount == kSquats) Run(EndCoroutine());
}

Sequence DadPunishmentSquatState::EndCoroutine() {
    Controls().Crouch(false);
    co_await Seconds(1.5f);
    self.SayLine(kSquatsDoneLine);
    co_await Seconds(5);
    co_await Dismiss();
}

}  // namespace tiptoe
