#pragma once

#include "engine/audio/AudioSource.h"

namespace tiptoe {

/// Base of a component that works one audio source: the one content names, or else the one on its own object.
class SoundComponent : public Component {
public:
    static void Describe(Type<SoundComponent>& type);

    void OnCheckContent() override;

protected:
    AudioSource& Source();
    void Play(const Asset<AudioClip>& clip, float volume);

    Ref<AudioSource> audioSource;
};

}  // namespace tiptoe
