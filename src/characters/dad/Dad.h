#pragma once

#include "characters/parents/Parent.h"
#include "world/props/SmsManager.h"

namespace tiptoe {

class Mom;
class Animation_Controller;

/// The father: he watches the match, reads his phone, goes to the toilet and minds the gate.
class Dad : public ParentOf<Dad, Mom>, public SmsReader {
public:
    /// Places in `wayPoints`.
    enum Waypoint {
        kCouch = 0,
        kPhone = 1,
        kYardForward = 29,
        kScold = 35,
        kToilet = 38,
        kSquats = 39,
        kBasin = 40,
        kBush = 41,
        kLapPost = 42,
        kCheckMainroom = 43,
        kCheckBedroom = 46,
        kOutsideStoreroom = 48,
        kGatePanel = 49,
        kDesk = 50,
        kWatch = 52,
        kWaitForBathroom = 53,
        kRoofStart = 55,
        kRoofEnd = 56,
        kInsideStoreroom = 57
    };

    static void Describe(Type<Dad>& type);
    /// His numbers and tables, and what he asks of the content.
    static const ParentTraits& OwnTraits();

    void StartGame() override;
    void Reset() override;

    void MadeBigNoise(std::string_view namePlace) override;
    void CheckEvidencePlaceName(std::string_view namePlace) override;
    void CheckTeachesLessons() override;
    /// His phone has a message.
    void CheckPhone() override;
    /// He is done with the phone, and answers.
    void SendSms() const;
    void DrinkBeer();
    void NightstandMove();
    void StartHelpMom();

    Ref<Animator> animFace;
    Ref<Object> phoneInHand;
    Ref<Interactable> phone, toiletCap, nightstand, doorStoreroom, enterenceDoor;
    Ref<Animation_Controller> gate;
    float sleepTimer = 0, checkingPhoneTimer = 0;
    /// The player has passed this part of a lap.
    bool runningTriggerA = false, runningTriggerB = false, runningTriggerC = false;
    bool beerHaveSleepingPill = false, isDrankItAll = false, isDadSleep = false;
    bool isPissingState = false, isNeedWaitBeforeToilet = false, isNeedHelpMom = false, isNeedCloseGate = false;
    bool isNeedCheckPhone = false, isSayPhraseNeedCheckPhone = false;

private:
    std::shared_ptr<State> MakeState(Role role) override;
    void LogicRoutine() override;
    void LogicGate() override;
    bool IsAsleep() const override { return isDadSleep; }
    bool IsBlind() const override { return isDadSleep; }
    bool IsBusyWithGate() const override { return isNeedCloseGate; }
    bool IsDeaf() const override { return Parent::IsDeaf() || isNeedHelpMom; }
    float DetectionFactor() const override { return 3.5f; }
    void NotificationOnPhone();
    void SendDelayNotificationOnPhone();

    /// For the chat on the child's computer.
    Ref<SmsManager> smsManager;
};

class WayPointDad : public ParentWayPointOf<WayPointDad> {
public:
    enum class WaypointState {
        WatchTV,
        CloseGate,
        Phone,
        Check,
        Seek,
        Window,
        CheckCloset,
        Toilet,
        WashHand,
        CheckPlayer,
        WatchOnPlayer
    };

    static std::shared_ptr<State> MakeState(WaypointState kind);

    WaypointState waypointState = WaypointState::Seek;
};

}  // namespace tiptoe
