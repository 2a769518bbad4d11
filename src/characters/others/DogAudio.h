#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace tiptoe {

class AudioSource;

/// The dog's three noises. Its clips play them, and its states set how loud they are.
class DogAudio : public Component {
public:
    static void Describe(Type<DogAudio>& type);

    void StartGrowls();
    void StopGrowls();
    // Barking and eating also end a growl.
    void StartBark();
    void StopBark();
    void StartEating();
    void StopEating();

    // Only a bark cuts off the one before.
    void PlayRandomGrowls();
    void PlayRandomBark();
    void PlayRandomEating();

private:
    void FadeTo(SequenceSlot& slot, const Ref<AudioSource>& source, float volume, float duration);

    AudioClipList growls, barks, eating;
    Ref<AudioSource> sourceGrowls, sourceBark, sourceEating;
    SequenceSlot growlsCoroutine, barksCoroutine, eatingCoroutine;
};

}  // namespace tiptoe
