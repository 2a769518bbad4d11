#pragma once

#include "characters/framework/Character.h"
#include "characters/framework/WayPoint.h"
#include "characters/parents/Evidence.h"
#include "core/services/SceneInstance.h"
#include "engine/scene/Find.h"
#include "world/audio/MusicManager.h"

namespace tiptoe {

class AI_Vision;
class AudioSource;
class EventMaganger;
class HeadLookAt;
class SetLastPositionPlayer;

/// A parent's waypoint. It keeps one state, which is entered again on every visit.
class ParentWayPoint : public WayPoint {
public:
    static void Describe(Type<ParentWayPoint>& type);

    std::shared_ptr<State> state;
    /// A seek point may leave the parent facing the way he came.
    bool isNeedBodyLookAtPoint = true;
    // Nobody goes back to one of these when a check is over.
    bool isWindow = false, isCheck = false;
};

/// What the waypoints of one parent are alike in: the `waypointState` of each, named in content, picks the state that
/// it keeps, which `Self::MakeState` makes.
template <class Self>
class ParentWayPointOf : public ParentWayPoint {
public:
    static void Describe(Type<Self>& type) {
        type.template Base<ParentWayPoint>().Field("waypointState", &Self::waypointState);
    }

    void OnCreate() override {
        ParentWayPoint::OnCreate();
        using Kind = typename Self::WaypointState;
        const Kind kind = static_cast<const Self&>(*this).waypointState;
        isWindow = kind == Kind::Window;
        isCheck = kind == Kind::Check;
        if constexpr (requires { Kind::CheckOther; }) isCheck = isCheck || kind == Kind::CheckOther;
        state = Self::MakeState(kind);
    }
};

/// The states that both parents have, each under a class name of its own.
enum class Role {
    Idle,
    Reset,
    HearLittleNoise,
    MoveToBigNoise,
    LastPosPlayer,
    Seek,
    Chase,
    Catch,
    Check,
    CheckPlayer,
    MissingPlayer,
    GoesToPunish,
    WatchOnPlayer,
    LockedUp,
    DoorEnding,
    RoofEnding
};

/// What tells the parents apart in numbers and names.
struct ParentTraits {
    /// Which waypoints a search draws its first, second and third point from: pairs of indices, both included.
    struct SeekRow {
        std::vector<std::string_view> places;
        std::array<std::pair<int, int>, 3> ranges;
    };
    struct NoisePlace {
        std::string_view place;
        int waypoint;
        /// What the parent says on setting out.
        std::string_view phrase;
    };
    struct EvidenceRow {
        std::vector<std::string_view> foundAt, placesReset;
    };

    std::string_view name, homePlace;
    /// The window that a window check looks at until the scene names another.
    std::string_view firstWindowToCheck;
    /// How long a noticed player may be out of sight before the chase begins, in all, between two resets.
    float graceSeconds;
    /// The last row of each serves for every other place.
    std::vector<SeekRow> seekTable;
    std::vector<EvidenceRow> evidenceTable;
    std::vector<NoisePlace> noisePlaces;
    // For the content check: what the code asks of the content.
    int waypointCount;
    std::vector<std::string_view> phraseGroups, animatorParameters;
    std::vector<int> lines;
    /// Lines of others that this parent's scenes cue, by speaker and number.
    std::vector<std::pair<std::string_view, int>> cuedLines;
};

/// What the mother and the father share: they see, hear, search, chase and catch.
/// Their states, each other and the game flow read and write the public fields directly.
class Parent : public Character, public MusicSubject {
public:
    static constexpr float kArrivedWithin = 0.1f;
    /// Above this the desire sends a parent off.
    static constexpr float kStrongDesire = 7;

    static void Describe(Type<Parent>& type);

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnCheckContent() override;

    const ParentTraits& Traits() const { return traits; }
    std::string_view Name() const { return traits.name; }
    /// The other parent; null in a scene with only one.
    virtual Parent* Spouse() const = 0;
    Activity GetActivity() const override;

    // The game's course.
    virtual void StartGame();
    virtual void Reset();
    void Stop();
    void Enter(Role role) { NextState(MakeState(role)); }

    // Moving.
    void AgentEnable();
    void AgentDisable();
    void TeleportTo(Object& target);
    void GoToWaypointName(std::string_view namePoint);
    /// Waypoint 0 stands in for none.
    void GoToWaypoint(const Ref<ParentWayPoint>& waypoint);
    void GoHome() { GoToWaypoint(nullptr); }
    /// Back to what a big noise interrupted, unless that was a check too.
    void ReturnAfterCheck();
    void SetSpeedAtOnce(float speed);
    /// The next of a search's three points, and after those home.
    void GoToRandomWayPointSeek();

    // What the house tells them.
    void MadeLittleNoise() { HearLittleNoise(false); }
    /// Heard from any room.
    void ForceMadeLittleNoise() { HearLittleNoise(true); }
    virtual void MadeBigNoise(std::string_view namePlace) = 0;
    void ForceDetectPlayer();
    virtual void CheckEvidencePlaceName(std::string_view namePlace);
    virtual void CheckTeachesLessons();
    void LockedInStoreroom();
    void StartDoorEnding();
    void SetAtHome(bool atHome);
    /// The dark gives no cover to a player who is seen entering it.
    void SetPlayerInDark(bool inDark);
    void SetCurrentPlaceAttic(bool inAttic);

    // For the states.
    void Say(std::string_view group) const { phraseGroup->PlayPhraseName(group); }
    void SayLine(int number) const;
    bool IsSpeaking() const;
    void StartEvents(std::string_view nameList) const;
    void ResetEvidence() const;
    bool IsWithPlayer() const { return currentPlace == currentPlacePlayer; }
    bool CanReachPlayer() const;
    /// The next catch will be the last.
    void UseUpPatience() { countPunishments = 2; }
    /// A reset drops a desire that is pressing or being seen to.
    void ForgetDesire(bool isBeingMet);
    /// Whether this errand will end with a look at the son.
    bool RollCheckOnSon() const;
    /// Neither parent is after the player.
    bool IsHouseCalm() const;
    template <class S>
    bool IsSpouseIn() const {
        return Spouse() && Spouse()->IsIn<S>();
    }

    Ref<AI_Vision> vision;
    Ref<HeadLookAt> headLookAt;
    Ref<EventMaganger> eventManager;
    Ref<MusicManager> musicManager;
    Ref<InteractableForCheck> interactableForCheck;
    Ref<PhraseGroup> phraseGroup, playerPhraseGroup;
    Ref<SetLastPositionPlayer> setLastPositionPlayer;
    Ref<Object> targetZavaru, targetPlayer, targetPlayerFoot, targetCameraPlayer;
    /// The point that distances to the player are measured from.
    Ref<Object> transform;
    Ref<Interactable> windowDoor, curtainWindowDoor;
    List<ClosetDoorsData> closetDoors;

    List<Ref<ParentWayPoint>> wayPoints;
    Ref<ParentWayPoint> currentWaypoint, lastWaypoint;
    Ref<ParentWayPoint> lastWaypointBeforeLittleNoise, lastWaypointBeforeCheckWindow, lastWaypointBeforeBigNoise;

    std::string currentPlace, currentPlacePlayer, lastPlaceSawPlayer, lastPlaceEvidence, lastPunishments;
    std::string currentWindowToCheck, currentBigNoisePlace;
    int countPunishments = 0, countPointsChecked = 0;
    /// How many open closets in a row the search is passing over right now.
    int closetsSkipped = 0;
    float currentSpeedAgent = 1, currentAcceleration = 1, distanceToPlayer = 0;
    /// The detection meter: at 1 the chase begins.
    float scaleDetection = 0;
    /// No look at the son before this time.
    float checkPlayerTimer = 0;
    /// To water the flowers or to go to the toilet, 0 to 10.
    float desire = 0;

    bool isGameStarted = false, isPractice = false, ignoreNoises = false, isAtHome = false;
    // The player.
    bool isPlayerEscaped = false, isPlayerCatched = false, isPlayerDetected = false, isPlayerNoticed = false;
    bool isPlayerHasBeenDetected = false, isPlayerWasStudying = false, isPlayerAtHome = false, isPlayerInDark = false;
    bool isPlayerTeachesLessons = false, isIgnoreTeachesLessons = false;
    // What the parent is doing.
    bool isSeekingPlayer = false, isInterestedInPlayer = false, isChasingPlayer = false, isCheckingLittleNoise = false;
    bool isCheckingEvidence = false, isForceDetectPlayerActive = false, isLockedInStoreroom = false,
         isCurrentPlaceAttic = false;
    // What is yet to be done.
    bool isNeedCheckWindow = false, isNeedGetToLastPosPlayer = false, isNeedCheckBigNoise = false;
    bool isNeedPlayerPunishe = false, isNeedCatchAfterScolds = false;

protected:
    explicit Parent(const ParentTraits& traits) : traits(traits), detectionTimer(traits.graceSeconds) {
        currentWindowToCheck = traits.firstWindowToCheck;
    }
    /// Gives the shared members the names they have on this parent, such as `agentMom`.
    template <class T>
    static void DescribeOwnNames(Type<T>& type, const std::string& who);

    virtual std::shared_ptr<State> MakeState(Role role) = 0;
    /// Speed easing and the desire, in this parent's order.
    virtual void LogicRoutine() = 0;
    virtual void LogicGate() {}
    virtual bool IsAsleep() const { return false; }
    /// Locked in or asleep, as the case may be.
    virtual bool IsBlind() const = 0;
    /// Guarding or closing it: deaf to noises, and chasing only a player who comes near.
    virtual bool IsBusyWithGate() const = 0;
    virtual bool IsDeaf() const {
        return isLockedInStoreroom || isPlayerDetected || isPlayerCatched || IsBusyWithGate() || IsAsleep();
    }
    virtual bool DetectsAtOnce() const { return isPlayerHasBeenDetected; }
    virtual float DetectionFactor() const = 0;

    void LogicMovement();
    /// Grows the desire; true when it is strong and nothing about the player stands in its way.
    bool GrowDesire(float perSecond);
    void RunAfterSecondNoise();
    void SetOutForBigNoise(std::string_view namePlace, bool playerRemarks);

    float movementPlayerInDarkThreshold = 0.01f;

private:
    void HearLittleNoise(bool isForced);
    void GoToRandomWaypoint(int min, int max);
    void Teleporting();
    void LogicDetectPlayer();
    void RaiseDetection();
    void LowerDetection();
    void StartChase(float meter);
    void LogicDetectPlayerInDark();
    void LogicCheckWindow();
    void DefineWindowsForCheck();
    void LogicNavMeshLinks();
    void BeginLink(bool& begun, std::string_view animatorState);
    void CheckWaypoints() const;

    const ParentTraits& traits;
    Ref<Object> parentWayPoints;
    Ref<AudioSource> mouthSource;
    Vec3 currentTeleportPos, previousPlayerInDarkPosition;
    int previousIndex = -1;
    float maxSpeedAgent = 4, speedDetection = 1, probabilityCheckPlayer = 20;
    float detectionTimer, lastNoiseTime = 0, sillWaitEnds = 0;
    /// The state in which the parent waits at the kitchen sill for the window to open; null when she does not.
    Ref<State> waitsAtSillIn;
    bool isSawOnPlayerInDark = false, isJumping = false, isClimbing = false;
};

/// What the mother and the father each are alike: made with their own numbers (`Self::OwnTraits()`), the one of them
/// in the scene, found on first use, the first-come rule at creation that keeps it one, and the other of the two.
template <class Self, class Other>
class ParentOf : public Parent {
public:
    /// Null in a scene without this parent.
    static Self* Instance() { return instance.Get(true); }

    void OnCreate() override {
        if (instance.Claim(static_cast<Self&>(*this))) Parent::OnCreate();
    }
    /// Made where both parents are known.
    Parent* Spouse() const override;

protected:
    ParentOf() : Parent(Self::OwnTraits()) {}

private:
    static inline SceneInstance<Self> instance;
};

template <class T>
void Parent::DescribeOwnNames(Type<T>& type, const std::string& who) {
    type.template Base<Parent>();
    type.Field("agent" + who, &T::agent).Field("anim" + who, &T::anim).Field("vision" + who, &T::vision);
    type.Field("transform" + who, &T::transform).Field("currentPlace" + who, &T::currentPlace);
    type.Field("is" + who + "AtHome", &T::isAtHome).Field("lastPlace" + who + "SawPlayer", &T::lastPlaceSawPlayer);
    type.Field("currentWaypoint" + who, &T::currentWaypoint).Field("lastWaypoint" + who, &T::lastWaypoint);
    type.Operation(who + "Reset", &T::Reset)
        .Operation("Stop" + who, &T::Stop)
        .Operation("Set" + who + "AtHome", &T::SetAtHome);
    type.Operation("Locked" + who + "InStoreroom", &T::LockedInStoreroom);
    type.Operation("SetCurrentPlace" + who, [](T& self, std::string_view place) { self.currentPlace = place; });
}

}  // namespace tiptoe
