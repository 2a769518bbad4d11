/*
 * Keeps Vuvi's lives and position in the game and carries out shocks and endings. A shock runs as
 * the Discharge sequence, which takes a life, holds the game, and then either moves the cage door
 * to its next stage or calls YouLose. Leaving or entering the cage comes in through ToggleInCage,
 * while End and YouLose show a panel, mark the game as no longer started and stop Zozev. ResetVuvi
 * undoes all of a round's state held here, starting with any shock still running.
 */
#include "minigame/characters/VuviState.h"

#include "characters/framework/PhraseGroup.h"
#include "characters/framework/PhraseManager.h"
#include "core/settings/Clocks.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Layers.h"
#include "minigame/characters/Zozev.h"
#include "minigame/game/VeskGameController.h"
#include "minigame/game/VeskTimers.h"
#include "minigame/interactions/VeskInteractable.h"
#include "minigame/interactions/VeskInteractionRaycaster.h"
#include "minigame/player/VeskPlayer.h"
#include "world/cutscenes/Fading.h"

namespace tiptoe {
namespace {

constexpr std::string_view kVuvi = "Vuvi";
constexpr int kEscapeLine = 6, kHurryLine = 8;
constexpr float kLookAtSpeed = 100;

void Fade() {
    if (Ref<Fading> fading = Fading::Instance()) fading->DoFadingDo();
}

}  // namespace

void VuviState::Describe(Type<VuviState>& type) {
    using T = VuviState;
    type.Field("fP_Control", &T::fP_Control).Field("veskGameController", &T::veskGameController);
    type.Field("phraseGroup", &T::phraseGroup).Field("fpCamera", &T::fpCamera);
    type.Field("respawnPoint", &T::respawnPoint).Field("respawnLookAt", &T::respawnLookAt);
    type.Field("switchElectric", &T::switchElectric).Field("electricityShockEffect", &T::electricityShockEffect);
    type.Field("electricityShockClip", &T::electricityShockClip).Field("vuviMouthSoruce", &T::vuviMouthSoruce);
    type.Field("panelEnds", &T::panelEnds).Field("panelDefaultEnd", &T::panelDefaultEnd);
    type.Field("panelAdeleEnd", &T::panelAdeleEnd).Field("panelYouLose", &T::panelYouLose);
    type.Field("doorA", &T::doorA).Field("doorB", &T::doorB).Field("doorC", &T::doorC);
    type.Field("health", &T::health).Field("inCage", &T::inCage).Field("isPlayerInSaveZone", &T::isPlayerInSaveZone);
    type.Field("isSayPhraseNeedEscape", &T::isSayPhraseNeedEscape).Field("isSayHarryUp", &T::isSayHarryUp);
    type.Field("remainingTime", &T::remainingTime);

    type.Operation("ResetVuvi", &T::ResetVuvi).Operation("ElectricDischarge", &T::ElectricDischarge);
    type.Operation("YouLose", &T::YouLose).Operation("ToggleInCage", &T::ToggleInCage);
    type.Operation("TogglePlayerInSaveZone", &T::TogglePlayerInSaveZone);
    type.Operation("SayPhraseHarryUp", &T::SayPhraseHarryUp).Operation("EndDefault", &T::EndDefault);
    type.Operation("EndAdele", &T::EndAdele).Operation("StopStateCoroutine", &T::StopStateCoroutine);
    type.BoundInContent({"ToggleInCage", "TogglePlayerInSaveZone", "SayPhraseHarryUp", "EndDefault", "EndAdele"});
}

// May be null, so the phrase calls check it first.
void VuviState::OnStart() { phraseManager = PhraseManager::instance; }

// Shows one of the three stages of the door and hides the others. Only renderer and collider are
// switched, so the objects themselves stay active.
void VuviState::ShowDoor(const Ref<Object>& door) {
    for (const Ref<Object>* stage : {&doorA, &doorB, &doorC}) {
        const bool shown = *stage == door;
        if (auto* renderer = (*stage)->Get<MeshRenderer>()) renderer->SetEnabled(shown);
        if (auto* collider = (*stage)->Get<Collider>()) collider->SetEnabled(shown);
    }
}

void VuviState::ResetVuvi() {
    // First, so that a shock in progress cannot open a later door stage or end the game after the
    // values below are set.
    StopStateCoroutine();
    health = kHealth;
    switchElectric->ForceClose();
    inCage = true;
    isPlayerInSaveZone = isSayPhraseNeedEscape = isSayHarryUp = false;
    ShowDoor(doorA);
    for (const Ref<Object>* panel : {&panelEnds, &panelDefaultEnd, &panelAdeleEnd, &panelYouLose}) {
        (*panel)->SetActive(false);
    }
    electricityShockEffect->SetActive(false);

    fP_Control->look = true;
    fP_Control->Move(true);
    fP_Control->Crouch(true);
    fP_Control->_scriptFP_Body->ToggleCrouch(true);
    // He is moved before his head is turned, so that the look starts from the respawn point.
    TeleportFpControllerTo(*respawnPoint);
    fP_Control->_scriptFP_Head->StartLookAtPoint(*respawnLookAt, kLookAtSpeed);
    fpCamera->SetEnabled(true);
    if (phraseManager) phraseManager->StopPhraseByCharacterName(kVuvi);
    Fade();
}

void VuviState::TeleportFpControllerTo(Object& target) {
    Object& player = fP_Control->Owner();
    // A ghost while he is moved, so that the move runs into nothing on the way.
    player.SetLayer(LayerNamed("Ghost"));
    player.SetPosition(target.Position());
    player.SetLayer(LayerNamed("Player"));
}

void VuviState::StopStateCoroutine() {
    vuviStateCoroutine.Stop();
    StopAllSequences();
    // A shock cut short lets go of him and of its flash.
    if (veskGameController) veskGameController->Hold(VeskHold::Shock, false);
    if (electricityShockEffect) electricityShockEffect->SetActive(false);
}

void VuviState::ElectricDischarge() { StartDischargeCoroutine(); }

void VuviState::StartDischargeCoroutine() { vuviStateCoroutine.Restart(*this, Discharge()); }

// Counts only while the game is not paused; the flag is passed by address so that a pause during
// the wait is noticed.
Sequence VuviState::Wait(float seconds) {
    return WaitUnpaused(seconds, &veskGameController->isGamePaused, &remainingTime);
}

// From 3 lives, the first shock leaves 2 and shows doorB, the second leaves 1 and shows doorC, and
// the third calls YouLose. The outcome comes 3.1 unpaused seconds after the start.
Sequence VuviState::Discharge() {
    electricityShockEffect->SetActive(true);
    vuviMouthSoruce->PlayClip(electricityShockClip);
    veskGameController->Hold(VeskHold::Shock, true);
    --health;
    co_await Wait(0.1f);
    Fade();
    co_await Wait(2);
    electricityShockEffect->SetActive(false);
    co_await Wait(1);
    // Below 0 is possible too: ToggleInCage sets health to 0 and the shock takes one more, giving
    // -1.
    if (health <= 0) {
        // The shock's hold stays on after a loss; StopStateCoroutine releases it, which ResetVuvi
        // calls.
        YouLose();
    } else {
        ShowDoor(health == 2 ? doorB : doorC);
        veskGameController->Hold(VeskHold::Shock, false);
    }
    Fade();
}

void VuviState::ToggleInCage(bool on) {
    inCage = on;
    if (on && switchElectric->IsOpened()) {
        // Entering the cage with the switch on is fatal however many lives are left.
        health = 0;
        StartDischargeCoroutine();
        return;
    }
    // The escape line is spoken the first time he is out, then not again until ResetVuvi clears
    // the flag.
    if (!inCage && !isSayPhraseNeedEscape) {
        isSayPhraseNeedEscape = true;
        if (phraseManager) phraseManager->PlayPhrase(kVuvi, kEscapeLine);
    }
}

void VuviState::SayPhraseHarryUp() {
    // The flag is set even without a phrase manager, so the line has one chance per round.
    if (isSayHarryUp) return;
    isSayHarryUp = true;
    if (phraseManager) phraseManager->PlayPhrase(kVuvi, kHurryLine);
}

void VuviState::End(const Ref<Object>& panel) {
    // The first ending counts: it clears isGameStarted, and a second one then stops here.
    if (!veskGameController->isGameStarted) return;
    panelEnds->SetActive(true);
    panel->SetActive(true);
    veskGameController->isGameStarted = false;
    veskGameController->Hold(VeskHold::Ending, true);
    veskGameController->gameTimer->StopTime();
    // Nobody comes after a winner.
    if (Zozev::instance) Zozev::instance->Stop();
}

// Does not ask isGameStarted as End does, and shows its own panel without panelEnds.
void VuviState::YouLose() {
    panelYouLose->SetActive(true);
    veskGameController->isGameStarted = false;
    veskGameController->Hold(VeskHold::Ending, true);
    if (Zozev::instance) Zozev::instance->Stop();
}

}  // namespace tiptoe
