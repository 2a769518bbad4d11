#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace tiptoe {

class AudioSource;
class CodeLock;
class Collider;
class Interactable;
class MeshRenderer;
class Source_Controller;
class Terminal;

/// Puts the computer's panels back as they are when it is switched on.
class ComputerUIReset : public Component {
public:
    static void Describe(Type<ComputerUIReset>& type);

    void Reset();

    List<Ref<Object>> uiNeedDisable, uiNeedEnable;
};

/// The computer on the child's desk: it boots, asks for the PIN that the house hides, sleeps, plays music loud
/// enough for the parents, and runs a game on its screen, which it reaches through its event lists.
class Computer : public Component {
public:
    static constexpr float kBootSeconds = 9;
    static constexpr float kMusicHeardAfter = 1.2f;

    static void Describe(Type<Computer>& type);

    void TogglePowerComputer(bool on);
    void ToggleOpenUIComputer(bool open);
    void ToggleLoginComputer(bool on);
    void ToggleSleepComputer(bool on);
    void ToggleMusic(bool on);
    void StopComputerCoroutine();
    void MadeBigNoise();

    Ref<Interactable> systemBlock, loading;
    Ref<Collider> monitorBoxCollider;
    Ref<Interactable> monitorEvidence, speekersEvidence, menuStart;
    Ref<AudioSource> sourceSpeekers;
    Ref<Object> computerUI, panelLoginUI, panelHomeUI, buttonPlayMusicUI, buttonPauseMusicUI;
    Ref<MeshRenderer> screenLogin, screenHome;
    Ref<CodeLock> codeLock;
    Ref<Source_Controller> fanController;
    Ref<ComputerUIReset> computerUIReset;
    Ref<Terminal> terminal;
    /// What the game on the screen does when the computer is closed, goes to sleep, or is switched off.
    EventList onClosed, onSleep, onPowerOff;
    /// The parents hear the music, a little while after it starts.
    EventList onMusicHeard;

    bool isLogined = false, isLoaded = false;

private:
    Sequence Boot();
    void ShowScreens(bool on);

    SequenceSlot computerCoroutine;
};

}  // namespace tiptoe
