#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace tiptoe {

/// Plays clips from its object's place. It keeps time by the run's real-time clock, never by the sound device, so the
/// time scale does not touch it and it behaves the same in silence. Switching it off stops it.
class AudioSource : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    /// Plays `clip` from its beginning, cutting off what Play started before.
    void Play();
    /// Sets `clip` and plays it.
    void PlayClip(const Asset<AudioClip>& newClip);
    /// PlayClip with one drawn from the list; nothing for an empty list.
    void PlayRandom(const AudioClipList& clips);
    /// Plays a clip over whatever else is playing, leaving `clip` alone. Nothing for an empty clip.
    void PlayOneShot(const Asset<AudioClip>& shot, float volumeScale = 1);
    /// Stop, Pause and UnPause take in the one-shots too.
    void Stop();
    void Pause();
    void UnPause() { paused = false; }

    /// False while paused.
    bool IsPlaying() const { return !paused && !playbacks.empty(); }
    /// Seconds into the clip that Play started; 0 when stopped.
    float PlaybackTime() const;
    /// Moves the clip that Play started to that many seconds in, within its length.
    void SetPlaybackTime(float seconds);
    /// 0..1: how far the mouth of whoever speaks through this source is open.
    float Loudness() const;

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnCheckContent() override;

    Asset<AudioClip> clip;
    /// 0..1
    float volume = 1;
    /// The speed of playback.
    float pitch = 1;
    bool loop = false, mute = false, playOnEnable = false;
    /// Of the mixer.
    std::string group = "Effects";
    /// Off for what is heard alike everywhere: music, the interface, the player's own body.
    bool spatial = true;
    /// At full volume within the one, silent beyond the other.
    float minDistance = 2, maxDistance = 25;

private:
    friend class AudioSystem;

    struct Playback {
        uint64_t id;
        Asset<AudioClip> clip;
        bool isOneShot;
        float volumeScale;
        float time = 0;
    };

    void Begin(const Asset<AudioClip>& played, bool isOneShot, float volumeScale);
    void Advance(float seconds);
    bool Loops(const Playback& playback) const { return loop && !playback.isOneShot; }
    float Speed() const;
    float GainAt(float distance) const;

    std::vector<Playback> playbacks;
    bool paused = false;
    /// The audio system has it among the busy sources.
    bool listed = false;
};

}  // namespace tiptoe
