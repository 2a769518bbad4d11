/*
 * Runs the computer's game from its title to its exit and keeps its state in two flags and a set
 * of holds. A run goes through LoadingVesk, StartLoadingLevel and StartGame, then pauses and
 * continues until ExitVesk. Methods that change the flags or the holds end in Apply, which works
 * out from them whether Vuvi walks, whether his camera draws and who has the mouse. Level timers
 * and clips stand still in a pause because they read the flags and the speed kept here.
 */
#include "minigame/game/VeskGameController.h"

#include "characters/framework/PhraseManager.h"
#include "core/player/FP_Control.h"
#include "core/settings/Clocks.h"
#include "engine/input/Input.h"
#include "engine/platform/Cursor.h"
#include "engine/render/Camera.h"
#include "engine/scene/Find.h"
#include "engine/ui/Image.h"
#include "minigame/characters/VuviState.h"
#include "minigame/characters/Zozev.h"
#include "minigame/game/VeskHelpers.h"
#include "minigame/interactions/VeskInteractionRaycaster.h"
#include "minigame/inventory/VeskInventory.h"
#include "minigame/player/VeskPlayer.h"
#include "world/cutscenes/Controller_Animation.h"

namespace tiptoe {
namespace {

// The key under which his phrases are played, stopped and unmuted, so StartGame can cut short a
// line begun by StartLoadingLevel.
constexpr std::string_view kVuvi = "Vuvi";
constexpr int kLoadingLine = 0;

void Show(const Ref<Object>& panel, bool shown) {
    if (panel) panel->SetActive(shown);
}

}  // namespace

void VeskPauseController::Describe(Type<VeskPauseController>& type) {
    using T = VeskPauseController;
    type.Field("audioSources", &T::audioSources).Field("liftAnimation", &T::liftAnimation);
    type.Field("currentSpeedAnimation", &T::currentSpeedAnimation);
    type.Operation("TogglePauseVesk", &T::TogglePauseVesk);
}

void VeskPauseController::TogglePauseVesk(bool on) {
    // VeskAnimationInteraction multiplies each clip step by this, so 0 freezes its clips where
    // they are and 1 lets them go on. The lift has its own player and is paused separately.
    currentSpeedAnimation = on ? 0 : 1;
    if (liftAnimation) on ? liftAnimation->Pause() : liftAnimation->UnPause();
    for (const Ref<AudioSource>& source : audioSources) {
        if (source) on ? source->Pause() : source->UnPause();
    }
}

void VeskAudioManager::Describe(Type<VeskAudioManager>& type) {
    using T = VeskAudioManager;
    type.Field("windSource", &T::windSource).Field("veskSources", &T::veskSources);
    type.Operation("ToggleAmbientAudio", &T::ToggleAmbientAudio).Operation("StopAllAudio", &T::StopAllAudio);
    type.Operation("StopAllAudioDellay", &T::StopAllAudioDellay)
        .Operation("ToggleMuteAllAudio", &T::ToggleMuteAllAudio);
}

void VeskAudioManager::ToggleAmbientAudio(bool on) {
    if (windSource) on ? windSource->Play() : windSource->Stop();
}

// Runs kStopDelay (0.3 s) after StopAllAudio, which asks for it by this name as a string, so a
// rename has to cover that string and the one in Describe.
void VeskAudioManager::StopAllAudioDellay() {
    for (const Ref<AudioSource>& source : veskSources) {
        if (source) source->Stop();
    }
}

void VeskAudioManager::ToggleMuteAllAudio(bool on) {
    for (const Ref<AudioSource>& source : veskSources) {
        if (source) source->mute = on;
    }
}

void VeskEvent_Timer::Describe(Type<VeskEvent_Timer>& type) {
    type.Base<TimerEvent>().Operation("ResetTimer", &VeskEvent_Timer::ResetTimer);
}

// The flags are read anew each frame, and time counts only while they allow it; without a
// controller it does not count at all. The loop tests after waiting, so even a timer of 0 takes
// one frame. With 0.05 s and frames of 0.02 s, 0.03, 0.01 and -0.01 remain, and the event fires
// after the third.
Sequence VeskEvent_Timer::WaitAndFire() {
    float remaining = timer;
    do {
        const VeskGameController* flow = VeskGameController::instance.Get();
        if (flow && flow->isGameStarted && !flow->isGamePaused) remaining -= Time::Delta();
        co_await NextFrame();
    } while (remaining > 0);
    onTimerEnd.Invoke();
}

void VeskGameController::Describe(Type<VeskGameController>& type) {
    using T = VeskGameController;
    type.Field("zozev", &T::zozev).Field("veskInteractionRaycaster", &T::veskInteractionRaycaster);
    type.Field("fP_Control", &T::fP_Control).Field("veskFpCamera", &T::veskFpCamera).Field("vuviState", &T::vuviState);
    type.Field("panelVesk", &T::panelVesk).Field("panelLoadingVesk", &T::panelLoadingVesk);
    type.Field("panelLoadingLevel", &T::panelLoadingLevel).Field("panelMenu", &T::panelMenu);
    type.Field("panelPause", &T::panelPause).Field("panelControl", &T::panelControl);
    type.Field("inventoryUI", &T::inventoryUI).Field("veskInteraction", &T::veskInteraction);
    type.Field("veskInventory", &T::veskInventory).Field("veskSpawnedItems", &T::veskSpawnedItems);
    type.Field("veskPauseController", &T::veskPauseController).Field("veskAudioManager", &T::veskAudioManager);
    type.Field("gameTimer", &T::gameTimer).Field("veskView", &T::veskView).Field("cursorLock", &T::cursorLock);
    type.Field("cursorUnlocks", &T::cursorUnlocks);
    type.Field("isGameStarted", &T::isGameStarted).Field("isGamePaused", &T::isGamePaused);
    type.Property("isInPlay", &T::IsInPlay);

    type.Operation("LoadingVesk", &T::LoadingVesk).Operation("StartLoadingLevel", &T::StartLoadingLevel);
    type.Operation("StartGame", &T::StartGame).Operation("PauseGame", &T::PauseGame);
    type.Operation("ContinueGame", &T::ContinueGame).Operation("ExitVesk", &T::ExitVesk);
    type.Operation("OpenUIPanel", &T::OpenUIPanel).Operation("CloseUIPanel", &T::CloseUIPanel);
    type.Operation("CursorController", &T::CursorController);
}

void VeskGameController::OnCreate() {
    // VeskEvent_Timer finds the flags through this, and its timers stand still until it is set.
    instance = this;
    // The camera fills its picture with its background first, so nothing shows through the view.
    if (veskView && veskFpCamera) veskView->SetOpaqueTexture(veskFpCamera->targetTexture);
}

void VeskGameController::OnStart() {
    phraseManager = PhraseManager::instance;
    if (!zozev) zozev = Zozev::instance;
    if (zozev) zozev->TogglePause(true);
    for (FP_Control* control : FindAll<FP_Control>(true)) houseControl = control;
    // Both cameras draw into one texture, so a catch appears in the same view. Apply switches the
    // player's camera off while Catch is held and leaves the picture to this one.
    if (zozev && zozev->catchCamera && veskFpCamera) zozev->catchCamera->targetTexture = veskFpCamera->targetTexture;
    Apply();
}

void VeskGameController::OnUpdate() {
    if (!Input::KeyDown(Key::Escape) || !isGameStarted || !panelVesk->IsActive()) return;
    // Escape pauses, and on the pause panel takes it away again, as in the house.
    if (!isGamePaused) {
        PauseGame();
    } else if (panelPause && panelPause->IsActiveSelf()) {
        ContinueGame();
    }
}

// Stricter than what the level's timers ask: an open console makes this false through its hold,
// while VeskEvent_Timer goes on counting.
bool VeskGameController::IsInPlay() const {
    return isGameStarted && !isGamePaused && holds.none() && panelVesk->IsActive();
}

// Sets all four panels at once, so each caller names the whole picture and no panel of an earlier
// stage stays up. Panels that are not assigned are passed over.
void VeskGameController::ShowPanels(bool loading, bool menu, bool level, bool pause) {
    Show(panelLoadingVesk, loading);
    Show(panelMenu, menu);
    Show(panelLoadingLevel, level);
    Show(panelPause, pause);
}

// Each reason is one bit, not a count: taken twice, it is still given back by a single release. If
// a pause falls into a catch, both bits are set; ContinueGame clears Pause, Catch remains, and
// Vuvi still stands.
void VeskGameController::Hold(VeskHold reason, bool on) {
    holds[static_cast<size_t>(reason)] = on;
    Apply();
}

// Derives everything afresh from the flags, the holds and panelVesk, so repeating it does no harm,
// but it has to run after any of them changes.
void VeskGameController::Apply() {
    // The pause flag is not asked here; a pause stops him through the hold that PauseGame takes.
    const bool walks = isGameStarted && holds.none();
    if (fP_Control) {
        fP_Control->Crouch(walks);
        fP_Control->enableController = walks;
    }
    if (veskInteractionRaycaster) veskInteractionRaycaster->interactableEnabled = walks;
    const bool shown = panelVesk && panelVesk->IsActiveSelf();
    if (veskFpCamera) veskFpCamera->SetEnabled(shown && !IsHeld(VeskHold::Pause) && !IsHeld(VeskHold::Catch));

    // The mouse looks around while the game is played, and is free in its menus.
    const bool captured = walks && shown;
    // The same keys and mouse would turn the child at the desk as well.
    if (houseControl && captured != isHouseLookHeld) {
        // Written only when the capture changes, so repeated calls leave the house's look alone in
        // between.
        isHouseLookHeld = captured;
        houseControl->look = !captured;
    }
    if (cursorLock) cursorLock->SetEnabled(captured);
    // The panels around the game keep switching their own unlocks (a parent's catch closes the house's panel while
    // the game is played); the game only makes them yield, so that what they last chose holds once it lets go.
    for (const Ref<CursorUnlock>& unlock : cursorUnlocks) {
        if (unlock) unlock->Yield(captured);
    }
}

void VeskGameController::LoadingVesk() {
    isGameStarted = false;
    veskPauseController->TogglePauseVesk(false);
    // The inventory is emptied before RespawnAllItems destroys the copies, carried ones included.
    // StartGame keeps the same order.
    veskInventory->RemoveAllItems();
    veskSpawnedItems->RespawnAllItems();
    veskInteraction->ResetInteractions();
    // The clock is the level's: the title has none.
    gameTimer->ShowTimer(false);
    ShowPanels(true, true, false, false);
    veskAudioManager->ToggleAmbientAudio(false);
    veskAudioManager->ToggleMuteAllAudio(true);
    Apply();
}

void VeskGameController::StartLoadingLevel() {
    if (phraseManager) phraseManager->PlayPhrase(kVuvi, kLoadingLine);
    ShowPanels(false, false, true, false);
    veskAudioManager->ToggleAmbientAudio(true);
    veskAudioManager->ToggleMuteAllAudio(false);
}

void VeskGameController::StartGame() {
    isGameStarted = true;
    isGamePaused = false;
    veskPauseController->TogglePauseVesk(false);
    veskInventory->RemoveAllItems();
    veskSpawnedItems->RespawnAllItems();
    veskInteraction->ResetInteractions();
    if (zozev) {
        zozev->ZozevReset();
        zozev->TogglePause(false);
    }
    gameTimer->ResetTimer();
    gameTimer->StartTimer();
    gameTimer->ShowTimer(true);
    // Shuts a console left open and brings the inventory back. Its own Apply still sees the other
    // old holds, which are dropped only further down.
    CloseUIPanel();
    // What the last game left running or silenced ends before the new one begins.
    if (vuviState) vuviState->StopStateCoroutine();
    if (phraseManager) {
        phraseManager->StopPhraseByCharacterName(kVuvi);
        phraseManager->MuteCharacter(kVuvi, false);
    }
    // Drops every reason at once, whoever took it; a game that ended under Catch or Ending would
    // otherwise restart with Vuvi held. This bypasses Hold, so the Apply at the end is what puts
    // it into effect.
    holds.reset();
    if (houseControl) fP_Control->EnableMobileInput(houseControl->enableMobileInput);
    if (vuviState) vuviState->ResetVuvi();
    veskInteractionRaycaster->SetOnPointerUp();
    ShowPanels(false, false, false, false);
    Apply();
}

// Also works before a game has started, but then leaves the title's panels as they are. An open
// console is closed and does not come back with ContinueGame.
void VeskGameController::PauseGame() {
    isGamePaused = true;
    veskPauseController->TogglePauseVesk(true);
    CloseUIPanel();
    gameTimer->PauseTimer();
    if (zozev) {
        // Only the camera goes off; the Catch hold stays, and by it ContinueGame knows to switch
        // the camera on again.
        zozev->catchCamera->SetEnabled(false);
        zozev->TogglePause(true);
    }
    if (isGameStarted) ShowPanels(false, false, false, true);
    Hold(VeskHold::Pause, true);
}

void VeskGameController::ContinueGame() {
    if (!isGameStarted) return;
    isGamePaused = false;
    veskPauseController->TogglePauseVesk(false);
    gameTimer->StartTimer();
    if (zozev) {
        zozev->TogglePause(false);
        if (IsHeld(VeskHold::Catch)) zozev->catchCamera->SetEnabled(true);
    }
    ShowPanels(false, false, false, false);
    Hold(VeskHold::Pause, false);
}

void VeskGameController::ExitVesk() {
    isGameStarted = false;
    if (zozev) zozev->TogglePause(true);
    // Hidden before Apply runs, which then finds the panel off, disables the camera and gives the
    // mouse and the look back to the house.
    Show(panelVesk, false);
    ShowPanels(false, false, false, false);
    veskAudioManager->StopAllAudio();
    veskAudioManager->ToggleMuteAllAudio(true);
    Apply();
}

void VeskGameController::OpenUIPanel() {
    if (!isGameStarted || isGamePaused || IsHeld(VeskHold::Catch) || IsHeld(VeskHold::Ending)) return;
    Show(panelControl, true);
    Show(inventoryUI, false);
    Hold(VeskHold::Console, true);
}

void VeskGameController::CloseUIPanel() {
    // Callers need not know whether the console is open. Without this return, every pause would
    // switch the inventory on, even where it had been hidden for another reason.
    if (!IsHeld(VeskHold::Console) && !(panelControl && panelControl->IsActiveSelf())) return;
    Show(panelControl, false);
    Show(inventoryUI, true);
    Hold(VeskHold::Console, false);
}

}  // namespace tiptoe
