#pragma once

#include "characters/parents/Parent.h"

namespace tiptoe {

class Dad;
class SteamController;

/// The mother: she cooks, waters the flowers, answers the bell and airs the kitchen.
class Mom : public ParentOf<Mom, Dad> {
public:
    /// Places in `wayPoints`.
    enum Waypoint {
        kCook = 0,
        kAfterLockUp = 13,
        kScold = 18,
        kFrontDoor = 21,
        kInsideStoreroom = 28,
        kKitchenWindow = 29,
        kGate = 30,
        kFlowers = 31,
        kWatch = 32,
        kChildren = 40,
        kBroom = 41,
        kMop = 42,
        kToilet = 43,
        kValve = 44,
        kGlanceAtWindow = 45,
        kDesk = 47,
        kRoofStart = 48,
        kRoofEnd = 49,
        kLeftYard = 50,
        kRefuge = 56
    };
    static constexpr int kAllGarbage = 78, kAllDirt = 13;
    /// After so many trips to the door she goes out to the children, and then never answers again.
    static constexpr int kMostBellChecks = 17;

    static void Describe(Type<Mom>& type);
    /// Her numbers and tables, and what she asks of the content.
    static const ParentTraits& OwnTraits();

    void OnCreate() override;
    void StartGame() override;
    void Reset() override;

    void MadeBigNoise(std::string_view namePlace) override;
    void MadeBellNoise();
    /// Loud music from a room: one of the two parents goes to see, the one who is busy with it already or free,
    /// else either; nobody while the father sleeps or she sits with the children.
    void HearLoudMusic(std::string_view namePlace);
    void CheckEvidencePlaceName(std::string_view namePlace) override;
    void CheckSmokeInKitchen();
    void StartMoveToGate();
    /// Out of the storeroom: she searches, or runs to the gate if that is open. Nothing once she is out.
    void LeaveStoreroom();
    void IsScared();
    /// From now on the kitchen window and its curtain ought to be open.
    void ExpectWindowOpen();
    void AirKitchen();
    /// From 0 to 2, as the trips to the door mount up.
    int BellAnnoyance() const { return std::min(countBellChecked / 2, 2); }

    Ref<Interactable> valveWater, radio, washer, curtain;
    int countBellChecked = 0, countGarbage = kAllGarbage, countDirt = kAllDirt;
    bool isPlayerBehindWindow = false, isPlayerOnStreet = false, isWateringState = false,
         isNeedWaitBeforeWatering = false;
    bool isNeedCheckBellNoise = false, isNeedOpenWindow = false, isNeedWatchGate = false;
    bool isToiletClean = false, isThereMop = false;

private:
    std::shared_ptr<State> MakeState(Role role) override;
    void LogicRoutine() override;
    bool IsBlind() const override { return isLockedInStoreroom; }
    bool IsBusyWithGate() const override { return isNeedWatchGate; }
    bool DetectsAtOnce() const override { return isPlayerHasBeenDetected || isPlayerOnStreet; }
    float DetectionFactor() const override { return isPlayerBehindWindow ? 5 : 3; }
    bool IsKitchenSmoky() const;

    Ref<SteamController> steamController;
};

class WayPointMom : public ParentWayPointOf<WayPointMom> {
public:
    enum class WaypointState {
        Cook,
        Smoke,
        Bell,
        Check,
        Seek,
        Window,
        CheckCloset,
        WatchGate,
        WaterFlowers,
        WatchOnPlayer,
        CheckOther,
        Children,
        CheckPlayer
    };

    static std::shared_ptr<State> MakeState(WaypointState kind);

    WaypointState waypointState = WaypointState::Seek;
};

}  // namespace tiptoe
