/*
 * Counts the air reserve down under water and refills it out of the water, until isDied stops the
 * count. Died takes the view away from the player's control, gives the camera to physics, and
 * schedules DeadScreenInvoke, which opens the ending.
 */
#include "core/player/FP_Health.h"

#include "core/gameflow/GameFlow.h"
#include "core/player/FP_Control.h"
#include "core/player/FP_Head.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"

namespace tiptoe {

namespace {

/// Seconds of air regained in a second.
constexpr float kRecovery = 2;
constexpr float kSinkingSeconds = 3;
constexpr Vec3 kSinkingGravity{0, -0.5f, 0};

}  // namespace

void FP_Health::Describe(Type<FP_Health>& type) {
    type.Field("maxAirReserve", &FP_Health::maxAirReserve).Field("currentAirReserve", &FP_Health::currentAirReserve);
    type.Field("underWaterIsOn", &FP_Health::underWaterIsOn).Field("isDied", &FP_Health::isDied);
    type.Field("FP_HealthIsOn", &FP_Health::FP_HealthIsOn);
    type.Field("bubbles", &FP_Health::bubbles).Field("fpCamera", &FP_Health::fpCamera);
    type.Operation("UnderWater", &FP_Health::UnderWater).Operation("Bubbles", &FP_Health::Bubbles);
    type.Operation("Died", &FP_Health::Died).Operation("DeadScreenInvoke", &FP_Health::DeadScreenInvoke);
}

void FP_Health::OnUpdate() {
    if (!FP_HealthIsOn || isDied) return;
    if (underWaterIsOn && currentAirReserve > 0) {
        currentAirReserve -= Time::Delta();
    } else if (currentAirReserve < maxAirReserve) {
        // At two seconds of air a second, the default reserve of 20 refills from empty in 10
        // seconds.
        currentAirReserve += kRecovery * Time::Delta();
    }
}

void FP_Health::Died() {
    isDied = true;
    // The head writes the camera's local position while it updates, which would work against the
    // sinking body.
    Owner().Require<FP_Head>().SetEnabled(false);
    Owner().Require<FP_Control>().enableController = false;
    Owner().Require<CharacterController>().SetEnabled(false);
    Owner().Require<SphereCollider>().SetEnabled(true);
    fpCamera->Require<Collider>().SetEnabled(true);
    // Set for physics as a whole and not for the camera alone, so other falling bodies slow down
    // too.
    Physics::SetGravity(kSinkingGravity);
    fpCamera->Require<Rigidbody>().SetKinematic(false);
    Bubbles(false);
    // From rest, with nothing in the way and no drag, the camera sinks 0.5 * 0.5 * 3 * 3 = 2.25
    // metres in this time.
    CallLater("DeadScreenInvoke", kSinkingSeconds);
}

void FP_Health::DeadScreenInvoke() {
    // The name is set first, so that it is in place when the ending opens.
    GameFlow::instance->SetCurrentEndingName("Drowned");
    GameFlow::instance->OpenEndingUI();
}

}  // namespace tiptoe
