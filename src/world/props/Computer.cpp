/*
 * Runs a desk computer through power, boot, login, sleep and music, and tells the rest of the game
 * through event lists. Two flags carry its state: isLoaded is set when the boot has run its
 * course, and isLogined picks which panel and which screen show. Switching off stops what is still
 * pending first, then closes and resets the parts. Sleep leaves both flags alone, so that waking
 * can bring back the same screen.
 */
#include "world/props/Computer.h"

#include "core/console/Terminal.h"
#include "core/gameflow/GameFlow.h"
#include "core/interactions/Interactable.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "world/audio/SourceControllers.h"
#include "world/props/CodeLock.h"

namespace tiptoe {
namespace {

void SetActive(const Ref<Object>& object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

void ComputerUIReset::Describe(Type<ComputerUIReset>& type) {
    type.Field("uiNeedDisable", &ComputerUIReset::uiNeedDisable).Field("uiNeedEnable", &ComputerUIReset::uiNeedEnable);
    type.Operation("Reset", &ComputerUIReset::Reset);
}

// Hides before it shows, so a panel that is in both lists ends up visible.
void ComputerUIReset::Reset() {
    for (const Ref<Object>& panel : uiNeedDisable) SetActive(panel, false);
    for (const Ref<Object>& panel : uiNeedEnable) SetActive(panel, true);
}

void Computer::Describe(Type<Computer>& type) {
    using T = Computer;
    type.Field("systemBlock", &T::systemBlock).Field("loading", &T::loading);
    type.Field("monitorBoxCollider", &T::monitorBoxCollider).Field("monitorEvidence", &T::monitorEvidence);
    type.Field("speekersEvidence", &T::speekersEvidence).Field("sourceSpeekers", &T::sourceSpeekers);
    type.Field("menuStart", &T::menuStart).Field("computerUI", &T::computerUI);
    type.Field("panelLoginUI", &T::panelLoginUI).Field("panelHomeUI", &T::panelHomeUI);
    type.Field("buttonPlayMusicUI", &T::buttonPlayMusicUI).Field("buttonPauseMusicUI", &T::buttonPauseMusicUI);
    type.Field("screenLogin", &T::screenLogin).Field("screenHome", &T::screenHome);
    type.Field("codeLock", &T::codeLock).Field("fanController", &T::fanController);
    type.Field("computerUIReset", &T::computerUIReset).Field("terminal", &T::terminal);
    type.Field("onClosed", &T::onClosed).Field("onSleep", &T::onSleep).Field("onPowerOff", &T::onPowerOff);
    type.Field("onMusicHeard", &T::onMusicHeard);
    type.Field("isLogined", &T::isLogined).Field("isLoaded", &T::isLoaded);

    type.Operation("TogglePowerComputer", &T::TogglePowerComputer);
    type.Operation("ToggleOpenUIComputer", &T::ToggleOpenUIComputer);
    type.Operation("ToggleLoginComputer", &T::ToggleLoginComputer);
    type.Operation("ToggleSleepComputer", &T::ToggleSleepComputer).Operation("ToggleMusic", &T::ToggleMusic);
    type.Operation("StopComputerCoroutine", &T::StopComputerCoroutine).Operation("MadeBigNoise", &T::MadeBigNoise);
}

void Computer::TogglePowerComputer(bool on) {
    if (on) {
        computerCoroutine.Restart(*this, Boot());
        monitorEvidence->ForceOpen();
        if (fanController) fanController->Set_Default_Volume();
        return;
    }
    // A boot that was under way ends with the power, and so does music that nobody has heard yet.
    StopComputerCoroutine();
    // Without this, music started just before the power went would still raise onMusicHeard.
    CancelCall("MadeBigNoise");
    isLogined = isLoaded = false;
    ToggleOpenUIComputer(false);
    if (computerUIReset) computerUIReset->Reset();
    for (const Ref<Interactable>* each : {&systemBlock, &monitorEvidence, &menuStart, &speekersEvidence}) {
        if (*each) (*each)->ForceClose();
    }
    // A boot that was cut short never reaches its own ForceClose of this.
    if (loading) loading->ForceClose();
    if (sourceSpeekers) sourceSpeekers->Stop();
    if (codeLock) codeLock->ClearAll();
    if (terminal) terminal->ClearConsoleAndInput();
    if (fanController) fanController->Set_Volume(0);
    onPowerOff.Invoke();
    monitorBoxCollider->SetEnabled(false);
    // Set directly rather than through ToggleLoginComputer(false), which would also light the
    // login screen.
    SetActive(panelLoginUI, true);
    SetActive(panelHomeUI, false);
    ShowScreens(false);
}

Sequence Computer::Boot() {
    loading->Interact();
    // The login screen lights at once, but the monitor's collider is enabled only after the wait.
    ToggleLoginComputer(false);
    co_await Seconds(kBootSeconds);
    loading->ForceClose();
    isLoaded = true;
    monitorBoxCollider->SetEnabled(true);
}

void Computer::StopComputerCoroutine() {
    computerCoroutine.Stop();
    StopAllSequences();
}

// With `on`, isLogined picks one of the two screens; without it both go dark.
void Computer::ShowScreens(bool on) {
    if (screenLogin) screenLogin->SetEnabled(on && !isLogined);
    if (screenHome) screenHome->SetEnabled(on && isLogined);
}

void Computer::ToggleOpenUIComputer(bool open) {
    GameFlow* game = GameFlow::instance.Get();
    if (game && game->isOpenViewObj) return;
    // Lets only a real change through, so that GameFlow is not told twice of the same opening and
    // onClosed is not raised for a panel already shut.
    if (open == computerUI->IsActiveSelf()) return;
    if (open) {
        if (game) game->OpenUIPanel();
        computerUI->SetActive(true);
    } else {
        if (game) game->CloseUIPanel();
        computerUI->SetActive(false);
        // The game on the screen waits while nobody sits at it.
        onClosed.Invoke();
    }
}

void Computer::ToggleLoginComputer(bool on) {
    // Set before ShowScreens, which reads it to choose the screen.
    isLogined = on;
    SetActive(panelLoginUI, !on);
    SetActive(panelHomeUI, on);
    ShowScreens(true);
}

void Computer::ToggleSleepComputer(bool on) {
    // Until the boot has finished, requests to sleep or wake do nothing.
    if (!isLoaded) return;
    if (on) {
        ToggleOpenUIComputer(false);
        if (menuStart) menuStart->ForceClose();
        monitorEvidence->ForceClose();
        onSleep.Invoke();
        monitorBoxCollider->SetEnabled(false);
        ShowScreens(false);
        return;
    }
    if (!systemBlock->IsOpened()) return;
    // Passes the flag back in to relight the screens: one who was logged in before the sleep finds
    // the home screen again, without a new PIN.
    ToggleLoginComputer(isLogined);
    monitorBoxCollider->SetEnabled(true);
    monitorEvidence->ForceOpen();
}

void Computer::ToggleMusic(bool on) {
    SetActive(buttonPlayMusicUI, !on);
    SetActive(buttonPauseMusicUI, on);
    if (on) {
        // A position above zero means that the track was paused partway, so it goes on from there;
        // at zero it starts afresh.
        if (sourceSpeekers->PlaybackTime() > 0) {
            sourceSpeekers->UnPause();
        } else {
            sourceSpeekers->Play();
        }
        speekersEvidence->ForceOpen();
        // The noise counts only after 1.2 seconds: a pause at 1 second cancels it, one at 1.5
        // comes too late.
        CallLater("MadeBigNoise", kMusicHeardAfter);
    } else {
        sourceSpeekers->Pause();
        speekersEvidence->ForceClose();
        CancelCall("MadeBigNoise");
    }
}

void Computer::MadeBigNoise() { onMusicHeard.Invoke(); }

}  // namespace tiptoe
