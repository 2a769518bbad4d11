/*
 * Builds a note by adding up sine waves. Sound sizes the buffer for the held time plus the
 * release, and the players, the breath and the closing fade then work on it in place. The pitch
 * curve is worked out once per player as a running phase, which the partials of that player share.
 * Levels are relative until the last step scales the whole note.
 */
#include "engine/audio/synth/Timbre.h"

#include <algorithm>
#include <cmath>

namespace tiptoe::synth {
namespace {

constexpr float kHighestPartial = 12000;
constexpr float kVibratoRate = 5.4f, kVibratoOnset = 0.35f;
constexpr float kScoopTime = 0.03f;
constexpr float kBreathTime = 0.02f;

/// The fundamental's phase, in turns, at each sample.
std::vector<double> Phases(const Timbre& timbre, float frequency, size_t count) {
    std::vector<double> phases(count);
    double turns = 0;
    for (size_t i = 0; i < count; ++i) {
        const float time = static_cast<float>(i) * kSamplePeriod;
        const float vibrato = std::min(time / kVibratoOnset, 1.0f) * std::sin(kFullTurn * kVibratoRate * time);
        const float semitones = timbre.vibrato * vibrato - timbre.scoop * std::exp(-time / kScoopTime);
        phases[i] = turns;
        // Phase is summed step by step because the pitch moves; multiplying time by the current
        // frequency would make the wave jump. With a scoop of 2, the note starts two semitones low
        // and is about 0.7 low after 0.03 seconds.
        turns += frequency * std::exp2(semitones / 12) * kSamplePeriod;
    }
    return phases;
}

void AddPlayer(Signal& signal, const Timbre& timbre, float frequency, float volume) {
    const std::vector<double> phases = Phases(timbre, frequency, signal.size());
    for (size_t partial = 0; partial < timbre.partials.size(); ++partial) {
        const auto order = static_cast<float>(partial);
        const float ratio = partial < timbre.ratios.size() ? timbre.ratios[partial] : order + 1;
        // Skips rather than stops, since `ratios` need not ascend. At 1000 Hz with the default
        // ratios, the twelfth partial still sounds and the thirteenth doesn't.
        if (frequency * ratio > kHighestPartial) continue;
        // The factor for one sample. With a damping of 0.5, the third partial fades twice as fast
        // as the fundamental.
        const float fade =
            timbre.decay > 0 ? std::exp(-(1 + timbre.damping * order) * kSamplePeriod / timbre.decay) : 1;
        // Upper partials speak later, so a note opens up as it swells.
        const float swellStep = kSamplePeriod / std::max(timbre.attack * (1 + 0.15f * order), kSamplePeriod);
        float level = timbre.partials[partial] * volume, swell = 0;
        for (size_t i = 0; i < signal.size() && level > 1e-4f; ++i) {
            const double turns = phases[i] * ratio + 0.13 * order * order;  // staggered, or the partials peak together
            signal[i] += level * swell * std::sin(kFullTurn * static_cast<float>(turns - std::floor(turns)));
            swell = std::min(swell + swellStep, 1.0f);
            level *= fade;
        }
    }
}

void AddBreath(Signal& signal, float frequency, float level) {
    Dice dice(static_cast<uint32_t>(frequency));
    Filter filter;
    filter.Tune(std::min(frequency * 4, 4000.0f), 1.2f);
    // After eight time constants the puff is down to about 0.0003 of its level, so the rest is
    // left out.
    for (size_t i = 0; i < std::min(signal.size(), SampleCount(8 * kBreathTime)); ++i)
        signal[i] +=
            filter.Step(dice.Signed()).band * level * std::exp(-static_cast<float>(i) * kSamplePeriod / kBreathTime);
}

}  // namespace

Signal Timbre::Sound(float frequency, float seconds) const {
    const size_t held = SampleCount(seconds), ringing = SampleCount(release);
    Signal signal(held + ringing);
    AddPlayer(signal, *this, frequency, 1);
    if (chorus > 0) AddPlayer(signal, *this, frequency * std::exp2(chorus / 12), 0.6f);
    // The peak is taken once the players are in, so the puff keeps its proportion to the tone
    // however many partials add up.
    AddBreath(signal, frequency, breath * 3 * Peak(signal));
    for (size_t i = 0; i < ringing; ++i) {
        const float left = 1 - static_cast<float>(i) / static_cast<float>(ringing);
        signal[held + i] *= left * left;
    }
    Normalise(signal, 1);
    return signal;
}

}  // namespace tiptoe::synth
