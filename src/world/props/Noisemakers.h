#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/physics/Listeners.h"

namespace tiptoe {

class Interactable;
class MeshRenderer;
class WatchedInteractable;

/// The loud noises of the house's props, each by the name of the place it is heard from. The mother listens.
Event<std::string_view>& LoudNoises();

/// The kettle: a while after the gas is lit it whistles for the mother.
class Kattle : public Component {
public:
    static void Describe(Type<Kattle>& type);

    void OnEnable() override;
    void OnStart() override { defaultVolume = sourceStart->volume; }
    void OnDisable() override;

    void StartKettleHeating();
    void StopKettleHeating();

private:
    Sequence Heat();
    Sequence FadeIn();
    Sequence FadeOut();

    Ref<Interactable> kettle, gasValve;
    Ref<AudioSource> sourceStart, sourceLoop, sourceEnd;
    float defaultVolume = 1, heatingTime = 0;
    SequenceSlot heatingCoroutine, fadeCoroutine;
};

/// The radio: with three batteries and switched on, it draws the mother.
class RadioController : public Component {
public:
    static void Describe(Type<RadioController>& type);

    void OnStart() override;

    /// Puts in battery 1, 2 or 3.
    void ActivateBatteryKey(int index);
    void RadioActivate(bool on);
    void MeshRenderersToggle(bool on);
    void MadeBigNoise();

private:
    void UpdateState();

    List<Ref<MeshRenderer>> meshRenderers;
    bool batteryA = false, batteryB = false, batteryC = false, isRadioActivated = false;
    Ref<AudioSource> audioSource;
    /// Open while it plays.
    Ref<Interactable> evidence;
    Ref<WatchedInteractable> detectDad;
};

/// The key rattles when the vase is moved.
class MoveKeyInVase : public Component, public ContactListener {
public:
    static void Describe(Type<MoveKeyInVase>& type);

    void OnStart() override { lastPosition = Owner().Position(); }
    void OnUpdate() override;
    void OnContactEnter(const Contact& contact) override;
    void OnContactStay(const Contact& contact) override;

private:
    void Rattle();

    Ref<AudioSource> source;
    AudioClipList audios;
    float delay = 0, minDisplacement = 0.01f, lastPlayTime = 0;
    Vec3 lastPosition{0};
};

}  // namespace tiptoe
