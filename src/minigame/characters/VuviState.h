/*
 * Declares the component that holds Vuvi's state in the minigame, reachable through a static
 * instance that other characters can use.
 */
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace tiptoe {

class AudioSource;
class Camera;
class PhraseGroup;
class PhraseManager;
class VeskFP_Control;
class VeskGameController;
class VeskInteractable;

/// Vuvi, the boy in the cage: his three lives, the shocks, the cage door that gives a little with each, and the
/// panels that end his game.
class VuviState : public Component {
public:
    static constexpr int kHealth = 3;

    static void Describe(Type<VuviState>& type);
    // Set in OnCreate, so it is not there before that, and the last one created takes it.
    static inline Ref<VuviState> instance;

    void OnCreate() override { instance = this; }
    void OnStart() override;

    void ResetVuvi();
    void ElectricDischarge();
    void YouLose();
    void ToggleInCage(bool on);
    void TogglePlayerInSaveZone(bool on) { isPlayerInSaveZone = on; }
    void SayPhraseHarryUp();
    void EndDefault() { End(panelDefaultEnd); }
    void EndAdele() { End(panelAdeleEnd); }
    void StopStateCoroutine();

    Ref<VeskFP_Control> fP_Control;
    // Must be set before a shock or an ending, which use it unchecked.
    Ref<VeskGameController> veskGameController;
    Ref<PhraseManager> phraseManager;
    Ref<PhraseGroup> phraseGroup;
    Ref<Camera> fpCamera;
    Ref<Object> respawnPoint, respawnLookAt;
    Ref<VeskInteractable> switchElectric;
    Ref<Object> electricityShockEffect;
    Asset<AudioClip> electricityShockClip;
    Ref<AudioSource> vuviMouthSoruce;
    Ref<Object> panelEnds, panelDefaultEnd, panelAdeleEnd, panelYouLose;
    // The stages of the cage door for 3, 2 and 1 lives, one visible at a time.
    Ref<Object> doorA, doorB, doorC;

    int health = kHealth;
    bool inCage = true;
    bool isPlayerInSaveZone = false;
    // Each marks its line as spoken; ResetVuvi clears both.
    bool isSayPhraseNeedEscape = false, isSayHarryUp = false;
    // Handed to each of the shock's waits.
    float remainingTime = 0;

private:
    void End(const Ref<Object>& panel);
    void ShowDoor(const Ref<Object>& door);
    void TeleportFpControllerTo(Object& target);
    void StartDischargeCoroutine();
    Sequence Discharge();
    Sequence Wait(float seconds);

    // Holds a single shock: starting another replaces the one running.
    SequenceSlot vuviStateCoroutine;
};

}  // namespace tiptoe
