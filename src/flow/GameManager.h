#pragma once

#include "core/gameflow/GameFlow.h"

namespace tiptoe {

class Animation_Controller;
class Animator;
class Audio_Pause;
class AudioListener;
class Camera;
class Canvas;
class CursorUnlock;
class Dad;
class Director;
class Dog;
class EventMaganger;
class EventPractice;
class Fishman;
class FP_Mode;
class GameTimer;
class HintManagerV2;
class InteractionRaycaster;
class MixerAudio;
class Mom;
class MusicManager;
class Parent;
class PlayerState;
class PracticeAds;
class Slider;
class Text;
class ThingsWeNeedToTurnOff;
class GetClosestItems;
class Toggle;
class Translator;
class Zavaru;

/// Runs a game in the house: its start, the settings, the modes that freeze the player, the endings and the revival.
/// Each of these has a source file of its own. It stands above every other folder of the game, so that it may reach
/// the characters, the HUD, the music and the ads; the code below it knows it as a `GameFlow`.
class GameManager final : public GameFlow {
public:
    static void Describe(Type<GameManager>& type);
    /// The first created.
    static inline Ref<GameManager> instance;

    void OnCreate() override;
    void OnStart() override;
    void OnCheckContent() override;

    // Starting and leaving.
    void PressToStart();
    void StartGame();
    void SetGameStarted(bool started) { isGameStarted = started; }
    void GameStarted() { isGameStarted = true; }
    void RestartGame();
    void OpenBackRoomsScene();
    void ExitGame();
    void CameraTimeline(bool on);
    void CameraController(bool on);

    // Settings. Volumes are from 0 to 1.
    void SettingsGame();
    void SettingsBack() { ShowOnlyMenu(menu_Pause); }
    void ChangeMusicVolume(float volume);
    void ChangeEffectsVolume(float volume);
    void ChangeSensitivity(float sensitivity);

    // The modes that freeze the player.
    /// Refused before the game has started, under a panel, behind the black screen and after his death.
    void PauseGame();
    void StopGame();
    void ResumeGame();
    void AdsPauseGame() { HoldForAds(true); }
    void AdsResumeGame() { HoldForAds(false); }
    /// For a panel that fills the screen while the house lives on.
    void OpenUIPanel() override;
    void CloseUIPanel() override;
    void OpenViewObject() { SetViewingObject(true); }
    void CloseViewObject();
    void DeadScreen();

    // Endings.
    void SetCurrentEndingName(std::string_view name) override;
    void OpenEndingUI() override;
    // These three are refused while a parent holds the player.
    /// The friend takes over, and runs off on the named side of the plot.
    void StartDoorEnding(std::string_view nameEnding);
    /// Sends the nearer parent up to cut him off.
    void StartRoofEnding();
    /// Only with a parent at his heels and the gate all but shut.
    void StartGateEnding();
    void StartBeltEnding() override;
    void ResetBeltTimeline();
    void Revive() override;
    /// Ends the running punishment of either parent.
    void CompletePUnishMentMom();

    /// What the friend's ending switches off.
    Ref<ThingsWeNeedToTurnOff> TurnOffThings;
    /// The HUD's nearest-item highlighter, switched on as a game starts.
    Ref<GetClosestItems> ItemsThatAreCloser;

private:
    static void DescribeSettings(Type<GameManager>& type);
    static void DescribeModes(Type<GameManager>& type);
    static void DescribeEndings(Type<GameManager>& type);

    void FindCharacters();
    void ClearForEndingDoor();
    void StartCharacters();
    void OpenLevel();
    void WakeUp();
    void VideoTut();
    void ShowHintButtonIfDue();
    void StartGuideIfDue();

    bool IsMobile() const { return currentPlatform == "Mobile"; }
    void DefinePlatform();
    void SaveToggle();
    void LoadSettings();
    void ApplySensitivity();

    /// An empty reference hides them all.
    void ShowOnlyMenu(const Ref<Object>& menu);
    void Freeze(bool frozen);
    void HoldForAds(bool held);
    void SetUIPanel(bool open);
    void SetViewingObject(bool viewing);
    void ShowButtons(bool shown);

    bool IsPlayerCaught() const;
    bool IsParentWithin(float metres) const;
    bool IsMomNearer() const;
    void SendFriendOff(Vec3 playerStep, int wayPoint);
    void SetFriendView(bool on);
    void StillFriend();
    void TakeViewFromPlayer();
    void ReviveParents();

    // A scene may lack any of them.
    Ref<Mom> mom;
    Ref<Dad> dad;
    List<Ref<Parent>> parents;
    Ref<PlayerState> playerState;
    Ref<Zavaru> zavaru;
    Ref<Fishman> fishman;
    Ref<Dog> dog;

    Ref<Canvas> canvasMenu, canvasGame, canvasBlackScreen;
    Ref<Object> ButtonPause, buttonHint, _deadScreen;
    Ref<Object> menu_Main, menu_Pause, menu_Settings, menu_Privacy, button_Exit, button_Privacy;
    /// Frees the mouse under a panel and in the inspection view.
    Ref<CursorUnlock> panelCursor;
    Ref<Slider> MusicSlider, EffectsSlider, SensitivitySlider;
    Ref<Toggle> toggleTouch;
    Ref<Object> panelEndings;
    Ref<Text> endNameText, endDescriptionText;

    Ref<Object> cameraTimeline;
    Ref<AudioListener> cameraTimelineAudioListener, audioListenerController;
    Ref<Director> startGame, wakeUp, dadGateEnding, momGateEnding, beltEnding;
    Ref<Animation_Controller> gate;
    Ref<Object> playerFoots;
    Ref<Animator> faceAnimDad;
    Ref<Camera> dadCatchCamera, momCatchCamera;

    Ref<InteractionRaycaster> interactionRaycaster;
    Ref<MixerAudio> mixerAudio;
    Ref<Audio_Pause> script_Audio_Pause;
    Ref<MusicManager> musicManager;
    Ref<GameTimer> gameTimer;
    Ref<Translator> translator;
    Ref<PracticeAds> practiceAds;
    Ref<EventMaganger> eventManager;
    Ref<HintManagerV2> hintManager;
    Ref<EventPractice> eventPractice;
    Ref<FP_Mode> fpMode;

    bool isFirstStartGame = true;
    bool usePowerTutthroughHere = false;
};

}  // namespace tiptoe
