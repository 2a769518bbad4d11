// The game manager's modes that freeze the player: the pause, full-screen panels and the inspection view.

#include "core/interactions/InteractionRaycaster.h"
#include "core/player/FP_Control.h"
#include "core/player/FP_Lookpad.h"
#include "core/services/Audio_Pause.h"
#include "engine/audio/AudioListener.h"
#include "engine/platform/Cursor.h"
#include "engine/ui/Canvas.h"
#include "flow/GameManager.h"

namespace tiptoe {

// Takes control away from the player and gives it back, in several strengths. The full freeze
// stops time, sound sources, control and item picking, and serves both the pause and the plain
// stop; ads hold time, control and the listener; panels and the inspection view leave time
// running. Each mode is one routine with a flag, so opening and closing throw the same switches in
// opposite directions. The panel flag, raised by panels and the inspection view alike, keeps the
// pause from opening over them.
void GameManager::DescribeModes(Type<GameManager>& type) {
    using T = GameManager;
    type.Field("menu_Main", &T::menu_Main).Field("menu_Pause", &T::menu_Pause);
    type.Field("menu_Settings", &T::menu_Settings).Field("menu_Privacy", &T::menu_Privacy);
    type.Field("ButtonPause", &T::ButtonPause).Field("buttonHint", &T::buttonHint);
    type.Field("inventory", &T::inventory).Field("crossChair", &T::crossChair).Field("_deadScreen", &T::_deadScreen);
    type.Field("canvasBlackScreen", &T::canvasBlackScreen).Field("script_Audio_Pause", &T::script_Audio_Pause);
    type.Field("isOpenUIPanel", &T::isOpenUIPanel).Field("isOpenViewObj", &T::isOpenViewObj);
    type.Field("isBlackScreen", &T::isBlackScreen).Field("isDead", &T::isDead).Field("panelCursor", &T::panelCursor);
    type.Operation("PauseGame", &T::PauseGame).Operation("StopGame", &T::StopGame);
    type.Operation("ResumeGame", &T::ResumeGame).Operation("DeadScreen", &T::DeadScreen);
    type.Operation("AdsPauseGame", &T::AdsPauseGame).Operation("AdsResumeGame", &T::AdsResumeGame);
    type.Operation("OpenUIPanel", &T::OpenUIPanel).Operation("CloseUIPanel", &T::CloseUIPanel);
    type.Operation("OpenViewObject", &T::OpenViewObject).Operation("CloseViewObject", &T::CloseViewObject);
}

// Missing menus are skipped before the comparison, so an empty reference matches none of them and
// every menu present goes off.
void GameManager::ShowOnlyMenu(const Ref<Object>& menu) {
    for (const Ref<Object>& each : {menu_Main, menu_Privacy, menu_Settings, menu_Pause}) {
        if (each) each->SetActive(each == menu);
    }
}

void GameManager::Freeze(bool frozen) {
    Time::SetScale(frozen ? 0 : 1);
    script_Audio_Pause->SetPauseSources(frozen);
    controller->enableController = !frozen;
    interactionRaycaster->SetEnabled(!frozen);
    // Without touch input the canvas is left as it is, so that unfreezing does not bring touch
    // controls up on a desktop.
    if (controller->enableMobileInput) canvasFP->SetEnabled(!frozen);
}

void GameManager::PauseGame() {
    // The panel check matters on the way back: ResumeGame switches the controls on without asking,
    // which would free the player beneath a panel that is still open.
    if (isDead || !isGameStarted || isOpenUIPanel || isBlackScreen) return;
    Freeze(true);
    if (canvasBlackScreen) canvasBlackScreen->SetEnabled(false);
    canvasGame->SetEnabled(false);
    ShowOnlyMenu(menu_Pause);
}

// The bare freeze: it has none of PauseGame's refusals and leaves menus and canvases alone.
// ResumeGame ends it too.
void GameManager::StopGame() { Freeze(true); }

void GameManager::ResumeGame() {
    // PauseGame does not pause the listener, but HoldForAds does, so resuming lifts that hold as
    // well.
    AudioListener::SetPaused(false);
    Freeze(false);
    if (canvasBlackScreen) canvasBlackScreen->SetEnabled(true);
    canvasGame->SetEnabled(true);
    ShowOnlyMenu(nullptr);
    _FP_Lookpad->SetEnabled(true);
}

// Lighter than Freeze: picking, the touch canvas and the menus stay as they are, and sound is held
// at the listener instead of source by source.
void GameManager::HoldForAds(bool held) {
    AudioListener::SetPaused(held);
    Time::SetScale(held ? 0 : 1);
    controller->enableController = !held;
}

void GameManager::ShowButtons(bool shown) {
    ButtonPause->SetActive(shown);
    if (shown) {
        // Hiding is unconditional, but showing asks first, because the hint button may not be due
        // when the pause button returns.
        ShowHintButtonIfDue();
    } else if (buttonHint) {
        buttonHint->SetActive(false);
    }
}

// Does not touch the time scale, so the house goes on while the panel is open. A caller that needs
// the parents to stand still stops them itself, as OpenEndingUI does.
void GameManager::SetUIPanel(bool open) {
    isOpenUIPanel = open;
    controller->Crouch(!open);
    controller->enableController = !open;
    interactionRaycaster->SetEnabled(!open);
    inventory->SetActive(!open);
    ShowButtons(!open);
    panelCursor->SetEnabled(open);
}

void GameManager::OpenUIPanel() {
    SetUIPanel(true);
    canvasFP->SetEnabled(false);
}

void GameManager::CloseUIPanel() {
    SetUIPanel(false);
    // Opening hides the touch canvas on every platform; closing restores it only where touch is
    // the way of playing.
    if (isMobileIput) canvasFP->SetEnabled(true);
}

void GameManager::SetViewingObject(bool viewing) {
    // Raising both flags makes the inspection view count as an open panel too, so PauseGame
    // refuses during it.
    isOpenUIPanel = isOpenViewObj = viewing;
    controller->enableController = !viewing;
    crossChair->SetActive(!viewing);
    ShowButtons(!viewing);
    panelCursor->SetEnabled(viewing);
    // The item is turned by the look pad, which lies on the touch canvas.
    if (!isMobileIput) controller->EnableMobileInput(viewing);
}

void GameManager::CloseViewObject() {
    SetViewingObject(false);
    // SetViewingObject does not touch the inventory in either direction, so showing it falls to
    // this method.
    inventory->SetActive(true);
}

void GameManager::DeadScreen() {
    // Bars PauseGame from now on. Time and the player's control are not changed here.
    isDead = true;
    _deadScreen->SetActive(true);
}

}  // namespace tiptoe
