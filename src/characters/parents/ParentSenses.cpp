/*
 * Turns what a parent sees and hears into changes of state. Sight feeds one meter, scaleDetection,
 * which rises while the player is in view and drains while he is not; a full meter or a used-up
 * grace time starts the chase. Noises, evidence and missed lessons bypass that build-up and enter
 * states of their own, some by way of ForceDetectPlayer. Flags on Parent choose between these
 * paths, above all isPlayerHasBeenDetected. The states read those flags and currentWaypoint, so
 * both are written before Enter.
 */
#include "characters/framework/AI_Vision.h"
#include "characters/framework/HeadLookAt.h"
#include "characters/framework/PhraseManager.h"
#include "characters/framework/PlayerState.h"
#include "characters/parents/Parent.h"
#include "core/interactions/Interactable.h"
#include "core/settings/DifficultyLevel.h"
#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "world/helpers/Followers.h"

namespace tiptoe {

namespace {

constexpr float kDetectedAtOnce = 1.1f, kMeterDrain = 0.3f;
constexpr float kNoticedOutdoorsAbove = 0.2f, kWindowCheckAbove = 0.3f;
constexpr float kLeavesGateWithin = 5, kHearsOnStreetWithin = 8, kBetweenNoises = 5;
/// Keeps the meter finite when the two stand on one spot.
constexpr float kLeastDistance = 0.01f;

}  // namespace

void Parent::LogicDetectPlayer() {
    // Lessons shelter the player until isIgnoreTeachesLessons is set. While this returns early,
    // the meter neither rises nor drains.
    if (isPractice || IsBlind() || (isPlayerTeachesLessons && !isIgnoreTeachesLessons)) return;
    if ((vision->isTargetInSight && !isPlayerInDark) || vision->isDetectTarget) {
        RaiseDetection();
    } else {
        LowerDetection();
    }
}

void Parent::RaiseDetection() {
    lastPlaceSawPlayer = currentPlacePlayer;
    if (DetectsAtOnce()) {
        scaleDetection = kDetectedAtOnce;
        if (!IsBusyWithGate() || distanceToPlayer <= kLeavesGateWithin) StartChase(kDetectedAtOnce);
        return;
    }
    // A parent indoors who sees the player outdoors does not notice him here; LogicCheckWindow
    // handles that case. Only a noticed player uses up the grace time in LowerDetection.
    if (!isPlayerNoticed && (isPlayerAtHome || (!isAtHome && scaleDetection > kNoticedOutdoorsAbove))) {
        isPlayerNoticed = true;
        PhraseManager::instance->MuteCharacter("Player", true);
    }
    if (scaleDetection >= 1) return StartChase(1);
    // Nearness fills the meter faster: with speed and factor both 1, a player at distance 2 adds
    // 0.5 a second and fills it in two seconds, while at distance 4 it takes four.
    scaleDetection += Time::Delta() * speedDetection * DetectionFactor() / std::max(distanceToPlayer, kLeastDistance);
}

void Parent::LowerDetection() {
    if (scaleDetection > 0) {
        // From 1.1 the meter takes about 3.7 seconds to empty at 0.3 a second. isPlayerDetected
        // stays set until then, so a chase outlasts a short loss of sight.
        scaleDetection -= kMeterDrain * Time::Delta();
    } else {
        scaleDetection = 0;
        isPlayerDetected = false;
    }
    if (isPlayerHasBeenDetected || !isPlayerNoticed) return;
    if (detectionTimer > 0) {
        detectionTimer -= Time::Delta();
    } else {
        StartChase(kDetectedAtOnce);
    }
}

void Parent::StartChase(float meter) {
    scaleDetection = meter;
    // A running chase only has its meter topped up; entering it again would restart its sequence
    // and music.
    if (!isChasingPlayer) Enter(Role::Chase);
}

// The dark hides only a player who keeps still while he is looked at.
void Parent::LogicDetectPlayerInDark() {
    if (!isPlayerInDark) return;
    const bool wasSeen = std::exchange(isSawOnPlayerInDark, vision->isTargetInSight);
    if (!isSawOnPlayerInDark) return;
    // The reference position is taken when sight begins and then kept, so slow creeping adds up:
    // at 0.004 a frame the player has moved 0.012 by the fourth frame in view, which passes the
    // default threshold of 0.01 and ends his cover.
    if (!wasSeen) previousPlayerInDarkPosition = targetPlayer->Position();
    if (Distance(targetPlayer->Position(), previousPlayerInDarkPosition) > movementPlayerInDarkThreshold)
        isPlayerInDark = false;
}

void Parent::LogicCheckWindow() {
    if (isNeedCheckWindow || isPlayerHasBeenDetected || isCheckingEvidence || IsAsleep()) return;
    if (isPlayerAtHome || !isAtHome || scaleDetection <= kWindowCheckAbove) return;
    if (isNeedCheckBigNoise) return ForceDetectPlayer();
    DefineWindowsForCheck();
    isNeedCheckWindow = true;
}

// The panes that name the windows lie on a layer that eyes see through.
void Parent::DefineWindowsForCheck() {
    const Vec3 eye = vision->transformSight->Position();
    std::vector<RayHit> hits;
    Physics::RaycastAll(hits, eye, targetPlayer->Position() - eye, kInfinity, LayerMask::All());
    // Each window has a pane for either parent, named after that parent's waypoint.
    const auto window = std::ranges::find_if(hits, [this](const RayHit& hit) {
        return hit.object->HasTag("WindForCheck") && parentWayPoints->FindDescendant(hit.object->Name());
    });
    if (window == hits.end()) return;
    // A remembered point that is no window is kept, so a second window check cannot replace the
    // way back with a window.
    if (!lastWaypointBeforeCheckWindow || !lastWaypointBeforeCheckWindow->isWindow)
        lastWaypointBeforeCheckWindow = currentWaypoint;
    GoToWaypointName(window->object->Name());
}

void Parent::ForceDetectPlayer() {
    if (isPractice) return;
    // Moved ahead of the guards, so a repeated call still brings the marker up to date even when
    // the parent's state is left alone.
    setLastPositionPlayer->MoveWaypointToPlayer();
    if (isForceDetectPlayerActive || isPlayerDetected || isLockedInStoreroom || isPlayerCatched || IsBusyWithGate() ||
        IsAsleep())
        return;
    currentSpeedAgent = 3;
    agent->speed = 2;
    scaleDetection = kDetectedAtOnce;
    isIgnoreTeachesLessons = isPlayerHasBeenDetected = isForceDetectPlayerActive = true;
    lastPlaceSawPlayer = currentPlacePlayer;
    Say("Force detected player");
    musicManager->StartChaseDistanceMusic();
    Enter(Role::LastPosPlayer);
}

void Parent::HearLittleNoise(bool isForced) {
    if (isPractice || !isGameStarted || IsDeaf()) return;
    if (!isForced && (!IsWithPlayer() || (currentPlace == "Street" && distanceToPlayer > kHearsOnStreetWithin))) return;
    if (isCheckingEvidence || isNeedPlayerPunishe) return ForceDetectPlayer();

    isIgnoreTeachesLessons |= isPlayerTeachesLessons;
    lastWaypointBeforeLittleNoise = currentWaypoint;
    if (isPlayerHasBeenDetected) return ForceDetectPlayer();
    // A noise dropped here does not restart the interval: after one counted at second 10, another
    // at 13 is ignored, but one at 16 counts.
    if (Time::Now() - lastNoiseTime <= kBetweenNoises || DifficultyLevel::Instance->CurrentMovesOnFirstNoise()) return;
    if (!ignoreNoises) Enter(Role::HearLittleNoise);
    lastNoiseTime = Time::Now();
}

void Parent::RunAfterSecondNoise() {
    SetNewDestination(targetPlayer->Position());
    Say("Double big noise");
    isPlayerHasBeenDetected = true;
    Enter(Role::LastPosPlayer);
}

void Parent::SetOutForBigNoise(std::string_view namePlace, bool playerRemarks) {
    isNeedCheckBigNoise = true;
    currentBigNoisePlace = namePlace;
    // The way back must be saved before currentWaypoint is replaced below, and the new point must
    // be in place before Enter, because the state measures its distance on entry. A place missing
    // from the table leaves the current waypoint as it is.
    lastWaypointBeforeBigNoise = currentWaypoint;
    if (playerRemarks) playerPhraseGroup->PlayPhraseName("Reaction to big noise");
    const auto noise = std::ranges::find(traits.noisePlaces, namePlace, &ParentTraits::NoisePlace::place);
    if (noise != traits.noisePlaces.end()) currentWaypoint = wayPoints[noise->waypoint];
    StartEvents("MadeBigNoise");
    Enter(Role::MoveToBigNoise);
}

void Parent::CheckEvidencePlaceName(std::string_view namePlace) {
    if (isPractice || isPlayerCatched || isPlayerHasBeenDetected || isNeedPlayerPunishe) return;
    if (currentPlace == "Mainroom" && !isPlayerTeachesLessons) return;
    interactableForCheck->FindEvidence(namePlace);
    if (!isCheckingEvidence && interactableForCheck->haveEvidence) Enter(Role::Check);
}

void Parent::CheckTeachesLessons() {
    if (isPlayerHasBeenDetected || isPlayerTeachesLessons) return;
    isPlayerHasBeenDetected = isIgnoreTeachesLessons = true;
    Enter(Role::MissingPlayer);
}

void Parent::LockedInStoreroom() {
    if (currentPlace == "Storeroom") Enter(Role::LockedUp);
}

void Parent::StartDoorEnding() {
    // The spouse's flag bars the second parent, so only one of them plays this ending.
    if (!PlayerState::Instance()->isEscapedDoor || (Spouse() && Spouse()->isPlayerEscaped)) return;
    isPlayerEscaped = true;
    Enter(Role::DoorEnding);
}

void Parent::SetAtHome(bool atHome) {
    if (currentPlace == "Climbing") return;
    isAtHome = atHome;
    StartEvents(atHome ? "House" : "Street");
}

void Parent::SetPlayerInDark(bool inDark) {
    if (!inDark || !vision->isTargetInSight) isPlayerInDark = inDark;
}

void Parent::SetCurrentPlaceAttic(bool inAttic) {
    isCurrentPlaceAttic = inAttic;
    anim->SetBool("Attic", inAttic);
}

}  // namespace tiptoe
