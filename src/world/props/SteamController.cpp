/*
 * Turns the state of the window, hood, pot and pan into an animation and a smoke level.
 * `CheckState` plays the animation or reverses it, `PlayParticles` marks the steam as running, and
 * `OnUpdate` moves `countSmoke` accordingly.
 */
#include "world/props/SteamController.h"

#include "engine/render/ParticleSystem.h"
#include "world/cutscenes/Animation_Controller.h"

namespace tiptoe {
namespace {

constexpr float kRisePerSecond = 0.1f;
constexpr float kFallPerSecond = 0.2f;

}  // namespace

void SteamController::Describe(Type<SteamController>& type) {
    using T = SteamController;
    type.Field("steam", &T::steam).Field("windowDoor", &T::windowDoor).Field("hood", &T::hood);
    type.Field("pot", &T::pot)
        .Field("pan", &T::pan)
        .Field("_scriptAnimationController", &T::_scriptAnimationController);
    type.Field("isOpen", &T::isOpen).Field("countSmoke", &T::countSmoke);
    type.Operation("CheckState", &T::CheckState);
    type.Operation("PlayParticles", &T::PlayParticles).Operation("StopParticles", &T::StopParticles);
}

void SteamController::OnUpdate() {
    // From 0 to 1 takes ten seconds, and the way back five. With the hood open while steam runs,
    // the level stands still. The last step may pass either end slightly.
    if (isOpen && !hood->IsOpened() && countSmoke < 1) countSmoke += kRisePerSecond * Time::Delta();
    if (!isOpen && countSmoke > 0) countSmoke -= kFallPerSecond * Time::Delta();
}

void SteamController::CheckState() {
    // An open window is looked at first and outweighs whatever is cooking.
    if (windowDoor->IsOpened()) {
        _scriptAnimationController->Play_Reverse();
        isOpen = false;
    } else if (!hood->IsOpened() && (pot->IsOpened() || pan->IsOpened())) {
        // `isOpen` is left alone here; `PlayParticles` sets it.
        _scriptAnimationController->Play();
    }
}

void SteamController::PlayParticles() {
    steam->Play();
    isOpen = true;
}

void SteamController::StopParticles() { steam->Stop(); }

}  // namespace tiptoe
