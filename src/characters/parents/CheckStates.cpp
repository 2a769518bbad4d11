/*
 * Runs the parents' inspections: the look in at the desk, the search of a place, the reaction to
 * an empty desk and the look out of a window. Those that walk do so in OnUpdate until they arrive,
 * and coroutines then play the timed lines and choose what comes next. The search takes its
 * findings from the parent's interactableForCheck record, which must be set before the state
 * begins. Derived classes fill in the hooks, and some of these have to act for the state to move
 * on.
 */
#include "characters/parents/CheckStates.h"

#include "characters/framework/PhraseManager.h"
#include "characters/framework/PlayerState.h"
#include "core/services/TolvHaptics.h"
#include "core/settings/DifficultyLevel.h"
#include "engine/audio/AudioClip.h"
#include "engine/math/Random.h"

namespace tiptoe {
namespace {

constexpr int kChanceToStayForLessons = 60, kChanceToCallSpouse = 50;
constexpr float kCalmBelow = 0.1f;

}  // namespace

void CheckPlayerState::Begin() {
    // Stored as a point in time, not a duration: at 100 s with an interval of 60 it becomes 160.
    parent.checkPlayerTimer = Time::Now() + DifficultyLevel::Instance->CurrentTimerCheckPlayer();
    WalkTo(Point(desk), 1);
    TolvHaptics::Play(VibrationTypes::Normal, 1, true);
}

void CheckPlayerState::End() { TolvHaptics::Stop(); }

void CheckPlayerState::OnUpdate() {
    if (Arrives(Point(desk))) Run(StartCheckPlayerCoroutine());
}

// The reaction comes 1.1 seconds after arrival and he leaves at 5.1, by whichever way the derived
// Leave picks.
Sequence CheckPlayerState::StartCheckPlayerCoroutine() {
    Arrived();
    Perform("Check");
    co_await Seconds(0.1f);
    TurnTo(Point(desk), 3);
    co_await Seconds(1);
    parent.Say("Reaction to study");
    co_await Seconds(4);
    Leave();
}

void CheckState::Begin() {
    isCheking = false;
    SetMoving(true);
    parent.currentSpeedAgent = 1;
    Music().MuteGameplayMusic();
    // With evidence already on record he counts as arrived and checks from where he stands;
    // otherwise he walks to the current point first.
    isArrivedAtPoint = Record().haveEvidence;
    if (!isArrivedAtPoint) WalkTo(CurrentPoint());
}

// Undoes what LookAtEvidence did to the head, and drops the big-noise request so that it does not
// call for another check.
void CheckState::End() {
    Head().isLookAtTarget = parent.isCheckingEvidence = parent.isNeedCheckBigNoise = false;
    Head().isLookAtEnable = true;
}

// Goes through walking, starting and looking. The check starts on the update after arrival, and
// isCheking keeps it from starting again.
void CheckState::OnUpdate() {
    if (!isArrivedAtPoint) {
        isArrivedAtPoint = StandsAt(CurrentPoint());
    } else if (!isCheking) {
        isCheking = parent.isCheckingEvidence = true;
        parent.StopAgent();
        DefineCheckType();
    }
    LookUnlessAtLessons();
}

void CheckState::DefineCheckType() {
    // Both flags are needed, because FindEvidence clears only haveEvidence and isFastChecking can
    // be left over from an earlier find.
    Run(Record().haveEvidence && Record().isFastChecking ? FastCheckCoroutine() : CheckCoroutine());
}

Sequence CheckState::CheckCoroutine() {
    Music().StartCheckingMusic();
    parent.Say("Check part act 1");
    co_await Seconds(0.1f);
    if (Record().haveEvidence) parent.StartBodyLookAtPoint(*Record().currentLookAtPoint, 1);
    co_await Seconds(3);
    SecondAct();
    co_await Seconds(7);
    // Read afresh after some ten seconds of looking, so evidence recorded in the meantime still
    // counts.
    if (Record().haveEvidence) {
        co_await NameEvidence();
        co_return;
    }

    co_await FindNothing();
    co_await Seconds(timerPhrase);
    // He may stay only if he came from point 0 and is in the main room, and then in about 60 cases
    // of 100.
    const bool staysForLessons = parent.lastWaypointBeforeBigNoise.Get() == &Point(0) &&
                                 parent.currentPlace == "Mainroom" && Random::Range(0, 100) < kChanceToStayForLessons;
    if (!staysForLessons) {
        parent.ReturnAfterCheck();
        co_return;
    }
    while (parent.IsSpeaking()) co_await NextFrame();
    // Reached only after he has finished speaking, so the new state does not talk over his line.
    parent.Enter(Role::CheckPlayer);
}

void CheckState::SecondAct() {
    parent.Say(parent.currentPlace == "Mainroom" ? "Check part act 2 for Mainroom" : "Check part act 2");
}

void CheckState::GiveUp(std::string_view phrase) {
    Music().StartCheckingEndFailedMusic();
    parent.Say(phrase);
    PlayerState::Instance()->ReactionToFailedCheck();
}

Sequence CheckState::FastCheckCoroutine() {
    // Set before the pause, because the other parent's GoesToPunishState tests this flag to decide
    // who scolds.
    parent.isNeedPlayerPunishe = true;
    co_await Seconds(0.1f);
    parent.Say("Check part act 1");
    if (Record().haveEvidence) parent.StartBodyLookAtPoint(*Record().currentLookAtPoint, 3);
    // Evidence is named 0.1 seconds after the start when the first act is skipped, and 3.1 seconds
    // after it otherwise.
    const float pause = Record().isNeedSkipFitstAct ? 0 : 3;
    co_await Seconds(pause);
    co_await NameEvidence();
}

Sequence CheckState::NameEvidence() {
    Music().StartCheckingEndSuccessfulMusic();
    parent.isNeedPlayerPunishe = true;
    LookAtEvidence();
    const int line = Record().currentEvidencePhraseNum;
    parent.SayLine(line);
    // Without a clip timerPhrase keeps its earlier value, 0 in a fresh state, and the wait below
    // may end at once.
    if (const Asset<AudioClip> clip = PhraseManager::instance->GetAudioClipForPhrase(parent.Name(), line))
        timerPhrase = clip->Length();
    Perform("NoticedEvidence");
    co_await Seconds(timerPhrase);
    parent.Enter(Role::GoesToPunish);
}

void CheckState::LookAtEvidence() {
    Head().currentTarget = Record().currentLookAtPoint;
    Head().isLookAtTarget = true;
    parent.StartBodyLookAtPoint(*Record().currentLookAtPoint, 3);
}

void MissingPlayerState::Begin() {
    // True only when there is a spouse, which lets the code below use Spouse() on the strength of
    // this flag alone.
    callsSpouse = Random::Range(0, 100) < kChanceToCallSpouse && parent.Spouse();
    parent.isIgnoreTeachesLessons = parent.isInterestedInPlayer = true;
    Music().StartChaseDistanceMusic();
    parent.StopAgent();
    Run(StartMissingPlayer());
}

Sequence MissingPlayerState::StartMissingPlayer() {
    co_await Seconds(0.1f);
    TurnTo(Point(scoldingPoint), 3);
    co_await Seconds(1);
    Perform("NoticedEvidence");
    parent.Say(callsSpouse ? callPhrase : "Reaction to missing player");
    co_await Seconds(3);
    // Returns at once by default; a derived class can hold the search back here until the other
    // parent has replied.
    co_await AwaitAnswer();
    // A spouse who has already detected the player is left to carry on, while this parent begins a
    // search in either case.
    if (callsSpouse && !parent.Spouse()->isPlayerHasBeenDetected) {
        parent.Spouse()->GoToRandomWayPointSeek();
        parent.Spouse()->isPlayerHasBeenDetected = true;
    }
    parent.GoToRandomWayPointSeek();
}

void WindowState::Begin() {
    canGoWatchTV = false;
    WalkTo(CurrentPoint(), 1);
    parent.Say("Reaction to window start");
    Music().MuteGameplayMusic();
    Music().StartNoticedMusic();
}

void WindowState::End() { parent.isNeedCheckWindow = Head().isLookAtTarget = false; }

void WindowState::OnUpdate() {
    if (Arrives(CurrentPoint())) {
        TurnTo(CurrentPoint(), 3);
        // Nothing in this class starts the look itself. The derived Arrived has to call
        // StartChekingWindowCoroutine, or canGoWatchTV stays false and he never goes back.
        Arrived();
    }
    // Even after the look he stays at the window until his detection of the player has sunk below
    // 0.1.
    if (canGoWatchTV && parent.scaleDetection < kCalmBelow) GoBack();
}

Sequence WindowState::ChekingWindowCoroutine() {
    Perform("Check");
    co_await Seconds(6);
    parent.Say("Reaction to window end");
    canGoWatchTV = true;
    // The music belongs to both parents, so it plays on while the other still has a window to
    // check.
    if (!parent.Spouse() || !parent.Spouse()->isNeedCheckWindow) Music().StopNoticedMusic();
    Music().StartNoticedEndMusic();
}

}  // namespace tiptoe
