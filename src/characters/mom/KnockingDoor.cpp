/*
 * Plays the knocks on the storeroom door and watches for the moment when she can get out. The
 * component stays disabled until Knock enables it; OnUpdate then compares the door and the
 * nightstand with their stored rotations, and Release ends the knocking and disables the component
 * again. isExitLocked links the two: an angle clears it, and the next update acts on it.
 */
#include "characters/mom/KnockingDoor.h"

#include "characters/mom/Mom.h"
#include "core/interactions/Interactable.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "world/cutscenes/Controller_Animation.h"

namespace tiptoe {
namespace {

constexpr const char* kKnockClip = "Entrance Door Knock";
constexpr float kSwingBackAfter = 0.1f, kHoldAfter = 0.3f;
constexpr float kBigKnockSpeed = 0.2f, kBigKnockStep = 0.02f;
constexpr float kDoorGapDegrees = 25, kNightstandAsideDegrees = 60;

}  // namespace

void KnockingDoor::Describe(Type<KnockingDoor>& type) {
    using T = KnockingDoor;
    type.Field("doorStoreroom", &T::doorStoreroom)
        .Field("nightstand", &T::nightstand)
        .Field("triggerCloseDoor", &T::triggerCloseDoor);
    type.Field("boxA", &T::boxA).Field("boxB", &T::boxB).Field("boxC", &T::boxC);
    type.Field("meshColliderNightstand", &T::meshColliderNightstand)
        .Field("boxColliderNightstand", &T::boxColliderNightstand);
    type.Field("isExitLocked", &T::isExitLocked).Field("enoughSpaceToGetOut", &T::enoughSpaceToGetOut);
    type.Field("targetDoor", &T::targetDoor).Field("targetNightstand", &T::targetNightstand);
    type.Operation("Knock", &T::Knock)
        .Operation("BigKnock", &T::BigKnock)
        .Operation("ToggleLockedExit", &T::ToggleLockedExit);
    // Knock schedules these two operations by name, so the strings here and there must match.
    type.Operation("ReverceAnim", [](T& self) { self.controller_Animation->Close(kKnockClip); });
    type.Operation("PauseAnim", [](T& self) { self.controller_Animation->Pause(); });
}

void KnockingDoor::OnStart() {
    controller_Animation = doorStoreroom->Require<Controller_Animation>();
    SetEnabled(false);
}

void KnockingDoor::OnUpdate() {
    // Tested before the angles, so a lock cleared below releases her one update later. A knock
    // with the lock not set releases her on the first update.
    if (!isExitLocked) return Release();
    // The door counts only until enoughSpaceToGetOut is set; after that, the nightstand's turn
    // beyond 60 degrees is what clears the lock.
    if (!enoughSpaceToGetOut && Angle(doorStoreroom->Rotation(), targetDoor) > kDoorGapDegrees) {
        enoughSpaceToGetOut = true;
        isExitLocked = false;
    } else if (Angle(nightstand->Rotation(), targetNightstand) > kNightstandAsideDegrees) {
        isExitLocked = false;
    }
}

void KnockingDoor::Knock() {
    if (!startKnocking) FreeNightstand();
    SetEnabled(true);
    nightstand->Require<Rigidbody>().WakeUp();
    // The knocks only steer the clip's speed, so it must be under way, held where the door stands.
    auto& player = doorStoreroom->Require<ClipPlayer>();
    if (!player.IsPlaying(kKnockClip)) {
        player.State(kKnockClip).speed = 0;
        player.Play(kKnockClip);
    }
    controller_Animation->Open(kKnockClip);
    // Drops the calls left from the knock before. Otherwise a second knock 0.2 seconds after the
    // first would be paused by the old call 0.1 seconds in, instead of after its own 0.3.
    CancelAllCalls();
    CallLater("ReverceAnim", kSwingBackAfter);
    CallLater("PauseAnim", kHoldAfter);
}

void KnockingDoor::BigKnock() {
    // The exchange lets the speed be set on the first big knock alone, while the step below is
    // repeated: ten big knocks move her 0.2.
    if (!std::exchange(startBigKnocking, true)) controller_Animation->SetSpeedAnimation(kBigKnockSpeed);
    Knock();
    Object& mom = Mom::Instance()->Owner();
    mom.SetPosition(mom.Position() + kForward * kBigKnockStep);
}

void KnockingDoor::FreeNightstand() {
    startKnocking = true;
    for (const auto& holder : {boxA, boxB, boxC, meshColliderNightstand}) {
        // These four holders may be left unset; boxColliderNightstand may not.
        if (holder) holder->SetEnabled(false);
    }
    boxColliderNightstand->SetEnabled(true);
    // Comes after the change of colliders, so that physics first moves the nightstand in its box
    // shape, with the holders out of the way.
    nightstand->Require<Rigidbody>().SetKinematic(false);
}

void KnockingDoor::Release() {
    doorStoreroom->Require<ClipPlayer>().Stop();
    triggerCloseDoor->SetActive(false);
    nightstand->Require<Interactable>().isInteracted = false;
    SetEnabled(false);
    // Knocked ajar or not, the door swings open for her: she fits through no gap, and a door cut out of the
    // walkable floor would wall her in for good once it swung shut behind her.
    doorStoreroom->Require<Interactable>().NpcForceOpen();
    Mom::Instance()->LeaveStoreroom();
}

}  // namespace tiptoe
