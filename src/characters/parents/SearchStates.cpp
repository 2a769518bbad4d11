/*
 * Carries a parent from a first suspicion to the catch. A little noise ends in a return to the
 * earlier waypoint or in a run to the player's last position; that run leads to a look around and
 * then to search points and closets, each of which asks GoToRandomWayPointSeek for the next. A
 * chase ends in a catch, or falls back to the run once isPlayerDetected is cleared. The states
 * pass information through the parent's public flags, and their timed steps are sequences that
 * stop when the state ends.
 */
#include "characters/parents/SearchStates.h"

#include "characters/framework/AI_Vision.h"
#include "characters/framework/PlayerState.h"
#include "core/interactions/Interactable.h"
#include "core/settings/DifficultyLevel.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavAgent.h"
#include "world/helpers/Followers.h"

namespace tiptoe {
namespace {

constexpr float kGivesUpRunAfter = 30, kCallsCheaterAt = 15;
constexpr float kSeekSpeed = 1.5f, kChaseSpeed = 4;
constexpr float kStopsForFriendWithin = 3, kStopsForSpouseWithin = 2, kStandstill = 1e-5f;
constexpr int kMostClosetsSkipped = 3;

bool FeelsLikeTalking() { return Random::Range(0, 101) <= 50; }

bool IsHidingPlace(std::string_view place) {
    return place == "MainroomLocker" || place == "MainroomCloset" || place == "BedroomCloset";
}

}  // namespace

void HearLittleNoiseState::Begin() {
    Head().isLookAtEnable = parent.isCheckingLittleNoise = true;
    Run(ChekingLittleNoiseCoroutine());
    Music().StartNoticedMusic();
}

// The sequence can be cut short while the forced look is still on, so it is dropped here as well.
void HearLittleNoiseState::End() { Head().isForceLookAtPlayer = parent.isCheckingLittleNoise = false; }

Sequence HearLittleNoiseState::ChekingLittleNoiseCoroutine() {
    parent.Say("Reaction to little noise start");
    Head().isForceLookAtPlayer = true;
    co_await Seconds(listenSeconds);

    Head().isForceLookAtPlayer = false;
    parent.StopAgent();
    parent.StartBodyLookAtPoint(*parent.targetCameraPlayer, 5);
    SetMoving(true);
    co_await Seconds(lookSeconds);

    Music().StartNoticedEndMusic();
    if (!parent.isPlayerHasBeenDetected) ShrugItOff();
    // Still set when an earlier run to the player's last position was never finished, in which
    // case that run is taken up again.
    if (parent.isNeedGetToLastPosPlayer) {
        parent.Enter(Role::LastPosPlayer);
    } else {
        parent.GoToWaypoint(parent.lastWaypointBeforeLittleNoise);
    }
}

void MoveToBigNoiseState::Begin() {
    Run(MoveToBigNoiseCoroutine());
    Music().isMomMoveToNoise = parent.GetActivity().isMom;
    // Taken before the parent sets off, so it holds the full length of the walk.
    Music().maxToNoise = DistanceTo(CurrentPoint());
    PlayerState::Instance()->HintToBigNoise();
}

void MoveToBigNoiseState::End() { PlayerState::Instance()->StopStateCoroutine(); }

Sequence MoveToBigNoiseState::MoveToBigNoiseCoroutine() {
    parent.StopAgent();
    co_await Seconds(1);
    Music().StartTimerMusic();
    ReactionToBigNoisePhrase();
    co_await Hesitate(DifficultyLevel::Instance->CurrentDelayBeforeMoveToBigNoise());
    WalkTo(CurrentPoint(), DifficultyLevel::Instance->CurrentSpeedToNoise());
}

void MoveToBigNoiseState::ReactionToBigNoisePhrase() {
    for (const ParentTraits::NoisePlace& noise : parent.Traits().noisePlaces) {
        // Matches the waypoint itself, so the phrase follows the point chosen by
        // SetOutForBigNoise, and a point outside the table passes in silence.
        if (&Point(noise.waypoint) == &CurrentPoint()) parent.Say(noise.phrase);
    }
}

void LastPosPlayerState::Begin() {
    isSayYouCheater = parent.isNeedPlayerPunishe = false;
    timerForSeekState = kGivesUpRunAfter;
    parent.isNeedGetToLastPosPlayer = parent.isSeekingPlayer = parent.isInterestedInPlayer =
        parent.isIgnoreTeachesLessons = true;
    parent.setLastPositionPlayer->MoveWaypointToPlayer();
    parent.SetNewDestination(Marker());
    parent.StartAgent();
    SetMoving(true);
}

// isNeedGetToLastPosPlayer is left alone here: only a finished look around clears it, so an
// interrupted run stays pending.
void LastPosPlayerState::End() { parent.isSeekingPlayer = parent.isForceDetectPlayerActive = false; }

Vec3 LastPosPlayerState::Marker() const { return parent.setLastPositionPlayer->Owner().Position(); }

void LastPosPlayerState::OnUpdate() {
    if (isArrivedAtPoint) return;
    timerForSeekState -= Time::Delta();
    // The timer starts at 30, so the remark comes once, after 15 seconds of running. At 30 seconds
    // the parent gives up and searches from wherever he stands, as if he had arrived.
    if (timerForSeekState < kCallsCheaterAt && !std::exchange(isSayYouCheater, true)) parent.Say("Cheater");
    isArrivedAtPoint = timerForSeekState <= 0 || Distance(parent.Position(), Marker()) < nearEnough;
    if (isArrivedAtPoint) Run(StartSeekCoroutine());
}

Sequence LastPosPlayerState::StartSeekCoroutine() {
    parent.StopAgent();
    // Takes the place where the player is now, which may differ from where he was last seen. The
    // phrase below is left out when that is a hiding place.
    parent.lastPlaceSawPlayer = parent.currentPlacePlayer;
    Perform("LookAround");
    if (!IsHidingPlace(parent.currentPlacePlayer) && !parent.isPlayerTeachesLessons)
        parent.Say("Reaction to losing a player");
    co_await Seconds(3);
    parent.isNeedGetToLastPosPlayer = false;
    parent.GoToRandomWayPointSeek();
}

void SeekState::Begin() {
    isCallDadForHelp = isSkipPhrase = parent.isNeedPlayerPunishe = false;
    parent.isIgnoreTeachesLessons = parent.isSeekingPlayer = parent.isInterestedInPlayer = true;
    WalkTo(CurrentPoint(), kSeekSpeed);
}

void SeekState::OnUpdate() {
    if (Arrives(CurrentPoint())) {
        if (CurrentPoint().isNeedBodyLookAtPoint) TurnTo(CurrentPoint(), 3);
        Run(StartSeekCoroutine());
    }
    if (!isCallDadForHelp) TellSpouse();
}

void SeekState::TellSpouse() {
    Parent* spouse = parent.Spouse();
    // With no spouse, or one who already knows, the matter is settled for this visit. A spouse who
    // is merely elsewhere leaves it open, and it is tried again on the next frame.
    isCallDadForHelp = !spouse || spouse->isPlayerHasBeenDetected;
    if (isCallDadForHelp || spouse->currentPlace != parent.currentPlace) return;
    isCallDadForHelp = spouse->isPlayerHasBeenDetected = true;
    isSkipPhrase = quietAfterTelling;
    parent.Say("Notified dad about missing player");
    // The spouse starts a full search of his own instead of carrying on an older count.
    spouse->countPointsChecked = 0;
    spouse->GoToRandomWayPointSeek();
}

Sequence SeekState::StartSeekCoroutine() {
    Perform("LookAround");
    if (FeelsLikeTalking() && !isSkipPhrase && !parent.IsSpeaking()) parent.Say("Seeking Player");
    isSkipPhrase = false;
    co_await Seconds(3);
    parent.GoToRandomWayPointSeek();
}

std::span<const Ref<Interactable>> CheckClosetState::Doors() const {
    const auto closet =
        std::ranges::find(parent.closetDoors, CurrentPoint().nameWaypoint, &ClosetDoorsData::nameCloset);
    // A waypoint without a closet entry gives no doors. Begin then finds all of none open and
    // skips the point.
    if (closet == parent.closetDoors.end()) return {};
    return closet->doors;
}

void CheckClosetState::Begin() {
    if (std::ranges::all_of(Doors(), [](const Ref<Interactable>& door) { return door->IsOpened(); })) return Skip();
    WalkTo(CurrentPoint());
}

// An open closet does not count as a point searched, unless the draw keeps coming up with open ones.
void CheckClosetState::Skip() {
    // The next draw may land on another open closet before the call below returns, so skips can
    // nest. The first three each take a point off the count, never below 0; from the fourth on
    // each adds one, so the search can run out. The decrement afterwards undoes this level.
    const int step = ++parent.closetsSkipped > kMostClosetsSkipped ? 1 : -1;
    parent.countPointsChecked = std::max(0, parent.countPointsChecked + step);
    parent.GoToRandomWayPointSeek();
    --parent.closetsSkipped;
}

void CheckClosetState::OnUpdate() {
    if (Arrives(CurrentPoint())) Run(StartOpenClosetCoroutine());
}

Sequence CheckClosetState::StartOpenClosetCoroutine() {
    Perform("LookAround");
    co_await Seconds(0.1f);
    TurnTo(CurrentPoint(), 3);
    const bool talks = FeelsLikeTalking();
    if (talks) parent.Say("Phrases for closets");
    const float pause = talks ? parent.phraseGroup->phraseTime : 2;
    co_await Seconds(0.1f + pause);
    for (const Ref<Interactable>& door : Doors()) {
        // Tested again because a door may have been opened during the pause. Without a phrase the
        // doors open about 2.2 seconds after arrival, and the search moves on 1.4 seconds later.
        if (!door->IsOpened()) door->NpcForceOpen();
    }
    co_await Seconds(1.4f);
    parent.GoToRandomWayPointSeek();
}

void ChaseState::Begin() {
    // The old value is kept for Greet, which has to know whether this is a first detection, before
    // the flag is set for good.
    const bool wasDetected = std::exchange(parent.isPlayerHasBeenDetected, true);
    parent.isNeedPlayerPunishe = parent.isForceDetectPlayerActive = false;
    // OnUpdate needs isPlayerDetected to be true, or it would give up the chase on its first frame
    // out of reach.
    parent.isChasingPlayer = parent.isInterestedInPlayer = parent.isPlayerDetected = parent.isIgnoreTeachesLessons =
        true;
    parent.countPointsChecked = 0;
    parent.currentSpeedAgent = kChaseSpeed;
    parent.SetNewDestination(parent.targetPlayerFoot->Position());
    parent.StartAgent();
    SetMoving(true);
    Head().isLookAtEnable = true;
    Music().StartChaseMusic();
    Run(CheckMoved());
    Greet(std::exchange(parent.isNeedCatchAfterScolds, false), wasDetected);
}

void ChaseState::End() {
    parent.isChasingPlayer = false;
    Music().StopChaseMusic();
}

void ChaseState::OnUpdate() {
    const Parent* spouse = parent.Spouse();
    // The order of these branches matters: a spouse's ending or catch comes before reach, so a
    // second parent does not catch the player too. A parent farther off than the stopping distance
    // keeps walking to the last destination after a spouse's catch, but after an escape goes on to
    // the branches below.
    if (spouse && spouse->isPlayerEscaped && parent.distanceToPlayer < kStopsForFriendWithin) {
        parent.StopAgent();
        Head().isLookAtEnable = false;
        FaceFriend();
    } else if (spouse && spouse->isPlayerCatched) {
        if (parent.distanceToPlayer < kStopsForSpouseWithin) parent.StopAgent();
    } else if (parent.CanReachPlayer()) {
        if (parent.agent->IsEnabled() && !PlayerState::Instance()->isEscapedDoor) parent.Enter(Role::Catch);
    } else if (parent.isPlayerDetected) {
        parent.SetNewDestination(parent.targetPlayerFoot->Position());
    } else {
        parent.Enter(Role::LastPosPlayer);
    }
}

// A parent who has not moved at all cannot get at the player.
Sequence ChaseState::CheckMoved() {
    Vec3 lastPosition;
    do {
        lastPosition = parent.Position();
        co_await Seconds(5);
        const Parent* spouse = parent.Spouse();
        // Once the spouse has the player, standing still is expected and must not bring on the
        // remark.
        if (spouse && (spouse->isPlayerCatched || spouse->isPlayerEscaped)) co_return;
    } while (Distance(parent.Position(), lastPosition) >= kStandstill);
    parent.Say("Cheater");
}

}  // namespace tiptoe
