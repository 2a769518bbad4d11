/*
 * Holds the behaviour that the parents share, with their differences read from traits. After
 * StartGame, OnUpdate measures the distance to the player, updates the current state and then runs
 * the Logic steps, so all of them work from the same figure. States and steps talk through the
 * flags on Parent, which Reset puts back together. Named, random and fallback moves end in
 * GoToWaypoint, which enters the state that the waypoint carries. OnCheckContent compares the
 * names and numbers used here with the actual content.
 */
#include "characters/parents/Parent.h"

#include "characters/framework/AI_Vision.h"
#include "characters/framework/HeadLookAt.h"
#include "characters/framework/PhraseManager.h"
#include "characters/framework/PlayerState.h"
#include "characters/framework/VoiceLines.h"
#include "core/interactions/Interactable.h"
#include "core/settings/DifficultyLevel.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/Find.h"
#include "world/events/EventMaganger.h"
#include "world/helpers/Followers.h"

namespace tiptoe {

namespace {

constexpr float kCatchesWithin = 1.25f, kAtticSpeed = 2, kRunClipSpeed = 3, kSillWaitSeconds = 1;
constexpr float kForgottenDesire = 5, kFullDesire = 10;
constexpr int kPointsInASearch = 3, kMostDraws = 9;

/// The first row that lists the place, or else the last.
template <class Row>
const Row& RowFor(const std::vector<Row>& table, std::vector<std::string_view> Row::*places, std::string_view place) {
    // The search stops before the last row, so a miss lands on that row untested. The table must
    // therefore hold at least one row, and its last row acts as the default whatever places it
    // lists.
    return *std::find_if(table.begin(), table.end() - 1,
                         [&](const Row& row) { return std::ranges::count(row.*places, place); });
}

}  // namespace

void ParentWayPoint::Describe(Type<ParentWayPoint>& type) {
    type.Field("isNeedBodyLookAtPoint", &ParentWayPoint::isNeedBodyLookAtPoint);
}

void Parent::Describe(Type<Parent>& type) {
    using T = Parent;
    type.Base<Character>()
        .Field("phraseGroup", &T::phraseGroup)
        .Field("playerPhraseGroup", &T::playerPhraseGroup)
        .Field("mouthSource", &T::mouthSource);
    type.Field("setLastPositionPlayer", &T::setLastPositionPlayer)
        .Field("transform", &T::transform)
        .Field("targetZavaru", &T::targetZavaru);
    type.Field("targetPlayer", &T::targetPlayer)
        .Field("targetPlayerFoot", &T::targetPlayerFoot)
        .Field("targetCameraPlayer", &T::targetCameraPlayer);
    type.Field("windowDoor", &T::windowDoor)
        .Field("curtainWindowDoor", &T::curtainWindowDoor)
        .Field("closetDoors", &T::closetDoors);
    type.Field("parentWayPoints", &T::parentWayPoints)
        .Field("wayPoints", &T::wayPoints)
        .Field("headLookAt", &T::headLookAt);

    type.Field("currentPlacePlayer", &T::currentPlacePlayer)
        .Field("lastPlaceEvidence", &T::lastPlaceEvidence)
        .Field("lastPunishments", &T::lastPunishments);
    type.Field("currentWindowToCheck", &T::currentWindowToCheck)
        .Field("currentBigNoisePlace", &T::currentBigNoisePlace);
    type.Field("countPunishments", &T::countPunishments).Field("countPointsChecked", &T::countPointsChecked);
    type.Field("currentSpeedAgent", &T::currentSpeedAgent)
        .Field("maxSpeedAgent", &T::maxSpeedAgent)
        .Field("currentAcceleration", &T::currentAcceleration);
    type.Field("distanceToPlayer", &T::distanceToPlayer)
        .Field("scaleDetection", &T::scaleDetection)
        .Field("speedDetection", &T::speedDetection);
    type.Field("detectionTimer", &T::detectionTimer)
        .Field("checkPlayerTimer", &T::checkPlayerTimer)
        .Field("probabilityCheckPlayer", &T::probabilityCheckPlayer);

    type.Field("isGameStarted", &T::isGameStarted)
        .Field("isPractice", &T::isPractice)
        .Field("ignoreNoises", &T::ignoreNoises);
    type.Field("isPlayerEscaped", &T::isPlayerEscaped)
        .Field("isPlayerCatched", &T::isPlayerCatched)
        .Field("isPlayerDetected", &T::isPlayerDetected);
    type.Field("isPlayerNoticed", &T::isPlayerNoticed).Field("isPlayerHasBeenDetected", &T::isPlayerHasBeenDetected);
    type.Field("isPlayerWasStudying", &T::isPlayerWasStudying)
        .Field("isPlayerAtHome", &T::isPlayerAtHome)
        .Field("isPlayerInDark", &T::isPlayerInDark);
    type.Field("isPlayerTeachesLessons", &T::isPlayerTeachesLessons)
        .Field("isIgnoreTeachesLessons", &T::isIgnoreTeachesLessons);
    type.Field("isSeekingPlayer", &T::isSeekingPlayer)
        .Field("isInterestedInPlayer", &T::isInterestedInPlayer)
        .Field("isChasingPlayer", &T::isChasingPlayer);
    type.Field("isCheckingLittleNoise", &T::isCheckingLittleNoise).Field("isCheckingEvidence", &T::isCheckingEvidence);
    type.Field("isForceDetectPlayerActive", &T::isForceDetectPlayerActive)
        .Field("isLockedInStoreroom", &T::isLockedInStoreroom);
    type.Field("isCurrentPlaceAttic", &T::isCurrentPlaceAttic).Field("isNeedCheckWindow", &T::isNeedCheckWindow);
    type.Field("isNeedGetToLastPosPlayer", &T::isNeedGetToLastPosPlayer)
        .Field("isNeedCheckBigNoise", &T::isNeedCheckBigNoise);
    type.Field("isNeedPlayerPunishe", &T::isNeedPlayerPunishe)
        .Field("isNeedCatchAfterScolds", &T::isNeedCatchAfterScolds);
    type.Field("isJumping", &T::isJumping).Field("isClimbing", &T::isClimbing);

    type.Operation("StartGame", &T::StartGame)
        .Operation("Enter", &T::Enter)
        .Operation("AgentEnable", &T::AgentEnable)
        .Operation("AgentDisable", &T::AgentDisable);
    // TeleportTo and Teleporting schedule and cancel the call by the name "Teleporting", so the
    // string has to stay the same in all three places.
    type.Operation("TeleportTo", &T::TeleportTo)
        .Operation("Teleporting", &T::Teleporting)
        .Operation("GoToWaypointName", &T::GoToWaypointName);
    type.Operation("GoToRandomWayPointSeek", &T::GoToRandomWayPointSeek)
        .Operation("ForceDetectPlayer", &T::ForceDetectPlayer);
    type.Operation("MadeLittleNoise", &T::MadeLittleNoise)
        .Operation("ForceMadeLittleNoise", &T::ForceMadeLittleNoise)
        .Operation("MadeBigNoise", &T::MadeBigNoise);
    type.Operation("CheckEvidencePlaceName", &T::CheckEvidencePlaceName)
        .Operation("CheckTeachesLessons", &T::CheckTeachesLessons);
    type.Operation("StartDoorEnding", &T::StartDoorEnding)
        .Operation("SetPlayerInDark", &T::SetPlayerInDark)
        .Operation("SetCurrentPlaceAttic", &T::SetCurrentPlaceAttic);
    type.Operation("SetPlayerAtHome", [](T& self, bool on) { self.isPlayerAtHome = on; });
    type.Operation("SetCurrentPlacePlayer", [](T& self, std::string_view place) { self.currentPlacePlayer = place; });
    type.Operation("SetCurrentWindowToCheck", [](T& self, std::string_view name) { self.currentWindowToCheck = name; });
}

void Parent::OnCreate() {
    Character::OnCreate();
    // The order of the children becomes the index of each waypoint. The ranges in seekTable and
    // the fallback to waypoint 0 depend on it, and CheckWaypoints verifies it by name.
    const List<ParentWayPoint*> found = parentWayPoints->GetAllInChildren<ParentWayPoint>();
    wayPoints.assign(found.begin(), found.end());
    stateMachine.Initialize(MakeState(Role::Idle));
    vision = Owner().Get<AI_Vision>();
    headLookAt = Owner().Get<HeadLookAt>();
    interactableForCheck = Owner().Get<InteractableForCheck>();
    eventManager = Owner().Get<EventMaganger>();
    musicManager = Find<MusicManager>();
}

void Parent::OnStart() { Reset(); }

void Parent::OnUpdate() {
    if (!isGameStarted) return;
    // Comes before the state's update, because CanReachPlayer and GetActivity read the stored
    // distance and do not measure it again.
    distanceToPlayer = Distance(transform->Position(), targetPlayer->Position());
    stateMachine.Update();
    LogicBodyLookAtPoint();
    LogicRoutine();
    // After a catch the state machine and the routine go on, but detection, windows, the gate and
    // link crossings are left alone.
    if (isPlayerCatched) return;
    LogicDetectPlayer();
    LogicDetectPlayerInDark();
    LogicCheckWindow();
    LogicGate();
    LogicNavMeshLinks();
}

MusicSubject::Activity Parent::GetActivity() const {
    // Without a waypoint the distance is reported as 0, the same as standing on one.
    const float toWaypoint = currentWaypoint ? Distance(Position(), currentWaypoint->Position()) : 0;
    return {Name() == "Mom", isInterestedInPlayer, isNeedPlayerPunishe, isChasingPlayer, distanceToPlayer, toWaypoint};
}

void Parent::StartGame() {
    const DifficultyLevel& difficulty = *DifficultyLevel::Instance;
    isGameStarted = true;
    isPlayerEscaped = false;
    currentAcceleration = difficulty.CurrentNpcAcceleration();
    speedDetection = difficulty.CurrentPlayerDetectionSpeed();
    countPunishments = 0;
    // This is a moment on the clock and not a countdown: RollCheckOnSon compares it with
    // Time::Now().
    checkPlayerTimer = Time::Now() + difficulty.CurrentTimerCheckPlayer();
    // The draw stays below the 5 above which ForgetDesire(false) clears it, so this head start
    // lasts through the reset state.
    desire = Random::Range(0.f, 3.f);
    Enter(Role::Reset);
    maxSpeedAgent = difficulty.CurrentNpcMaxSpeed();
    // The setting is turned round here: a difficulty without detection means practice, in which
    // GrowDesire adds nothing and never reports a strong desire.
    isPractice = !difficulty.CurrentNpcDetectPlayer();
    probabilityCheckPlayer = difficulty.CurrentProbabilityCheckPlayer();
}

// Clears the situation but not the game: desire, countPunishments, lastPlaceEvidence and the
// values taken from the difficulty keep what they had. A new flag that describes the current
// situation belongs in these lists, or it will carry over into the next round.
void Parent::Reset() {
    isAtHome = isPlayerTeachesLessons = isPlayerAtHome = true;
    isPlayerEscaped = isPlayerCatched = isPlayerDetected = isPlayerNoticed = isPlayerHasBeenDetected = false;
    isPlayerWasStudying = isPlayerInDark = isSawOnPlayerInDark = isIgnoreTeachesLessons = false;
    isSeekingPlayer = isInterestedInPlayer = isChasingPlayer = isCheckingLittleNoise = isCheckingEvidence = false;
    isForceDetectPlayerActive = isLockedInStoreroom = isCurrentPlaceAttic = isJumping = isClimbing = false;
    isNeedCheckWindow = isNeedBodyLookAtTarget = isNeedGetToLastPosPlayer = isNeedCheckBigNoise = false;
    isNeedPlayerPunishe = isNeedCatchAfterScolds = false;

    StopAgent();
    scaleDetection = 0;
    detectionTimer = traits.graceSeconds;
    SetSpeedAtOnce(1);
    countPointsChecked = 0;
    currentPlace = traits.homePlace;
    currentPlacePlayer = "Mainroom";
    anim->SetBool("Attic", false);
    StartEvents("Reset");
    StopStateCoroutine();
    PhraseManager::instance->StopPhraseAndSubtitle();
}

// Once isGameStarted is down, OnUpdate returns at once, so Idle is entered here but gets no
// updates from it.
void Parent::Stop() {
    isGameStarted = false;
    StopStateCoroutine();
    Enter(Role::Idle);
}

// Undoes AgentDisable and resumes the walk to the destination saved there. A teleport switches the
// agent directly and saves no destination, so whoever teleports a parent must send it on
// afterwards.
void Parent::AgentEnable() {
    agent->SetEnabled(true);
    agent->SetDestination(currentAgentDestination);
}

void Parent::AgentDisable() {
    // Has to be read before the agent goes off, since AgentEnable sends the parent back to this
    // point.
    currentAgentDestination = agent->Destination();
    agent->SetEnabled(false);
}

// Moves the parent with agent and animator off, so that neither steers the body meanwhile.
// Teleporting confirms the spot and switches both on again, so the agent is still off when this
// returns.
void Parent::TeleportTo(Object& target) {
    agent->SetEnabled(false);
    anim->SetEnabled(false);
    // The position is copied, so a target that moves afterwards is not followed.
    currentTeleportPos = target.Position();
    Owner().SetPosition(currentTeleportPos);
    // A teleport begun before the last one has finished takes over its repeating call instead of
    // adding a second.
    CancelCall("Teleporting");
    CallRepeating("Teleporting", 0.01f, 0.1f);
}

void Parent::Teleporting() {
    Owner().SetPosition(currentTeleportPos);
    // Returning here leaves the repeating call alive for another try 0.1 s later; only an arrival
    // cancels it.
    if (Distance(Position(), currentTeleportPos) > kArrivedWithin) return;
    anim->SetEnabled(true);
    agent->SetEnabled(true);
    CancelCall("Teleporting");
}

void Parent::GoToWaypointName(std::string_view namePoint) {
    const auto found = std::ranges::find(wayPoints, namePoint,
                                         [](const auto& point) -> std::string_view { return point->nameWaypoint; });
    // An unknown name changes nothing: the parent keeps its waypoint and state.
    if (found == wayPoints.end()) return Log::Warning("Waypoint with name {} not found.", namePoint);
    GoToWaypoint(*found);
}

void Parent::GoToWaypoint(const Ref<ParentWayPoint>& waypoint) {
    // A null waypoint sends the parent to waypoint 0, so the list must not be empty.
    currentWaypoint = waypoint ? waypoint : wayPoints[0];
    NextState(currentWaypoint->state);
}

// Picks up the errand that a big noise broke off. If that errand was itself a check or a window,
// the parent goes home instead of repeating it. With nothing remembered, GoToWaypoint falls back
// to waypoint 0.
void Parent::ReturnAfterCheck() {
    const Ref<ParentWayPoint>& before = lastWaypointBeforeBigNoise;
    if (before && (before->isCheck || before->isWindow)) return GoHome();
    GoToWaypoint(before);
}

// Sets the actual speed and the wanted one together. Changing currentSpeedAgent alone would leave
// LogicMovement to ease towards it over many frames.
void Parent::SetSpeedAtOnce(float speed) { agent->speed = currentSpeedAgent = speed; }

void Parent::GoToRandomWaypoint(int min, int max) {
    int index = Random::Range(min, max);
    // The upper bound is exclusive. Up to nine draws try to avoid the previous point, after which
    // a repeat is accepted. That limit ends the loop when the range holds a single point: with 5
    // and 6 every draw gives 5.
    for (int draws = 1; index == previousIndex && draws < kMostDraws; ++draws) index = Random::Range(min, max);
    GoToWaypoint(wayPoints[index]);
    previousIndex = index;
}

void Parent::GoToRandomWayPointSeek() {
    if (countPointsChecked >= kPointsInASearch) {
        // A count of 3 means that the third point has been given out, and 4 that the search is
        // over. Further calls keep it at 4 and go home again.
        countPointsChecked = kPointsInASearch + 1;
        return GoHome();
    }
    // The count picks the range for this leg, so each row needs entries for 0, 1 and 2.
    const auto [first, last] =
        RowFor(traits.seekTable, &ParentTraits::SeekRow::places, lastPlaceSawPlayer).ranges.at(countPointsChecked);
    // Counted before she goes, so that a closet passed over on the way takes back this very count.
    ++countPointsChecked;
    // The table's ranges include their last point, hence the added one: a range of 4 to 6 becomes
    // 4 and 7, which draws 4, 5 or 6.
    GoToRandomWaypoint(first, last + 1);
}

// Eases the agent towards currentSpeedAgent and matches the walking animation to its real
// velocity. While the parent walks, two easings apply in a frame, one at a fixed rate and one at
// the difficulty's; a stopped or disabled agent gets only the first.
void Parent::LogicMovement() {
    constexpr float kCloseEnough = 0.05f, kEasingSeconds = 5, kAccelerationPerSpeed = 10, kClipEasing = 5;
    const auto ease = [this](float rate) {
        // Close to the goal the speed is left alone, as a Lerp would keep creeping towards it
        // without arriving.
        if (std::abs(agent->speed - currentSpeedAgent) <= kCloseEnough) return;
        // At rate 1 and a frame of 0.02 s the fraction is 0.004, so going from 1 towards 3 adds
        // 0.008 in that frame.
        agent->speed = Lerp(agent->speed, currentSpeedAgent, rate * Time::Delta() / kEasingSeconds);
    };
    // The limit is written back, so a wish above maxSpeedAgent is forgotten and does not return if
    // the limit is raised later.
    currentSpeedAgent = std::max(0.f, std::min(currentSpeedAgent, maxSpeedAgent));
    ease(1);
    if (!agent->IsEnabled()) return;
    // Ten times the speed lets the agent reach full pace from rest in about 0.1 s at any speed.
    agent->acceleration = agent->speed * kAccelerationPerSpeed;
    // Overrides the eased speed in each frame spent in the attic, whatever speed a state has asked
    // for.
    if (isCurrentPlaceAttic) agent->speed = kAtticSpeed;
    if (agent->IsStopped()) return anim->SetFloat("MovementSpeed", 0);
    // A velocity of 3 gives 1 and a velocity of 1.5 gives 0.5.
    const float pace = Length(agent->Velocity()) / kRunClipSpeed;
    anim->SetFloat("MovementSpeed", Lerp(anim->GetFloat("MovementSpeed"), pace, kClipEasing * Time::Delta()));
    ease(currentAcceleration);
}

// Adds to the desire and tells whether it may be acted on now. It goes on growing while something
// more pressing blocks it, so a strong desire is reported as soon as the last of these flags
// drops. At 0.1 a second, going from 3 to 10 takes 70 seconds.
bool Parent::GrowDesire(float perSecond) {
    if (isPractice) return false;
    if (desire < kFullDesire) desire += perSecond * Time::Delta();
    return desire > kStrongDesire && !isPlayerHasBeenDetected && !isCheckingLittleNoise && !isNeedPlayerPunishe &&
           !isCheckingEvidence && !isNeedCheckBigNoise && !isNeedCheckWindow;
}

// Plays the right animation when the agent comes to a link in the mesh. The flags let each
// crossing begin once and are cleared when the agent is off the link. A shut window adds a stop:
// the parent opens curtain and window, waits a second and then jumps.
void Parent::LogicNavMeshLinks() {
    const NavAgent::LinkCrossing* link = agent->CurrentLink();
    if (!link) isJumping = isClimbing = false;
    // A wait at the sill belongs to the errand that brought the parent there.
    if (!link || waitsAtSillIn.Get() != stateMachine.currentState.get()) waitsAtSillIn = nullptr;
    if (!link || isJumping || isClimbing) return;

    // Runs in each frame until the crossing begins, which also holds a parent waiting at the sill
    // in place, facing along the link.
    Owner().SetPose(link->start, LookRotation(Flat(link->end - link->start)));
    if (link->area == "Climbing")
        return BeginLink(isClimbing, link->tag == "ClimbingDown" ? "Climbing Down" : "Climbing Up");
    if (link->area == "Jump Off") return BeginLink(isJumping, "Jump Out Roof");
    if (link->tag != "Windows") return;
    // The running wait is part of the test, or each frame with the window still shut would push
    // the end of the wait further away. Opened at time 10, the sill is left in the first frame at
    // or after 11.
    if (!windowDoor->IsOpened() && isAtHome && !waitsAtSillIn) {
        StopAgent();
        curtainWindowDoor->NpcForceOpen();
        windowDoor->NpcForceOpen();
        waitsAtSillIn = stateMachine.currentState.get();
        sillWaitEnds = Time::Now() + kSillWaitSeconds;
    }
    // Has to come before the jump test below, which refuses a stopped agent. If the window is
    // still shut by then, the next frame at home starts a new wait.
    if (waitsAtSillIn && Time::Now() >= sillWaitEnds) {
        waitsAtSillIn = nullptr;
        StartAgent();
    }
    // A window that already stands open needs no wait, so the jump begins in the first frame on
    // the link.
    if (!agent->IsStopped() && windowDoor->IsOpened()) BeginLink(isJumping, "Jump out window");
}

// Takes isJumping or isClimbing by reference. Raising it keeps LogicNavMeshLinks from starting the
// animation and its events again in the next frame.
void Parent::BeginLink(bool& begun, std::string_view animatorState) {
    StartEvents("Meshlink Start");
    anim->Play(animatorState);
    begun = true;
}

void Parent::SayLine(int number) const { PhraseManager::instance->PlayPhraseWithSubtitle(Name(), number); }

bool Parent::IsSpeaking() const { return mouthSource->IsPlaying(); }

void Parent::StartEvents(std::string_view nameList) const { eventManager->StartEvents(nameList); }

// One place of evidence may put several places back, as its row lists them. A place found in no
// row uses the last one.
void Parent::ResetEvidence() const {
    for (const std::string_view place :
         RowFor(traits.evidenceTable, &ParentTraits::EvidenceRow::foundAt, lastPlaceEvidence).placesReset) {
        interactableForCheck->ResetAllEvidence(place);
    }
}

// Nearness is not enough: the vision must have the player too.
bool Parent::CanReachPlayer() const { return distanceToPlayer < kCatchesWithin && vision->isDetectTarget; }

void Parent::ForgetDesire(bool isBeingMet) {
    // When the desire is being met it goes to 0 from any height. Otherwise 6 is cleared but 4 is
    // kept to grow further.
    if (isBeingMet || desire > kForgottenDesire) desire = 0;
}

// The parent's own detection counts, but from the spouse only a catch or a punishment still due. A
// missing spouse disturbs nothing.
bool Parent::IsHouseCalm() const {
    const Parent* spouse = Spouse();
    return !isPlayerHasBeenDetected && !(spouse && (spouse->isPlayerCatched || spouse->isNeedPlayerPunishe));
}

bool Parent::RollCheckOnSon() const {
    // A probability of 30 passes for rolls of 0 to 29, and 0 never passes. The roll counts only
    // once the timer's moment has gone by.
    return probabilityCheckPlayer > Random::Range(0, 100) && Time::Now() > checkPlayerTimer;
}

// Checks the names that the code passes as plain strings, so that a misspelt or missing one is
// reported here and not first met in play. A new phrase group, animator parameter or animator
// state should be added to these lists.
void Parent::OnCheckContent() {
    static constexpr std::string_view kSharedGroups[] = {"Force detected player",
                                                         "Double big noise",
                                                         "I should check my son",
                                                         "Reaction to study",
                                                         "Check part act 1",
                                                         "Check part act 2",
                                                         "Check part act 2 for Mainroom",
                                                         "Check part act 3",
                                                         "Phrases for closets",
                                                         "Reaction to missing player",
                                                         "Reaction to window start",
                                                         "Reaction to window end",
                                                         "Reaction to little noise start",
                                                         "Reaction to little noise end",
                                                         "Cheater",
                                                         "Reaction to losing a player",
                                                         "Notified dad about missing player",
                                                         "Seeking Player",
                                                         "First player detection",
                                                         "Second player detection",
                                                         "Catch",
                                                         "Swears out loud",
                                                         "Scolds the player",
                                                         "Reaction to an open gate",
                                                         "Ending Door"};
    for (const std::string_view group : kSharedGroups) phraseGroup->CheckGroup(*this, group);
    for (const std::string_view group : traits.phraseGroups) phraseGroup->CheckGroup(*this, group);
    for (const auto& noise : traits.noisePlaces) phraseGroup->CheckGroup(*this, noise.phrase);
    for (const int line : traits.lines) PhraseManager::instance->CheckLine(*this, Name(), line);
    // Their speakers may be missing from a scene that never plays those moments, but not from the voices.
    for (const auto& [speaker, line] : traits.cuedLines) {
        if (!VoiceLines::Line(speaker, line, SetLanguage::Eng))
            Mistake("there is no line " + VoiceLines::SubtitleKey(speaker, line));
    }

    std::vector<std::string_view> parameters{"MovementSpeed",   "isMovement", "Attic",   "Check",   "LookAround",
                                             "NoticedEvidence", "Swears",     "Angry_B", "Angry_C", "Phone"};
    parameters.insert(parameters.end(), traits.animatorParameters.begin(), traits.animatorParameters.end());
    for (const std::string_view name : parameters) {
        if (!anim->HasParameter(name)) Mistake(fmt::format("the animator has no parameter \"{}\"", name));
    }
    // LogicNavMeshLinks starts the climbing and jumping states by these exact names, so a renamed
    // state has to change in both places.
    for (const char* name :
         {"Blend Tree", "Catch", "Catch Attic", "Climbing Up", "Climbing Down", "Jump Out Roof", "Jump out window"}) {
        if (!anim->HasState(name)) Mistake(fmt::format("the animator has no state \"{}\"", name));
    }
    CheckWaypoints();
}

void Parent::CheckWaypoints() const {
    // Additional waypoints are accepted; only too few are a mistake.
    if (wayPoints.Count() < traits.waypointCount)
        Mistake(fmt::format("expected {} waypoints, found {}", traits.waypointCount, wayPoints.Count()));
    std::vector<Vec3> corners;
    for (int index = 0; index < wayPoints.Count(); ++index) {
        const ParentWayPoint& point = *wayPoints[index];
        // Waypoint 7 must have a name that ends in (7). A child moved or inserted in the hierarchy
        // shifts the later indices and shows up here, before the index ranges in the tables send a
        // parent to the wrong spot.
        if (!point.nameWaypoint.ends_with(fmt::format("({})", index)))
            point.Mistake(fmt::format("expected a name that ends in ({})", index));
        const std::optional<Vec3> floor = Navigation::Sample(point.Position(), 1);
        // Half the arrival distance is allowed, so a parent standing on the nearest floor is still
        // well within reach of the point.
        if (!floor || Distance(*floor, point.Position()) > kArrivedWithin / 2) {
            point.Mistake(
                fmt::format("it is off the mesh; the nearest floor is {}", Codec<std::optional<Vec3>>::Print(floor)));
        } else if (Navigation::FindPath(wayPoints[0]->Position(), *floor, corners) != PathStatus::Complete) {
            // Any result but a complete path ends here, so a path that leads only part of the way
            // is a mistake as well.
            point.Mistake("it cannot be reached from waypoint 0");
        }
    }
}

}  // namespace tiptoe
