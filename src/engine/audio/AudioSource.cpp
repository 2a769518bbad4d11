/*
 * Keeps a list of playbacks, each with its own time: at most one from Play, the rest one-shots.
 * Everything starts through Begin, which enlists the source with AudioSystem; that system then
 * calls Advance once a frame until the list is empty. Pausing keeps the list as it stands, whereas
 * Stop clears it.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/math/Random.h"

namespace tiptoe {
namespace {

constexpr float kSlowest = 0.05f, kFastest = 4;
/// Beyond this many sounds at once, a source lets go of its oldest one-shot.
constexpr size_t kMostPlaybacks = 16;

}  // namespace

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip).Field("volume", &AudioSource::volume).Field("pitch", &AudioSource::pitch);
    type.Field("loop", &AudioSource::loop).Field("mute", &AudioSource::mute);
    type.Field("playOnEnable", &AudioSource::playOnEnable).Field("group", &AudioSource::group);
    type.Field("spatial", &AudioSource::spatial);
    type.Field("minDistance", &AudioSource::minDistance).Field("maxDistance", &AudioSource::maxDistance);
    type.Property("isPlaying", &AudioSource::IsPlaying).Property("time", &AudioSource::PlaybackTime);
    type.Property("loudness", &AudioSource::Loudness);
    type.Operation("Play", &AudioSource::Play).Operation("PlayClip", &AudioSource::PlayClip);
    type.Operation("PlayOneShot", [](AudioSource& source, const Asset<AudioClip>& shot) { source.PlayOneShot(shot); });
    type.Operation("Stop", &AudioSource::Stop);
    type.Operation("Pause", &AudioSource::Pause).Operation("UnPause", &AudioSource::UnPause);
}

// Only the earlier main playback is dropped, so one-shots ring on. This also keeps the main one
// unique, which PlaybackTime and SetPlaybackTime rely on when they take the first they find.
void AudioSource::Play() {
    std::erase_if(playbacks, [](const Playback& playback) { return !playback.isOneShot; });
    Begin(clip, false, 1);
}

void AudioSource::PlayClip(const Asset<AudioClip>& newClip) {
    clip = newClip;
    Play();
}

void AudioSource::PlayRandom(const AudioClipList& clips) {
    if (!clips.empty()) PlayClip(Random::Pick(clips));
}

void AudioSource::PlayOneShot(const Asset<AudioClip>& shot, float volumeScale) {
    // New playbacks go to the back, so the first one-shot found is the oldest. There is one to
    // find, since at most one of the 16 is not a one-shot.
    if (playbacks.size() >= kMostPlaybacks) playbacks.erase(std::ranges::find(playbacks, true, &Playback::isOneShot));
    Begin(shot, true, volumeScale);
}

void AudioSource::Stop() {
    playbacks.clear();
    paused = false;
}

void AudioSource::Pause() { paused = !playbacks.empty(); }

float AudioSource::PlaybackTime() const {
    const auto played = std::ranges::find(playbacks, false, &Playback::isOneShot);
    return played == playbacks.end() ? 0 : played->time;
}

// A clip that does not loop and is set to its very end is dropped by the next Advance.
void AudioSource::SetPlaybackTime(float seconds) {
    const auto played = std::ranges::find(playbacks, false, &Playback::isOneShot);
    if (played != playbacks.end()) played->time = std::clamp(seconds, 0.f, played->clip->Length());
}

float AudioSource::Loudness() const {
    if (paused) return 0;
    float loudness = 0;
    for (const Playback& playback : playbacks) loudness = std::max(loudness, playback.clip->LoudnessAt(playback.time));
    return loudness;
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

// Gain treats an unknown group as unchanged, so a misspelt name would otherwise go unnoticed.
void AudioSource::OnCheckContent() {
    if (!AudioMixer::HasGroup(group)) Mistake("the mixer has no group " + group);
}

// Starting a sound lifts the pause for the whole source, so playbacks held until now go on with
// it.
void AudioSource::Begin(const Asset<AudioClip>& played, bool isOneShot, float volumeScale) {
    if (!played || played->Length() <= 0 || !IsEnabled() || !Owner().IsActive()) return;
    paused = false;
    playbacks.push_back({PerRun<AudioSystem>().Enlist(*this), played, isOneShot, volumeScale});
}

// Time counts in seconds of the clip, so at pitch 2 a frame of 0.05 seconds moves it by 0.1. Loops
// is asked anew each frame: a clip whose loop is switched off plays to its end and is then
// removed.
void AudioSource::Advance(float seconds) {
    for (Playback& playback : playbacks) {
        playback.time += seconds * Speed();
        if (Loops(playback)) playback.time = Repeat(playback.time, playback.clip->Length());
    }
    std::erase_if(playbacks, [this](const Playback& playback) {
        return !Loops(playback) && playback.time >= playback.clip->Length();
    });
}

// The floor keeps time moving forward: a pitch of 0 or -1 plays at 0.05.
float AudioSource::Speed() const { return pitch > kSlowest ? std::min(pitch, kFastest) : kSlowest; }

float AudioSource::GainAt(float distance) const {
    if (distance <= minDistance) return 1;
    // Sound thins out as it spreads; the second factor closes the last of it off toward maxDistance.
    const float beyond = InverseLerp(minDistance, maxDistance, distance);
    // With the default distances, 13.5 is halfway, so the gain is 2 / 13.5 * (1 - 0.25), about
    // 0.11.
    return distance < maxDistance ? minDistance / distance * (1 - beyond * beyond) : 0;
}

}  // namespace tiptoe
