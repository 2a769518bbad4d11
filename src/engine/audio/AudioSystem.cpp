/*
 * Runs in the audio phase of each frame over the sources that have something playing. Step drops
 * the finished ones, describes the rest to the output and then advances them, so playback keeps
 * time even without an output. Sound combines volume, mixer, distance and filters for one source.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Run.h"

namespace tiptoe {
namespace {

constexpr float kInaudible = 0.0005f;

float CutoffOn(const Object& object) {
    const LowPassFilter* filter = object.Get<LowPassFilter>();
    return filter && filter->IsEnabled() ? filter->cutoffFrequency : LowPassFilter::kOpen;
}

}  // namespace

AudioSystem::AudioSystem() {
    AddPhaseStep(Phase::Audio, [this] { Step(); });
}

// Defined here, where AudioOutput is a complete type, as the unique_ptr needs to delete it.
AudioSystem::~AudioSystem() = default;

void AudioSystem::SetOutput(std::unique_ptr<AudioOutput> newOutput) { output = std::move(newOutput); }

void AudioSystem::Prepare(const std::shared_ptr<const AudioClip>& clip) {
    if (output && clip) output->Prepare(clip);
}

uint64_t AudioSystem::Enlist(AudioSource& source) {
    // The flag keeps a source from being listed twice, which would advance it twice a frame.
    if (!std::exchange(source.listed, true)) busySources.emplace_back(source);
    return ++lastPlayback;
}

void AudioSystem::Step() {
    // Clearing the flag along with the entry lets Enlist add the source again later.
    std::erase_if(busySources, [](const Ref<AudioSource>& source) {
        if (source) source->listed = !source->playbacks.empty();
        return !source || !source->listed;
    });
    for (const Ref<AudioSource>& source : busySources) {
        if (paused || source->paused) continue;
        // Sounding comes before advancing, so a new playback is first heard at time 0.
        if (output && !source->mute) Sound(*source);
        source->Advance(Time::RealDelta());
    }
    if (output) output->EndFrame();
}

void AudioSystem::Sound(const AudioSource& source) {
    AudioOutput::Sound sound{.pitch = source.Speed(), .cutoff = CutoffOn(source.Owner())};
    float gain = volume * Clamp01(source.volume) * AudioMixer::Gain(source.group);
    if (!listeners.empty()) {
        const Object& ears = listeners.back()->Owner();
        // The more muffling of the two filters wins; they do not add up.
        sound.cutoff = std::min(sound.cutoff, CutoffOn(ears));
        if (source.spatial) {
            sound.offset = ears.DirectionToLocal(source.Owner().Position() - ears.Position());
            gain *= source.GainAt(Length(sound.offset));
        }
    }
    for (const AudioSource::Playback& playback : source.playbacks) {
        sound.id = playback.id;
        sound.time = playback.time;
        sound.gain = gain * playback.volumeScale;
        sound.loop = source.Loops(playback);
        // A playback too faint to hear takes no channel but still advances, so it joins in at the
        // right place once louder.
        if (sound.gain > kInaudible) output->Sustain(playback.clip.Shared(), sound);
    }
}

}  // namespace tiptoe
