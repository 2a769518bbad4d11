/*
 * Takes a level from loading to play, and on to a restart or another scene. OnStart gathers the
 * characters and resets the parents, then OpenLevel chooses between a waking scene, an immediate
 * start and the menu, by flags kept in the SessionManager. Both the menu's PressToStart and the
 * immediate start lead to StartGame, which switches cameras, starts the timer, characters and
 * music, and schedules GameStarted and VideoTut by name.
 */
#include "flow/GameManager.h"
#include "characters/dad/Dad.h"
#include "characters/framework/PlayerState.h"
#include "characters/mom/Mom.h"
#include "characters/others/Dog.h"
#include "characters/others/FishmanStates.h"
#include "characters/others/Zavaru.h"

#include "core/gameflow/FP_Mode.h"
#include "core/interactions/InteractionRaycaster.h"
#include "core/interactions/TaskGuide.h"
#include "core/player/FP_Control.h"
#include "core/player/FP_Lookpad.h"
#include "core/settings/Clocks.h"
#include "engine/audio/AudioListener.h"
#include "engine/cinematics/Director.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/Find.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Toggle.h"
#include "frontend/customisation/CustomizationHandler.h"
#include "frontend/guide/HintForEasyMode.h"
#include "frontend/guide/HintManagerV2.h"
#include "frontend/hud/UiManager.h"
#include "frontend/props/SceneProps.h"
#include "monetisation/services/SessionManager.h"
#include "world/audio/MixerAudio.h"
#include "world/audio/MusicManager.h"
#include "world/events/EventMaganger.h"
#include "world/events/GameStateEvents.h"

namespace tiptoe {
namespace {

constexpr Vec3 kGravity{0, -9.81f, 0};
constexpr float kSkipMenuDelay = 0.01f, kStartedDelay = 0.5f, kVideoDelay = 1;
constexpr float kFriendGoesAtWakeUp = 0.01f, kFriendGoesWithoutMenu = 0.1f;
constexpr int kPowerVideos = 2;

}  // namespace

// The names given here are what others refer to, so odd spellings have to stay. "StartGame",
// "GameStarted" and "VideoTut" are also the strings passed to CallLater and must change together
// with those calls.
void GameManager::Describe(Type<GameManager>& type) {
    using T = GameManager;
    type.Field("controller", &T::controller).Field("interactionRaycaster", &T::interactionRaycaster);
    type.Field("_FP_Lookpad", &T::_FP_Lookpad).Field("canvasFP", &T::canvasFP);
    type.Field("canvasMenu", &T::canvasMenu).Field("canvasGame", &T::canvasGame);
    type.Field("cameraTimeline", &T::cameraTimeline).Field("cameraController", &T::cameraController);
    type.Field("cameraTimelineAudioListener", &T::cameraTimelineAudioListener);
    type.Field("audioListenerController", &T::audioListenerController);
    type.Field("mixerAudio", &T::mixerAudio).Field("musicManager", &T::musicManager);
    type.Field("gameTimer", &T::gameTimer).Field("eventManager", &T::eventManager);
    type.Field("eventPractice", &T::eventPractice).Field("startGame", &T::startGame).Field("wakeUp", &T::wakeUp);
    type.Field("isGameStarted", &T::isGameStarted).Field("isSayHello", &T::isSayHello);
    type.Field("usePowerTutthroughHere", &T::usePowerTutthroughHere);

    type.Operation("PressToStart", &T::PressToStart).Operation("StartGame", &T::StartGame);
    type.Operation("SetGameStarted", &T::SetGameStarted).Operation("GameStarted", &T::GameStarted);
    type.Operation("RestartGame", &T::RestartGame).Operation("OpenBackRoomsScene", &T::OpenBackRoomsScene);
    type.Operation("CameraTimeline", &T::CameraTimeline).Operation("CameraController", &T::CameraController);
    type.Operation("VideoTut", &T::VideoTut).Operation("ExitGame", &T::ExitGame);
    // Content may bind these; by design they have no effect.
    type.Operation("CursorController", [](T&, bool) {}).Operation("setMoblieInput", [](T&, bool) {});
    type.Operation("UpdateMobileInput", [](T&) {}).Operation("SayHello", [](T&) {});

    DescribeSettings(type);
    DescribeModes(type);
    DescribeEndings(type);
}

void GameManager::OnCreate() {
    // The first manager stays in charge. A later one leaves before it replaces either instance
    // pointer or listens for the ending door.
    if (instance) return;
    instance = this;
    GameFlow::instance = this;
    Zavaru::OnEndingDoor().Add(this, &GameManager::ClearForEndingDoor);
}

// The friend takes over: what belongs to the game leaves the screen.
void GameManager::ClearForEndingDoor() {
    if (TurnOffThings) TurnOffThings->AllSkinsRendersOff();
}

void GameManager::OnStart() {
    // Comes first because the loop below and OpenLevel use the characters it finds.
    FindCharacters();
    DefinePlatform();
    LoadSettings();
    // A drowning leaves it weak.
    Physics::SetGravity(kGravity);
    isSayHello = Prefs::GetInt("isSayHello");
    for (const Ref<Parent>& parent : parents) {
        parent->Reset();
        parent->isGameStarted = false;
    }
    fpMode = Find<FP_Mode>(true);
    OpenLevel();
    controller->Owner().SetActive(true);
}

// A level may lack any of these. Only parents that were found enter the list, so loops over it
// need no null check, while the other pointers are tested at each use. A second call would list
// the parents twice.
void GameManager::FindCharacters() {
    mom = Find<Mom>(true);
    dad = Find<Dad>(true);
    if (dad) parents.push_back(dad);
    if (mom) parents.push_back(mom);
    playerState = Find<PlayerState>(true);
    zavaru = Find<Zavaru>(true);
    fishman = Find<Fishman>(true);
    dog = Find<Dog>(true);
}

void GameManager::OpenLevel() {
    SessionManager* session = SessionManager::Instance.Get();
    // The exchange clears the flag as it reads it, so one request counts for one opening of a
    // level. Waking up goes first; if both flags are set, the request to skip the menu stays for
    // the next time.
    if (session && std::exchange(session->needWakeUp, false)) {
        WakeUp();
    } else if (session && std::exchange(session->needSkipMenu, false)) {
        mixerAudio->SetAudioData("House");
        if (zavaru) zavaru->StartDelayDisableState(kFriendGoesWithoutMenu);
        // The short delay lets OnStart finish, including the activation of the controller's
        // object, before the game begins.
        CallLater("StartGame", kSkipMenuDelay);
    } else if (musicManager) {
        musicManager->StartMenuMusic();
    }
}

// Hides the menu and plays the waking sequence. It does not call StartGame, so the timer and the
// characters are not started here.
void GameManager::WakeUp() {
    mixerAudio->SetAudioData("House");
    musicManager->MuteMenuMusic();
    canvasMenu->SetEnabled(false);
    wakeUp->Play();
    if (zavaru) zavaru->StartDelayDisableState(kFriendGoesAtWakeUp);
}

// The way in from the menu. Here Zavaru runs away, whereas a start without the menu only has him
// disabled after a delay.
void GameManager::PressToStart() {
    startGame->Play();
    if (zavaru) zavaru->StartRunaway();
    StartGame();
}

// Expects the level to supply the event manager, timer, controller, main menu, mixer and music
// manager, which it uses without a check. What it tests for null may be absent.
void GameManager::StartGame() {
    if (ItemsThatAreCloser) ItemsThatAreCloser->useNow = true;
    if (hintManager) hintManager->ResetHintTimer();
    eventManager->StartEvents("Start Game");
    // Reset before starting, so that the time counts from this moment.
    gameTimer->ResetTimer();
    gameTimer->StartTimer();
    if (playerState) playerState->BlackScreenBlack();

    // Must precede the reading of this toggle further down: on mobile it makes sure that the
    // first-person canvas is shown, while elsewhere the toggle's present state decides.
    if (IsMobile()) toggleTouch->SetOn(true);
    controller->enableController = true;
    // The timeline camera and its audio listener go off before the player's go on, so the two
    // pairs are not left enabled together.
    CameraTimeline(false);
    CameraController(true);
    if (canvasGame) canvasGame->SetEnabled(true);
    menu_Main->SetActive(false);

    StartCharacters();
    mixerAudio->SetAudioData("House");
    UiManager::Instance->ParentSeeThrough();

    // GameStarted follows after 0.5 and VideoTut after 1, so the start has been announced before a
    // video can appear.
    CallLater("GameStarted", kStartedDelay);
    musicManager->SlowMenuMusic();
    musicManager->StartGameplayMusic();
    if (eventPractice) eventPractice->StartOnPracticeEvent();
    if (canvasFP) canvasFP->SetEnabled(toggleTouch->IsOn());
    CallLater("VideoTut", kVideoDelay);
    // Both calls ask TaskGuide::Active(), one for false and the other for true, so a game gets the
    // hint button or the guide but not both.
    ShowHintButtonIfDue();
    StartGuideIfDue();
}

// Parents start before the player's state, the dog and the fishman, who gets a fresh fishing
// state.
void GameManager::StartCharacters() {
    for (const Ref<Parent>& parent : parents) parent->StartGame();
    if (playerState) playerState->StartGame();
    if (dog) dog->StartGame();
    if (fishman) fishman->NextState(std::make_shared<FishmanFishingState>());
}

void GameManager::VideoTut() {
    // Plays while the stored count is 0 or 1. The count is only read here, not raised.
    if (usePowerTutthroughHere && Prefs::GetInt("PowerTut") < kPowerVideos) UiManager::Instance->PlayVideoTut();
}

void GameManager::ShowHintButtonIfDue() {
    if (buttonHint && !TaskGuide::Active()) buttonHint->SetActive(true);
}

void GameManager::StartGuideIfDue() {
    if (TaskGuide::Active() && HintForEasyMode::instance) HintForEasyMode::instance->StartMakingEasyModeHint();
}

// The pause and the time scale are global and would outlast this scene, so both are put back
// before loading.
void GameManager::RestartGame() {
    AudioListener::SetPaused(false);
    Time::SetScale(1);
    mixerAudio->SetAudioData("Street");
    mixerAudio->SetAudioData("UnderWaterOff");
    // The scene loaded next is "Loading" and not the level, so the level's name is stored while it
    // is still the active one. The session must exist here, unlike in OpenLevel.
    SessionManager::Instance->currentRestartLevel = Scenes::ActiveName();
    Scenes::Load("Loading");
}

// Goes straight to the scene, without the resets and the loading scene of RestartGame.
void GameManager::OpenBackRoomsScene() { Scenes::Load("Level_Backrooms"); }

void GameManager::ExitGame() { Application::Quit(); }

// Switches the camera together with its listener, so that sound is heard from where the picture is
// seen. It leaves the player's camera alone; the caller has to switch that with CameraController.
void GameManager::CameraTimeline(bool on) {
    cameraTimeline->Require<Camera>().SetEnabled(on);
    cameraTimelineAudioListener->SetEnabled(on);
}

void GameManager::CameraController(bool on) {
    cameraController->Require<Camera>().SetEnabled(on);
    audioListenerController->SetEnabled(on);
}

}  // namespace tiptoe
