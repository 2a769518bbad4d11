#pragma once

#include <bitset>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "world/events/TimedEvents.h"

namespace tiptoe {

class Camera;
class Controller_Animation;
class CursorLock;
class CursorUnlock;
class FP_Control;
class GameTimer;
class Image;
class PhraseManager;
class VeskFP_Control;
class VeskInteractionController;
class VeskInteractionRaycaster;
class VeskInventory;
class VeskSpawnedItems;
class VuviState;
class Zozev;

/// What holds Vuvi still. He walks only while nothing does, and each holder lets go of its own hold alone.
enum class VeskHold { Pause, Console, Shock, Catch, Ending, Count };

/// Freezes the lift and the game's sounds while the game is paused.
class VeskPauseController : public Component {
public:
    static void Describe(Type<VeskPauseController>& type);

    void TogglePauseVesk(bool on);

    List<Ref<AudioSource>> audioSources;
    Ref<Controller_Animation> liftAnimation;
    /// 0 while paused: the clips of the game's things run at this speed.
    float currentSpeedAnimation = 1;
};

/// The wind, and every sound of the game.
class VeskAudioManager : public Component {
public:
    static void Describe(Type<VeskAudioManager>& type);

    void ToggleAmbientAudio(bool on);
    /// Stops them all a moment later, after the mute has silenced them.
    void StopAllAudio() { CallLater("StopAllAudioDellay", kStopDelay); }
    void StopAllAudioDellay();
    void ToggleMuteAllAudio(bool on);

    static constexpr float kStopDelay = 0.3f;
    Ref<AudioSource> windSource;
    List<Ref<AudioSource>> veskSources;
};

/// A timer of the game's level: it counts only while a game is under way and not paused, so that a pause, the
/// title or an ending holds it where it is. A new start replaces the running wait.
class VeskEvent_Timer : public TimerEvent {
public:
    static void Describe(Type<VeskEvent_Timer>& type);

    void ResetTimer() { waiting.Stop(); }

private:
    void BeginWait() override { waiting.Restart(*this, WaitAndFire()); }
    Sequence WaitAndFire();

    SequenceSlot waiting;
};

/// The computer's game: its title, the loading of its level, a game's start, pause, continuation and end, and its
/// console panel. The house's computer pauses it when it sleeps or is closed, and leaves it when switched off.
class VeskGameController : public Component {
public:
    static void Describe(Type<VeskGameController>& type);
    static inline Ref<VeskGameController> instance;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void LoadingVesk();
    void StartLoadingLevel();
    void StartGame();
    void PauseGame();
    void ContinueGame();
    void ExitVesk();
    /// Only in a game under way, unpaused and not lost.
    void OpenUIPanel();
    void CloseUIPanel();
    void CursorController(bool) {}

    /// Takes or gives back one reason for Vuvi to stand still.
    void Hold(VeskHold reason, bool on);
    bool IsHeld(VeskHold reason) const { return holds[static_cast<size_t>(reason)]; }
    /// A game under way, unpaused, on the screen.
    bool IsInPlay() const;

    Ref<Zozev> zozev;
    Ref<VeskInteractionRaycaster> veskInteractionRaycaster;
    Ref<VeskFP_Control> fP_Control;
    Ref<Camera> veskFpCamera;
    Ref<VuviState> vuviState;
    Ref<Object> panelVesk, panelLoadingVesk, panelLoadingLevel, panelMenu, panelPause, panelControl, inventoryUI;
    Ref<VeskInteractionController> veskInteraction;
    Ref<VeskInventory> veskInventory;
    Ref<VeskSpawnedItems> veskSpawnedItems;
    Ref<VeskPauseController> veskPauseController;
    Ref<PhraseManager> phraseManager;
    Ref<VeskAudioManager> veskAudioManager;
    Ref<GameTimer> gameTimer;
    /// The picture of the game's view, on the computer's screen.
    Ref<Image> veskView;
    /// Captures the mouse while the game is played.
    Ref<CursorLock> cursorLock;
    /// The panels around the game that free the mouse; they yield it to the game while it is played.
    List<Ref<CursorUnlock>> cursorUnlocks;

    bool isGameStarted = false;
    bool isGamePaused = false;

private:
    void ShowPanels(bool loading, bool menu, bool level, bool pause);
    /// Brings the player, his ray, his camera and the mouse in line with the holds and the flags.
    void Apply();

    std::bitset<static_cast<size_t>(VeskHold::Count)> holds;
    /// The child at the computer, whose view must not turn with the game's.
    Ref<FP_Control> houseControl;
    bool isHouseLookHeld = false;
};

}  // namespace tiptoe
