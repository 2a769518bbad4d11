/*
 * Carries a parent through a fresh start, a stay in the storeroom and two endings. Each state sets
 * flags on the shared Parent when it begins, then walks or runs a coroutine. Those flags outlast
 * the state unless End or Parent::Reset clears them.
 */
#include "characters/parents/GameStates.h"

#include "characters/framework/PhraseManager.h"

namespace tiptoe {
namespace {

constexpr int kSonOnTheRoofLine = 34;

}  // namespace

void ResetState::Begin() {
    // Passing false spares a desire of 5 or less, so a mild one is carried over the reset.
    parent.ForgetDesire(false);
    parent.TeleportTo(Point(0).Owner());
    parent.ResetEvidence();
    Run(ResetCoroutine());
}

Sequence ResetState::ResetCoroutine() {
    // Teleporting first runs after 0.01 s and switches the agent back on, which must have happened
    // before GoHome needs it.
    co_await Seconds(0.2f);
    parent.Reset();
    parent.GoHome();
}

void LockedUpState::Begin() {
    parent.UseUpPatience();
    parent.isLockedInStoreroom = parent.isInterestedInPlayer = parent.isPlayerHasBeenDetected = true;
    parent.lastWaypoint = Point(afterwards);
    parent.SetSpeedAtOnce(3);
    WalkTo(Point(door));
}

// The interest and detection flags raised in Begin stay up for the next state.
void LockedUpState::End() {
    parent.isLockedInStoreroom = false;
    parent.isIgnoreTeachesLessons = true;
}

void LockedUpState::OnUpdate() {
    if (!Arrives(Point(door))) return;
    TurnTo(Point(door), 5);
    Run(AtTheDoor());
}

Sequence DoorEndingState::EndingCoroutine() {
    Head().isLookAtEnable = false;
    parent.isPlayerCatched = true;
    parent.StopAgent();
    Perform("Angry_C");
    co_await Seconds(0.5f);
    parent.Say("Ending Door");
}

void RoofEndingState::Begin() {
    parent.desire = 0;
    parent.isInterestedInPlayer = parent.isPlayerHasBeenDetected = true;
    parent.UseUpPatience();
    Run(RoofCoroutine());
}

Sequence RoofEndingState::RoofCoroutine() {
    Head().isLookAtEnable = Head().isLookAtPlayer = true;
    Head().isLookAtTarget = false;
    SetMoving(true);
    parent.TeleportTo(Point(start).Owner());
    co_await Seconds(0.5f);
    WalkTo(Point(end), 4);
    Shout();
    co_await Seconds(1);
    PhraseManager::instance->PlayPhraseWithSubtitle("Player", kSonOnTheRoofLine);
}

void RoofEndingState::OnUpdate() {
    if (Arrives(Point(end))) parent.ForceDetectPlayer();
}

}  // namespace tiptoe
