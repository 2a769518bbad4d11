#pragma once

#include "characters/framework/Character.h"
#include "characters/framework/WayPoint.h"

namespace tiptoe {

class AI_Vision;
class AudioSource;
class Camera;
class HeadLookAt;
class MeshRenderer;
class PhraseGroup;
class PhraseManager;
class VeskControlPanel;
class VeskGameController;
class VeskInteractable;
class VeskInteractableForCheck;
class VeskInteractionController;
class VuviState;

/// A mark of Zozev's. What he does there is up to the state he is in.
class WayPointZozev : public WayPoint {
public:
    enum class WaypointState { Idle, Check };
    static void Describe(Type<WayPointZozev>& type) { type.Field("waypointState", &WayPointZozev::waypointState); }

    WaypointState waypointState = WaypointState::Idle;
};

/// The captor of the computer's game. He lives in the basement, answers the door, brings boxes, looks the main room
/// over for signs that Vuvi has been out, punishes him with a shock, comes at the lift's noise, chases and catches.
class Zozev : public Character {
public:
    /// Places in `wayPoints`.
    enum Waypoint { kBasement = 0, kMainroom = 1, kSwitch = 2, kShelf = 3, kAfterDelivery = 4, kLift = 5, kCount };
    static constexpr float kArrivedWithin = 0.1f;

    static void Describe(Type<Zozev>& type);
    static inline Ref<Zozev> instance;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;
    void OnCheckContent() override;

    void ZozevReset();
    void TogglePause(bool on);
    /// Frozen where he stands, as at the end of a game.
    void Stop();
    void MadeBigNoise();
    void ToggleOpenMainDoor(bool on);
    void MainDoorOpened();
    void ToggleCrouch(bool on);
    void CheckPlayerInCage();
    void ForceDetect();
    void SetIsNeedDeliveryBox() { isNeedDeliveryBox = true; }
    void SetIsNeedSayOhYouBastrad() { isNeedSayOhYouBastrad = true; }

    // For his states.
    Vec3 WaypointPosition(int index) const { return wayPoints[index]->Position(); }
    Object& WaypointLookAt(int index) const { return *wayPoints[index]->lookAtTransform; }
    bool IsAt(int index) const;
    void TeleportTo(Vec3 position);
    void SetSpeedAtOnce(float speed);
    void Say(int line);
    void SayGroup(std::string_view group);
    /// A wait of his: it stands still while he is paused.
    Sequence Wait(float seconds);

    Ref<AI_Vision> vision;
    Ref<HeadLookAt> headLookAt;
    Ref<PhraseManager> phraseManager;
    Ref<VeskInteractableForCheck> interactableForCheck;
    Ref<VeskInteractionController> veskInteractionController;
    Ref<VeskControlPanel> veskControlPanel;
    Ref<VeskGameController> veskGameController;
    Ref<VuviState> vuviState;
    Ref<PhraseGroup> phraseGroup;
    Ref<AudioSource> mouthSource;
    Ref<Object> targetPlayer, targetPlayerFoot, transformZozev, parentWayPoints;
    List<Ref<WayPointZozev>> wayPoints;
    Ref<VeskInteractable> mainDoor, mainDoorBolt, cageDoor, boxInShalfe;
    Ref<AudioSource> doorKnockSource, catchSource;
    Ref<MeshRenderer> boxInHand;
    Ref<Camera> catchCamera;

    float currentSpeedAgent = 1, currentAcceleration = 1, distanceToPlayer = 0;
    float remainingTime = 0;
    bool isPlayerCatched = false, isCrouching = false, isOpeningMainDoor = false, isZozevPaused = false;
    bool isNeedCheckBigNoise = false, isNeedCheckAfterDelivery = false, isNeedPlayerPunishe = false;
    bool isNeedSayOhYouBastrad = false, isNeedDeliveryBox = false, isNeedCatchPlayerAfterPanel = false;

private:
    void SaveCurrentDestination();
    void LoadCurrentDestination();
    void TeleportFinish();
    void SetMainDoorSpeed(float speed);
    Sequence KnockingCoroutine();
    Sequence OpenMainDoorCoroutine();
    void MainDoorKnocked();

    Vec3 currentTeleportPos{0};
};

}  // namespace tiptoe
