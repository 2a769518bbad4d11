/*
 * Moves the mother through a pretended check of another room, the watch at the gate, and her
 * flight to a refuge. Begin sets her flags and starts a walk, OnUpdate waits for her arrival or a
 * change at the gate, and coroutines time what she says. The run to the gate leads into the watch,
 * and the flight leads into hiding. Flags set here on self steer how Mom answers noises, so the
 * ways out clear them.
 */
#include "characters/mom/MomOwnStates.h"

#include "characters/dad/Dad.h"
#include "characters/framework/AI_Vision.h"
#include "characters/framework/PlayerState.h"
#include "core/interactions/Interactable.h"
#include "world/cutscenes/Animation_Controller.h"

namespace tiptoe {
namespace {

/// What she says at a waypoint. Without a `middle` she says only the `end`.
struct FakeCheck {
    std::string_view waypoint, middle, end = "Fake check end";
    // The pause after `middle`; not used without one.
    float seconds = 0;
};

// Matched by the waypoint's whole name, number included. A renamed waypoint finds no entry and
// gets the plain ending.
constexpr FakeCheck kFakeChecks[] = {
    {"Check Other Corridor from yard (39)", "Fake check door open start", "Fake check door open end", 7},
    {"Check Other Bathroom (35)", "Fake check locker start", "Fake check end", 10},
    {"Check Other Corridor to exit (37)", "Fake check door closed start", "Fake check door closed end", 7},
    {"Check Other Corridor from kitchen (38)", "Fake check door closed start", "Fake check door closed end", 7},
};

FakeCheck FakeCheckAt(std::string_view waypoint) {
    const auto found = std::ranges::find(kFakeChecks, waypoint, &FakeCheck::waypoint);
    return found == std::end(kFakeChecks) ? FakeCheck{} : *found;
}

}  // namespace

void MomCheckOtherState::Begin() {
    // With this set, a real noise during the visit goes to RunAfterSecondNoise instead of starting
    // a new outing.
    self.isNeedCheckBigNoise = true;
    WalkTo(CurrentPoint());
}

void MomCheckOtherState::End() {
    self.isNeedCheckBigNoise = self.isCheckingEvidence = Head().isLookAtTarget = false;
    Head().isLookAtEnable = true;
    // Left alone when a punishment is due, so that gameplay music does not start over it.
    if (!self.isNeedPlayerPunishe) Music().StartGameplayMusic();
}

void MomCheckOtherState::OnUpdate() {
    if (Arrives(CurrentPoint())) Run(CheckCoroutine());
    LookUnlessAtLessons();
}

Sequence MomCheckOtherState::CheckCoroutine() {
    // The waits add up to 17.1 seconds for the bathroom (0.1 + 1 + 3 + 10 + 3), and to 7.1 for a
    // place with no entry.
    const FakeCheck check = FakeCheckAt(CurrentPoint().nameWaypoint);
    co_await Seconds(0.1f);
    TurnTo(CurrentPoint(), 5);
    co_await Seconds(1);
    if (!check.middle.empty()) self.Say("Check part act 1");
    co_await Seconds(3);
    if (!check.middle.empty()) {
        self.Say(check.middle);
        co_await Seconds(check.seconds);
    }
    self.Say(check.end);
    Music().StopCheckingMusic();
    Music().StartCheckingEndFailedMusic();
    co_await Seconds(3);
    self.ReturnAfterCheck();
}

void MomMoveToGateState::Begin() {
    self.isNeedWatchGate = true;
    self.lastWaypoint = Point(Mom::kGate);
    WalkTo(Point(Mom::kGate), 3);
}

void MomMoveToGateState::OnUpdate() {
    // Tested before her arrival, so a player who has got out through the gate is chased even in
    // the update in which she reaches it.
    if (PlayerState::Instance()->isEscapedGate) {
        self.isNeedWatchGate = false;
        self.ForceDetectPlayer();
        self.Enter(Role::Chase);
    } else if (IsAt(Point(Mom::kGate))) {
        self.NextState(std::make_shared<MomWatchGateState>());
    }
}

void MomWatchGateState::Begin() {
    isCallForHelp = false;
    self.isInterestedInPlayer = self.isNeedWatchGate = Head().isLookAtEnable = true;
    WalkTo(Point(Mom::kGate), 3);
}

void MomWatchGateState::OnUpdate() {
    if (Arrives(Point(Mom::kGate))) {
        TurnTo(Point(Mom::kGate), 3);
        Perform("WatchGate");
    }
    // Looked at in every update, so a gate shut while she is still walking sends her searching
    // without reaching it.
    if (Dad::Instance()->gate->isClosed) {
        self.isNeedWatchGate = false;
        self.Enter(Role::Seek);
    } else if (!isCallForHelp && self.vision->isTargetInSight) {
        Run(CallCoroutine());
    }
}

Sequence MomWatchGateState::CallCoroutine() {
    // Set before the first wait, so that later updates start no second call. She can call again
    // after 8 seconds (1 + 7) if the player is in sight.
    isCallForHelp = true;
    self.Say("GateWatch call dad for help");
    co_await Seconds(1);
    // A father who has already detected the player is not alerted again.
    if (!Dad::Instance()->isPlayerDetected) Dad::Instance()->ForceDetectPlayer();
    co_await Seconds(7);
    isCallForHelp = false;
}

void MomAvoidEnemyState::Begin() {
    self.anim->Play("Blend Tree");
    self.currentAcceleration = 5;
    self.Say("Scream");
    WalkTo(Point(Mom::kRefuge), 4);
}

void MomAvoidEnemyState::OnUpdate() {
    if (Arrives(Point(Mom::kRefuge))) self.NextState(std::make_shared<MomScaredState>());
}

Sequence MomScaredState::ScaredCoroutine() {
    Perform("Scared");
    self.StopAgent();
    co_await Seconds(0.1f);
    TurnTo(Point(Mom::kRefuge), 3);
    co_await Seconds(1.3f);
    // Has no end of its own: she stays until something else changes her state. An opened curtain
    // is noticed within about a second.
    while (true) {
        if (self.curtain->IsOpened()) self.curtain->NpcForceClose();
        co_await Seconds(1);
    }
}

}  // namespace tiptoe
