#pragma once

#include "world/audio/SoundComponent.h"

namespace tiptoe {

struct AudioSettings {
    static void Describe(Type<AudioSettings>& type);

    float volume = 1, pitch = 1;
    /// The seconds it takes to get there.
    float changeSpeed = 0;
};

/// Takes a source smoothly from one preset of volume and pitch to another. It starts toward the first.
class AudioController : public SoundComponent {
public:
    static void Describe(Type<AudioController>& type);

    void OnStart() override;
    void SelectSettings(int index);

private:
    List<AudioSettings> settingsArray;
    SequenceSlot changeCoroutine;
};

/// Turns a source smoothly down, and back to the volume it began with.
class Source_Controller : public SoundComponent {
public:
    static void Describe(Type<Source_Controller>& type);

    void OnStart() override { defaultVolume = Source().volume; }
    void Set_Volume(float targetVolume);
    void Set_Default_Volume() { Set_Volume(defaultVolume); }

private:
    float defaultVolume = 1;
    /// The seconds that a change takes.
    float blendSpeed = 0;
    SequenceSlot volumeChangeCoroutine;
};

/// Muffles and clears the source on its object, as when a door shuts on it.
class LowpassFilterController : public SoundComponent {
public:
    static void Describe(Type<LowpassFilterController>& type);

    void SetCutoffFrequency(float targetFrequency);
    void SetVolume(float targetVolume);

private:
    Sequence ChangeCutoff(float targetFrequency);

    SequenceSlot changeCutoffCoroutine, changeVolumeCoroutine;
};

/// Sets a source's volume by the distance between two things.
class DynamicVolumeAudio : public SoundComponent {
public:
    static void Describe(Type<DynamicVolumeAudio>& type);

    void OnUpdate() override;

private:
    Ref<Object> sourceTransform, targetTransform;
    float minVolume = 0, maxVolume = 1;
    float minDistance = 1, maxDistance = 10;
};

/// A marker for a scene's sound objects; it has no behaviour.
class Audio_Controller : public Component {};

}  // namespace tiptoe
