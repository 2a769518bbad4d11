#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

class AudioSource;
class VideoPlayer;

/// Base of the garden water, which knows best whether its own sound should come back after a pause.
class PausableWater : public Component {
public:
    virtual void PauseAudioWater() = 0;
    virtual void UnPauseAudioWater() = 0;
};

/// Holds the scene's sounds and videos while the game is paused; the time scale does not.
class Audio_Pause : public Component {
public:
    static void Describe(Type<Audio_Pause>& type);

    void OnStart() override;

    void SetPauseSources(bool on) { on ? Pause() : UnPause(); }
    void Pause();
    /// Sources that something else had paused stay paused. Every video plays, whether or not it did before.
    void UnPause();
    /// Lists every source on an active object.
    void SearchSources();

private:
    void Hold(const Ref<AudioSource>& source);

    List<Ref<AudioSource>> audioSources;
    List<Ref<VideoPlayer>> videoPlayers;
    /// The computer's speakers.
    Ref<AudioSource> sourceSpeakers;
    Ref<PausableWater> fillingWater;
    List<Ref<AudioSource>> held;
};

}  // namespace tiptoe
