/*
 * Mixes a clip's layers, tune parts and speech into one or two channels, then finishes each
 * channel and scales the result to the clip's level. Random variation comes from one seeded
 * sequence, so the order of the draws is part of the sound: moving a draw changes what follows it.
 * Clips used as ingredients are made by nested synthesisers, seeded from the same sequence.
 */
#include "engine/audio/ClipSynthesiser.h"

#include <bit>
#include <map>

namespace tiptoe {
namespace {

constexpr float kUnaccented = 0.72f;
constexpr float kUnevenTouch = 0.08f;  // no player strikes twice alike
constexpr float kScatterVolume = 0.6f;
constexpr float kLowestAudible = 25;

// The signal first grows by 4 / 25 = 0.16 seconds of silence, which gives the filter room to ring
// out.
void RemoveRumble(synth::Signal& signal) {
    synth::Filter filter;
    filter.Tune(kLowestAudible, 0.6f);
    signal.resize(signal.size() + synth::SampleCount(4 / kLowestAudible));
    for (float& sample : signal) sample = filter.Step(sample).high;
}

}  // namespace

// The speed is part of the seed, so a variant that differs only in speed also gets noise of its own.
ClipSynthesiser::ClipSynthesiser(const AudioClip& clip, uint32_t seed)
    : clip(clip),
      dice(seed + std::bit_cast<uint32_t>(clip.speed)),
      channels(std::ranges::any_of(clip.parts, [](const TunePart& part) { return part.pan != 0; }) ? 2 : 1) {}

// Moves the channels out at the end, so one synthesiser serves for one run.
std::vector<synth::Signal> ClipSynthesiser::Run() {
    for (const SoundLayer& layer : clip.layers) AddLayer(layer);
    for (const TunePart& part : clip.parts) AddPart(part);
    synth::Signal speech = clip.voice.Speak(clip.utterance);
    synth::Normalise(speech, 1);
    Add(speech, 0, 1);

    // Both channels are scaled by their common peak, which keeps the balance between them. With a
    // level of 0.8 and peaks of 0.5 and 0.25, they end at 0.8 and 0.4.
    float peak = 0;
    for (size_t i = 0; i < channels.size(); ++i) {
        Finish(channels[i], i == 0 ? synth::Side::Left : synth::Side::Right);
        peak = std::max(peak, synth::Peak(channels[i]));
    }
    for (synth::Signal& channel : channels) {
        if (peak > 0) synth::Normalise(channel, clip.level * synth::Peak(channel) / peak);
    }
    return std::move(channels);
}

void ClipSynthesiser::AddLayer(const SoundLayer& layer) {
    if (layer.IsDrone()) return Add(layer.Drone(clip.length, dice), 0, layer.volume);
    float volume = layer.volume;
    for (int i = 0; i < layer.repeat; ++i, volume *= layer.fade) {
        const float speed = layer.SpeedOf(i, dice.Signed());
        // The first repeat is never delayed. With every = 0.2 and scatter = 0.5, the repeat at
        // index 2 starts 0.4 to 0.5 seconds after the layer does.
        const float delay = i == 0 ? 0 : layer.every * (static_cast<float>(i) + layer.scatter * dice.Unit());
        const float weakening = layer.scatter * kScatterVolume * dice.Unit();
        const synth::Signal signal =
            layer.clip ? synth::Resample(Ingredient(*layer.clip), speed) : layer.Strike(speed, dice);
        Add(signal, layer.at + delay, volume * (1 - weakening));
    }
}

void ClipSynthesiser::AddPart(const TunePart& part) {
    // Notes of the same key and length share one signal, but the touch is drawn afresh for each
    // note, so they still differ in volume.
    std::map<std::pair<int, int>, synth::Signal> sounded;  // by key and length
    const int tuneSteps = clip.TuneSteps();
    for (int round = 0; round < tuneSteps; round += part.pattern.steps * part.step) {
        for (const synth::Note& note : part.pattern.notes) {
            const int first = round + note.step * part.step, steps = note.steps * part.step;
            // Parse adds notes in order of step, so the rest of this round would start too late as
            // well.
            if (first >= tuneSteps) break;
            synth::Signal& signal = sounded[{note.key, steps}];
            if (signal.empty()) {
                const float frequency = synth::KeyFrequency(note.key);
                signal = part.drum ? synth::Resample(Ingredient(*part.drum),
                                                     frequency / synth::KeyFrequency(synth::Note{}.key))
                                   : part.instrument->Sound(frequency, clip.StepTime(2 * steps) / 2 * part.gate);
            }
            const float touch = (note.accented ? 1 : kUnaccented) * (1 + kUnevenTouch * dice.Signed());
            Add(signal, clip.StepTime(first), part.volume * touch, part.pan);
        }
    }
}

// The squares of the two shares add up to 2, so panning keeps the power constant: the centre gives
// 1 and 1, and a pan of 1 gives 0 on the left and about 1.41 on the right.
void ClipSynthesiser::Add(const synth::Signal& signal, float at, float volume, float pan) {
    for (size_t i = 0; i < channels.size(); ++i) {
        const float share = std::sqrt(1 + std::clamp(i == 0 ? -pan : pan, -1.f, 1.f));
        synth::MixInto(channels[i], signal, at, volume * share);
    }
}

synth::Signal ClipSynthesiser::Ingredient(const AudioClip& other) {
    return std::move(ClipSynthesiser(other, dice.Next()).Run().front());
}

// The room comes before the cut, so that a seamless clip can fold its reverberation back into its
// start. The speed comes last: 2 seconds at speed 2 are cut to 88200 samples and leave as 44100.
void ClipSynthesiser::Finish(synth::Signal& channel, synth::Side side) const {
    RemoveRumble(channel);
    synth::AddRoom(channel, clip.room, side);
    const size_t count = synth::SampleCount(clip.unscaledLength);
    if (clip.seamless) {
        synth::WrapAround(channel, count);
    } else {
        synth::Trim(channel, count);
    }
    channel = synth::Resample(channel, clip.speed);
}

}  // namespace tiptoe
