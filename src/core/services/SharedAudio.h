#pragma once

#include "engine/audio/AudioSource.h"

namespace tiptoe {

/// The menu music, which plays on through every scene change. A later copy removes itself.
class KeepMe : public Component {
public:
    static void Describe(Type<KeepMe>& type);
    static inline Ref<KeepMe> instance;

    void OnCreate() override;
    void OnStart() override;
    void MuteIt(bool state) { Source->mute = state; }

    Ref<AudioSource> Source;
};

/// Offers the audio source beside it for one-shots whose own object may vanish, as a picked-up item does.
class GlobalAudioSource : public Component {
public:
    /// That of the latest created.
    static inline Ref<AudioSource> Instance;
    /// Nothing for an empty clip.
    static void Play(const Asset<AudioClip>& clip);

    void OnCreate() override { Instance = Owner().Get<AudioSource>(); }
};

}  // namespace tiptoe
