/*
 * Drives Zozev with a state machine: OnUpdate runs the current state, while OnPhysicsStep eases
 * his speed and walking animation. Events such as MadeBigNoise, ToggleOpenMainDoor and
 * CheckPlayerInCage switch the state or hold him at the main door until a timed sequence lets him
 * go on. While isZozevPaused is set, both updates return early, and the timed waits watch the same
 * flag. OnCreate must gather the waypoints before OnStart calls ZozevReset, which teleports him to
 * one of them.
 */
#include "minigame/characters/Zozev.h"

#include "characters/framework/AI_Vision.h"
#include "characters/framework/HeadLookAt.h"
#include "characters/framework/PhraseGroup.h"
#include "characters/framework/PhraseManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "minigame/characters/VuviState.h"
#include "minigame/characters/ZozevStates.h"
#include "minigame/game/VeskControlPanel.h"
#include "minigame/game/VeskGameController.h"
#include "minigame/game/VeskHelpers.h"
#include "minigame/game/VeskTimers.h"
#include "minigame/interactions/VeskCompanions.h"
#include "minigame/interactions/VeskInteractable.h"

namespace tiptoe {
namespace {

constexpr std::string_view kZozev = "Zozev";
constexpr int kSecondNoiseLine = 17, kKnockLine = 19;
constexpr float kTeleportSettle = 0.01f;
constexpr float kDoorTurnSpeed = 5, kKnockSeconds = 20, kOpenDoorSeconds = 1.2f;
constexpr float kBurstDoorSpeed = 30, kBurstWalkSpeed = 4, kCrouchSpeed = 0.6f;
constexpr float kAccelerationPerSpeed = 5, kMovementEase = 5, kSpeedEaseWithin = 0.05f, kSpeedEaseSeconds = 5;
constexpr float kWalkAnimationSpeed = 3;

}  // namespace

void Zozev::Describe(Type<Zozev>& type) {
    using T = Zozev;
    type.Base<Character>();
    type.Field("vision", &T::vision).Field("headLookAt", &T::headLookAt);
    type.Field("interactableForCheck", &T::interactableForCheck);
    type.Field("veskInteractionController", &T::veskInteractionController);
    type.Field("veskControlPanel", &T::veskControlPanel).Field("veskGameController", &T::veskGameController);
    type.Field("vuviState", &T::vuviState).Field("phraseGroup", &T::phraseGroup).Field("mouthSource", &T::mouthSource);
    type.Field("targetPlayer", &T::targetPlayer).Field("targetPlayerFoot", &T::targetPlayerFoot);
    type.Field("transformZozev", &T::transformZozev).Field("parentWayPoints", &T::parentWayPoints);
    type.Field("mainDoor", &T::mainDoor).Field("mainDoorBolt", &T::mainDoorBolt);
    type.Field("doorKnockSource", &T::doorKnockSource).Field("cageDoor", &T::cageDoor);
    type.Field("boxInHand", &T::boxInHand).Field("boxInShalfe", &T::boxInShalfe);
    type.Field("catchCamera", &T::catchCamera).Field("catchSource", &T::catchSource);
    type.Field("currentSpeedAgent", &T::currentSpeedAgent).Field("currentAcceleration", &T::currentAcceleration);
    type.Field("distanceToPlayer", &T::distanceToPlayer);
    type.Field("isPlayerCatched", &T::isPlayerCatched).Field("isCrouching", &T::isCrouching);
    type.Field("isOpeningMainDoor", &T::isOpeningMainDoor).Field("isZozevPaused", &T::isZozevPaused);
    type.Field("isNeedCheckBigNoise", &T::isNeedCheckBigNoise);
    type.Field("isNeedCheckAfterDelivery", &T::isNeedCheckAfterDelivery);
    type.Field("isNeedPlayerPunishe", &T::isNeedPlayerPunishe);
    type.Field("isNeedSayOhYouBastrad", &T::isNeedSayOhYouBastrad).Field("isNeedDeliveryBox", &T::isNeedDeliveryBox);
    type.Field("isNeedCatchPlayerAfterPanel", &T::isNeedCatchPlayerAfterPanel);

    type.Operation("ZozevReset", &T::ZozevReset).Operation("TogglePause", &T::TogglePause);
    type.Operation("MadeBigNoise", &T::MadeBigNoise).Operation("ToggleOpenMainDoor", &T::ToggleOpenMainDoor);
    type.Operation("MainDoorOpened", &T::MainDoorOpened).Operation("ToggleCrouch", &T::ToggleCrouch);
    type.Operation("CheckPlayerInCage", &T::CheckPlayerInCage).Operation("ForceDetect", &T::ForceDetect);
    type.Operation("SetIsNeedDeliveryBox", &T::SetIsNeedDeliveryBox);
    type.Operation("SetIsNeedSayOhYouBastrad", &T::SetIsNeedSayOhYouBastrad);
    type.Operation("TeleportFinish", &T::TeleportFinish);
    // These repeat operation names registered above, so renaming one means changing both strings.
    type.BoundInContent({"ToggleCrouch", "ToggleOpenMainDoor", "MainDoorOpened", "CheckPlayerInCage",
                         "SetIsNeedDeliveryBox", "SetIsNeedSayOhYouBastrad", "ForceDetect"});
}

void Zozev::OnCreate() {
    Character::OnCreate();
    instance = this;
    stateMachine.Initialize(std::make_shared<ZozevIdleState>());
    wayPoints.clear();
    // Waypoints are addressed by index, so the order of the marks under parentWayPoints decides
    // which place each index means.
    for (WayPointZozev* mark : parentWayPoints->GetAllInChildren<WayPointZozev>(true)) wayPoints.push_back(mark);
    // From here on, the components are looked up on his own object, replacing whatever the fields
    // held.
    vision = Owner().Get<AI_Vision>();
    headLookAt = Owner().Get<HeadLookAt>();
    interactableForCheck = Owner().Get<VeskInteractableForCheck>();
    veskInteractionController = Owner().Get<VeskInteractionController>();
}

void Zozev::OnStart() {
    phraseManager = PhraseManager::instance;
    ZozevReset();
}

void Zozev::OnCheckContent() {
    if (wayPoints.Count() < kCount)
        Mistake(fmt::format("needs {} waypoints, and has {}", int{kCount}, wayPoints.Count()));
}

void Zozev::OnUpdate() {
    if (isZozevPaused) return;
    stateMachine.Update();
    LogicBodyLookAtPoint();
}

void Zozev::OnPhysicsStep() {
    if (isZozevPaused) return;
    // Measured before the next check, so the distance stays current while he crouches or his agent
    // is off.
    distanceToPlayer = Distance(transformZozev->Position(), targetPlayer->Position());
    // Leaving here while he crouches keeps the easing below from pulling his crouching speed back
    // up.
    if (!agent->IsEnabled() || isCrouching) return;
    agent->acceleration = agent->speed * kAccelerationPerSpeed;
    // Full walking animation comes at speed 3, so 1.5 gives 0.5. A stopped agent sets both values
    // to 0, which ends the walk at once instead of fading it.
    const float walking = agent->IsStopped() ? 0 : std::min(Length(agent->Velocity()) / kWalkAnimationSpeed, 1.f);
    const float shown = agent->IsStopped() ? 0 : anim->GetFloat("MovementSpeed");
    anim->SetFloat("MovementSpeed", Lerp(shown, walking, std::clamp(Time::Delta() * kMovementEase, 0.f, 1.f)));
    if (std::abs(agent->speed - currentSpeedAgent) > kSpeedEaseWithin) {
        // Closes a share of the gap at each step, so the speed changes fast at first and then
        // slowly. With a step of 0.02 s and acceleration 1, the share is 0.004; gaps of 0.05 or
        // less are left alone.
        const float share = std::clamp(Time::Delta() / kSpeedEaseSeconds * currentAcceleration, 0.f, 1.f);
        agent->speed = Lerp(agent->speed, currentSpeedAgent, share);
    }
}

bool Zozev::IsAt(int index) const { return Distance(Position(), WaypointPosition(index)) < kArrivedWithin; }

// Stands still while he is paused, so knocking and door waits do not run out during a pause.
Sequence Zozev::Wait(float seconds) { return WaitUnpaused(seconds, &isZozevPaused, &remainingTime); }

void Zozev::Say(int line) {
    if (phraseManager) phraseManager->PlayPhrase(kZozev, line);
}

void Zozev::SayGroup(std::string_view group) {
    if (phraseGroup) phraseGroup->PlayPhraseWithoutSubtitles(group);
}

// Both are set, because OnPhysicsStep would otherwise ease the speed back to the old target.
void Zozev::SetSpeedAtOnce(float speed) { agent->speed = currentSpeedAgent = speed; }

void Zozev::SaveCurrentDestination() { currentAgentDestination = agent->Destination(); }

void Zozev::LoadCurrentDestination() { agent->SetDestination(currentAgentDestination); }

void Zozev::TogglePause(bool on) {
    if (on) {
        isZozevPaused = true;
        anim->SetFloat("Global Speed", 0);
        // Saved only while the agent is on, so pausing twice does not replace the good destination
        // with that of a switched-off agent.
        if (agent->IsEnabled()) SaveCurrentDestination();
        agent->SetEnabled(false);
    } else {
        // The agent is switched on before it is given its destination again, and the updates
        // resume only after both.
        agent->SetEnabled(true);
        LoadCurrentDestination();
        isZozevPaused = false;
        anim->SetFloat("Global Speed", 1);
    }
}

// Halts him for good at an ending: a pause that nothing here lifts, with the catch sound cut.
void Zozev::Stop() {
    TogglePause(true);
    if (catchSource) catchSource->Stop();
}

// Agent and animator are off while he is moved, so that neither pulls him away. TeleportFinish
// sets the place again a moment later and switches them back on.
void Zozev::TeleportTo(Vec3 position) {
    agent->SetEnabled(false);
    anim->SetEnabled(false);
    currentTeleportPos = position;
    Owner().SetPosition(position);
    // The name must match the operation registered in Describe.
    CallLater("TeleportFinish", kTeleportSettle);
}

void Zozev::TeleportFinish() {
    Owner().SetPosition(currentTeleportPos);
    anim->SetEnabled(true);
    // A paused Zozev keeps his agent off until he goes on.
    if (!isZozevPaused) agent->SetEnabled(true);
    agent->Warp(currentTeleportPos);
}

void Zozev::SetMainDoorSpeed(float speed) {
    if (auto* clips = mainDoor->Owner().Get<VeskAnimationInteraction>()) clips->_openSpeed = speed;
}

// Puts him in the basement as at the start of a round. It leaves isZozevPaused as it is, which is
// why TeleportFinish has to check it.
void Zozev::ZozevReset() {
    TeleportTo(WaypointPosition(kBasement));
    NextState(std::make_shared<ZozevBasementState>());
    StopAgent();
    isPlayerCatched = isCrouching = isNeedCheckAfterDelivery = isNeedSayOhYouBastrad = isNeedDeliveryBox = false;
    isNeedCatchPlayerAfterPanel = isOpeningMainDoor = isNeedCheckBigNoise = isNeedPlayerPunishe = false;
    mainDoor->ForceClose();
    catchCamera->SetEnabled(false);
    if (catchSource) catchSource->Stop();
    agent->speed = currentSpeedAgent = currentAcceleration = 1;
    boxInHand->SetEnabled(false);
    // Undoes the bursting speed that MainDoorKnocked may have left on the door.
    SetMainDoorSpeed(1);
    if (phraseManager) phraseManager->StopPhraseByCharacterName(kZozev);
    StopStateCoroutine();
    anim->SetBool("isMovement", true);
    anim->SetBool("Crouch", false);
}

// The first noise sends him to look. Another one while the flag is still set makes him speak and
// give chase.
void Zozev::MadeBigNoise() {
    if (isNeedCheckBigNoise) {
        Say(kSecondNoiseLine);
        NextState(std::make_shared<ZozevChaseState>());
        return;
    }
    isNeedCheckBigNoise = true;
    NextState(std::make_shared<ZozevMoveToBigNoiseState>());
}

// In the basement he only ever closes the door, and elsewhere he only opens it. To open, he stops,
// faces the main room and either knocks or opens at once.
void Zozev::ToggleOpenMainDoor(bool on) {
    const bool home = IsIn<ZozevBasementState>();
    if (!on) {
        if (home) mainDoor->ForceClose();
        return;
    }
    if (home) return;
    isOpeningMainDoor = true;
    StopAgent();
    StartBodyLookAtPoint(*wayPoints[kMainroom]->wayPointTransform, kDoorTurnSpeed);
    // An opened bolt is the one that bars the door: he knocks here, and MainDoorKnocked closes the
    // bolt to get in.
    if (mainDoorBolt->IsOpened()) {
        StartStateCoroutine(KnockingCoroutine());
        Say(kKnockLine);
        if (doorKnockSource) doorKnockSource->Play();
        return;
    }
    if (isNeedDeliveryBox) NextState(std::make_shared<ZozevBoxDeliveryState>());
    mainDoor->ForceOpen();
    StartStateCoroutine(OpenMainDoorCoroutine());
}

Sequence Zozev::KnockingCoroutine() {
    co_await Wait(kKnockSeconds);
    MainDoorKnocked();
}

// After 20 unpaused seconds of knocking he breaks in. The bolt goes and the door's speed is raised
// before it opens, and he walks at 4 straight away rather than easing up to it.
void Zozev::MainDoorKnocked() {
    isOpeningMainDoor = false;
    StartAgent();
    mainDoorBolt->ForceClose();
    SetMainDoorSpeed(kBurstDoorSpeed);
    mainDoor->ForceOpen();
    SetSpeedAtOnce(kBurstWalkSpeed);
}

// Holds him for 1.2 seconds while the door swings, then lets him walk.
Sequence Zozev::OpenMainDoorCoroutine() {
    co_await Wait(kOpenDoorSeconds);
    isOpeningMainDoor = false;
    StartAgent();
}

void Zozev::MainDoorOpened() {
    isOpeningMainDoor = false;
    StartAgent();
}

void Zozev::ToggleCrouch(bool on) {
    isCrouching = on;
    const bool crouches = on && !isPlayerCatched;
    anim->SetBool("Crouch", crouches);
    // Nothing is restored on standing up: OnPhysicsStep eases the speed from 0.6 back to
    // currentSpeedAgent once isCrouching is off.
    if (crouches) agent->speed = kCrouchSpeed;
}

void Zozev::CheckPlayerInCage() {
    // All is well only if the player is inside and the cage door is shut; an open door counts as
    // an escape even with him still in.
    if (vuviState->inCage && !cageDoor->IsOpened()) return;
    // A player already caught, about to be caught or being chased does not start the chase afresh.
    if (isPlayerCatched || isNeedCatchPlayerAfterPanel || IsIn<ZozevChaseState>()) return;
    NextState(std::make_shared<ZozevChaseState>());
}

void Zozev::ForceDetect() {
    // Cuts a check short and turns it into a chase; in other states the call does nothing.
    if (IsIn<ZozevCheckState>()) NextState(std::make_shared<ZozevChaseState>());
}

}  // namespace tiptoe
