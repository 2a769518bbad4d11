// How the game manager ends a game, and brings it back.

#include "characters/dad/Dad.h"
#include "characters/framework/HeadLookAt.h"
#include "characters/framework/PlayerState.h"
#include "characters/mom/Mom.h"
#include "characters/others/Zavaru.h"
#include "characters/parents/PunishmentState.h"
#include "core/gameflow/Endings.h"
#include "core/gameflow/FP_Mode.h"
#include "core/interactions/InteractionRaycaster.h"
#include "core/localisation/Localization.h"
#include "core/localisation/Translator.h"
#include "core/player/FP_Control.h"
#include "core/services/TolvHaptics.h"
#include "core/settings/Clocks.h"
#include "core/settings/DifficultyLevel.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/cinematics/Director.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "frontend/customisation/CustomizationHandler.h"
#include "frontend/guide/HintManagerV2.h"
#include "frontend/hud/UiManager.h"
#include "frontend/props/SceneProps.h"
#include "monetisation/ads/AdsManager.h"
#include "monetisation/placement/PracticeAds.h"
#include "world/cutscenes/Animation_Controller.h"
#include "world/environment/MeshRendersController.h"

namespace tiptoe {
namespace {}  // namespace

// Brings a game to its ending and back again: it names the ending, shows and records it, hands the
// view to the friend or to a timeline, and undoes all that on a revival. The name has to be set
// before the ending panel opens, because the panel looks up its title, description and completion
// key by that name. The endings that take the view share one routine that shuts off the player's
// controls and canvases. The revival reverses those switches, together with the marks an ending
// leaves on the parents. The started flag links the two halves: it is cleared as the view is taken
// and set again by the revival.
void GameManager::DescribeEndings(Type<GameManager>& type) {
    using T = GameManager;
    type.Field("currentEndingName", &T::currentEndingName).Field("panelEndings", &T::panelEndings);
    type.Field("endNameText", &T::endNameText).Field("endDescriptionText", &T::endDescriptionText);
    type.Field("translator", &T::translator).Field("practiceAds", &T::practiceAds).Field("gate", &T::gate);
    type.Field("hintManager", &T::hintManager);
    type.Field("dadGateEnding", &T::dadGateEnding).Field("momGateEnding", &T::momGateEnding);
    type.Field("beltEnding", &T::beltEnding).Field("faceAnimDad", &T::faceAnimDad);
    type.Field("dadCatchCamera", &T::dadCatchCamera).Field("momCatchCamera", &T::momCatchCamera);
    type.Field("playerFoots", &T::playerFoots);
    type.Field("TurnOffThings", &T::TurnOffThings).Field("ItemsThatAreCloser", &T::ItemsThatAreCloser);
    type.Operation("SetCurrentEndingName", &T::SetCurrentEndingName).Operation("OpenEndingUI", &T::OpenEndingUI);
    type.Operation("StartBeltEnding", &T::StartBeltEnding).Operation("ResetBeltTimeline", &T::ResetBeltTimeline);
    type.Operation("StartDoorEnding", &T::StartDoorEnding).Operation("StartRoofEnding", &T::StartRoofEnding);
    type.Operation("StartGateEnding", &T::StartGateEnding);
    type.Operation("Revive", &T::Revive).Operation("CompletePUnishMentMom", &T::CompletePUnishMentMom);
}

void GameManager::SetCurrentEndingName(std::string_view name) {
    // A cheat ending sticks: while it is the current name, "GateB" is ignored, but "Belt" and
    // "Drowned" still replace it. Once one of those two has taken its place, later names are
    // accepted as usual.
    if (currentEndingName != kCheatEnding || name == "Belt" || name == "Drowned") currentEndingName = name;
}

// Walks the whole table of endings, so a phrase is checked even if its ending is hardly ever
// reached. A text field that is not set skips its half of the check.
void GameManager::OnCheckContent() {
    for (const Ending& ending : kEndings) {
        if (endNameText) Localization::CheckPhrase(*this, ending.title);
        if (endDescriptionText) Localization::CheckPhrase(*this, ending.description);
    }
}

void GameManager::OpenEndingUI() {
    if (practiceAds) practiceAds->StopCoroutineAds();
    // The panel takes the controls away but leaves the time scale alone, which is why the timer
    // above the lookup and the parents further down are stopped one by one.
    OpenUIPanel();
    gameTimer->StopTime();

    const Ending& ending = EndingNamed(currentEndingName);
    panelEndings->SetActive(true);
    translator->Show(*endNameText, ending.title);
    translator->Show(*endDescriptionText, ending.description);
    // Two conditions must hold before a completion is stored: the ending has to be a recorded one,
    // and the difficulty must not be Practice. The panel shows its texts either way.
    if (ending.IsRecorded() && DifficultyLevel::Instance->difficulty != Difficulty::Practice) {
        fpMode->EndComplete(ending.completionKey);
    }
    for (const Ref<Parent>& parent : parents) parent->Stop();
    if (zavaru) zavaru->anim->SetTrigger("Ending");
}

// Camera and listener switch together, so that sound is heard from where the picture is taken.
// Without a friend in the scene the call does nothing.
void GameManager::SetFriendView(bool on) {
    if (!zavaru) return;
    zavaru->fpCamera->SetEnabled(on);
    zavaru->fpListener->SetEnabled(on);
}

// Switches off what moves the friend and turns his head, but leaves his object active.
// SendFriendOff has to enable the agent again before he can run.
void GameManager::StillFriend() {
    if (!zavaru) return;
    zavaru->agent->SetEnabled(false);
    zavaru->lookAt->LookAtOff();
}

// Shared by the belt and gate endings. The friend's object is switched on but held still, and his
// own camera stays as it was: a caller that wants his view calls SetFriendView(true) afterwards,
// as the gate ending does.
void GameManager::TakeViewFromPlayer() {
    if (zavaru) zavaru->Owner().SetActive(true);
    StillFriend();
    // With this cleared, PauseGame and StartGateEnding return at once, so neither can cut into the
    // ending.
    isGameStarted = false;
    if (buttonHint) buttonHint->SetActive(false);
    CameraController(false);
    controller->enableController = false;
    canvasGame->SetEnabled(false);
    canvasFP->SetEnabled(false);
}

void GameManager::StartBeltEnding() {
    if (const auto& renderers = UiManager::Instance->ControllerRenderers) renderers->ForceEnableMeshRender(true);
    if (dadCatchCamera) dadCatchCamera->SetEnabled(false);
    if (faceAnimDad) faceAnimDad->SetBool("Sleep", false);
    if (momCatchCamera) momCatchCamera->SetEnabled(false);
    // The parents' whole objects go off here, not just their agents. ReviveParents has to activate
    // them before it touches anything else on them.
    for (const Ref<Parent>& parent : parents) parent->Owner().SetActive(false);
    if (canvasBlackScreen) canvasBlackScreen->Owner().SetActive(false);
    // The player's object is switched off as well, which goes further than TakeViewFromPlayer;
    // Revive therefore begins by switching it back on.
    controller->Owner().SetActive(false);
    TakeViewFromPlayer();
    cameraTimeline->SetActive(true);
    CameraTimeline(true);
    UiManager::Instance->Failed();
}

// Pauses before rewinding, so the timeline rests at time 0 instead of running on from there.
void GameManager::ResetBeltTimeline() {
    beltEnding->Pause();
    beltEnding->SetTime(0);
}

// Undoes whichever ending came before without asking which one it was, so a switch that an ending
// newly throws needs its counterpart here or in ReviveParents.
void GameManager::Revive() {
    controller->Owner().SetActive(true);
    if (canvasBlackScreen) canvasBlackScreen->Owner().SetActive(true);
    if (playerState) playerState->StartGame();
    isGameStarted = true;
    if (hintManager) {
        hintManager->Initialization();
        hintManager->ResetHintTimer();
    }
    if (zavaru) zavaru->Owner().SetActive(false);
    SetFriendView(false);
    StillFriend();
    CameraController(true);
    controller->enableController = true;
    interactionRaycaster->SetEnabled(true);
    ShowHintButtonIfDue();
    canvasGame->SetEnabled(true);
    // The touch canvas comes back only where touch input is in use, though TakeViewFromPlayer
    // hides it in either case.
    if (controller->enableMobileInput) canvasFP->SetEnabled(true);
    ReviveParents();
    cameraTimeline->SetActive(false);
}

// Reverses what the gate ending does to a parent's layer, agent, head and started flag, and what
// the belt ending does to the object. The punishment history is emptied too, so the count starts
// again from 0.
void GameManager::ReviveParents() {
    for (const Ref<Parent>& parent : parents) {
        parent->Owner().SetActive(true);
        parent->Owner().SetLayer(LayerNamed("Npc"));
        parent->isGameStarted = true;
        parent->AgentEnable();
        parent->headLookAt->isLookAtEnable = true;
        parent->Reset();
        parent->lastPunishments.clear();
        parent->countPunishments = 0;
    }
    // A second loop, so that every parent has been cleared before the first one enters the reset
    // role.
    for (const Ref<Parent>& parent : parents) parent->Enter(Role::Reset);
    if (!mom) return;
    // Only the mother keeps these two counts; both go back to their full values.
    mom->countGarbage = Mom::kAllGarbage;
    mom->countDirt = Mom::kAllDirt;
}

// Names no parent: the skip goes to whichever punishment is current, whatever the method's name
// suggests.
void GameManager::CompletePUnishMentMom() {
    AdsManager::PresistAdCalling();
    TolvHaptics::Play(VibrationTypes::Reward);
    PunishmentState::SkipCurrent();
}

}  // namespace tiptoe
