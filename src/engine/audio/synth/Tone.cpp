/*
 * Renders a tone from a single oscillator that runs through up to three filters in series.
 * Generate does the work for both entry points: pitch, level and filters are updated once a block,
 * while the wave and the filters step sample by sample. Strike then shapes the result with the
 * envelope, whereas Drone renders a little too much and crossfades the surplus with the start.
 * Random draws come from the caller's dice in a fixed order, so adding or moving one changes the
 * sound that follows.
 */
#include "engine/audio/synth/Tone.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tiptoe::synth {
namespace {

constexpr size_t kControlBlock = 16;  // samples between updates of pitch and filters
constexpr float kLoopOverlap = 0.25f;
constexpr float kDecaySteepness = 4.5f;
constexpr std::array kBellRatios{1.0f, 2.32f, 2.76f, 4.25f, 5.4f};

float SweepAt(const Sweep& sweep, float progress) {
    if (sweep.empty()) return 440;
    // Glides by ratio, so equal times cover equal musical intervals: {100, 400} at 0.5 gives 200,
    // not 250. Progress past 1 holds the last entry, and the floor of 1 Hz below keeps the
    // division and the power valid for entries of zero.
    const float position = std::min(progress, 1.0f) * static_cast<float>(sweep.size() - 1);
    const auto before = static_cast<size_t>(position);
    const float from = std::max(sweep[before], 1.0f);
    const float to = std::max(sweep[std::min(before + 1, sweep.size() - 1)], 1.0f);
    return from * std::pow(to / from, position - std::floor(position));
}

/// A smooth random walk within -1..1.
class Drift {
public:
    explicit Drift(Dice& dice) : from(dice.Signed()), to(dice.Signed()) {}

    float Advance(float amount, Dice& dice) {
        progress += amount;
        if (progress >= 1) {
            progress -= std::floor(progress);
            from = to;
            to = dice.Signed();
        }
        // The curve is flat at both ends, so the walk passes from one target to the next without a
        // kink.
        return std::lerp(from, to, progress * progress * (3 - 2 * progress));
    }

private:
    float from, to, progress = 0;
};

class Oscillator {
public:
    /// `step` is turns a sample; `progress` is how far through the tone we are.
    float Next(Wave wave, float step, float progress, Dice& dice) {
        const double before = turns;
        turns += step;
        const auto phase = static_cast<float>(turns - std::floor(turns));
        switch (wave) {
            case Wave::Noise: return dice.Signed();
            case Wave::Sine: return std::sin(kFullTurn * phase);
            case Wave::Triangle: return std::asin(std::sin(kFullTurn * phase));
            // Two sawtooths half a turn apart leave a square when subtracted.
            case Wave::Square: return Sawtooth(phase, step) - Sawtooth(std::fmod(phase + 0.5f, 1.0f), step);
            case Wave::Saw: return Sawtooth(phase, step);
            // Clicks on the sample that completes a turn. Taking off `step` keeps the average at
            // zero: at 0.01, one sample of 0.99 balances 99 of -0.01.
            case Wave::Pulse: return (std::floor(turns) > std::floor(before) ? 1.0f : 0.0f) - step;
            case Wave::Crackle: return dice.Unit() < step ? dice.Signed() : 0;
            case Wave::Bell: return Bell(step, progress);
        }
        return 0;
    }

private:
    float Bell(float step, float progress) const {
        float sum = 0, level = 1;
        for (const float ratio : kBellRatios) {
            // Overtones close to half the sample rate are left out, as they would fold back as
            // false pitches. The phase isn't wrapped here, because a wrap would make ratios that
            // aren't whole jump.
            if (step * ratio < 0.45f) sum += level * static_cast<float>(std::sin(kFullTurn * turns * ratio));
            // The factor falls from 0.7 at the start to 0.14 at the end, so the higher an
            // overtone, the sooner it dies away.
            level *= 0.7f * (1 - 0.8f * std::min(progress, 1.0f));
        }
        return sum;
    }

    double turns = 0;
};

/// The filtered wave, `count` samples of it, with sweeps that take `seconds`.
Signal Generate(const Tone& tone, size_t count, float seconds, float tuning, Dice& dice) {
    Signal signal(count);
    Oscillator oscillator;
    Filter low, high, band;
    Drift bendDrift(dice), levelDrift(dice);
    const float driftStep = tone.rate * kControlBlock * kSamplePeriod;
    for (size_t block = 0; block < count; block += kControlBlock) {
        const float time = static_cast<float>(block) * kSamplePeriod, progress = time / seconds;
        const float wobble = std::sin(kFullTurn * tone.rate * time);
        const float bend = tuning * std::exp2(tone.wander * bendDrift.Advance(driftStep, dice) / 12);
        const float step = SweepAt(tone.pitch, progress) * bend * std::exp2(tone.vibrato * wobble / 12) * kSamplePeriod;
        const float gust = levelDrift.Advance(driftStep, dice);
        // Both wobbles only take level away: a tremolo of 0.5 swings between 0.5 and 1.
        const float level = (1 - tone.tremolo * (1 - wobble) / 2) * (1 - tone.gusts * (1 - gust) / 2);
        if (!tone.lowPass.empty()) low.Tune(SweepAt(tone.lowPass, progress) * bend, tone.resonance);
        // Uses the default resonance; the tone's own shapes just the low-pass and band-pass.
        if (!tone.highPass.empty()) high.Tune(SweepAt(tone.highPass, progress) * bend, Tone{}.resonance);
        if (!tone.bandPass.empty()) band.Tune(SweepAt(tone.bandPass, progress) * bend, tone.resonance);
        for (size_t i = block; i < std::min(block + kControlBlock, count); ++i) {
            float sample = oscillator.Next(tone.wave, step, progress, dice) * level;
            if (!tone.lowPass.empty()) sample = low.Step(sample).low;
            if (!tone.highPass.empty()) sample = high.Step(sample).high;
            if (!tone.bandPass.empty()) sample = band.Step(sample).band;
            signal[i] = sample;
        }
    }
    return signal;
}

float Envelope(const Tone& tone, float time) {
    const float rise = time < tone.attack ? time / tone.attack : 1;
    // With a length of 1 and a release of 0.2, the level holds until 0.8 and is at half by 0.9.
    if (tone.release > 0) return rise * std::min((tone.length - time) / tone.release, 1.0f);
    if (time <= tone.attack) return rise;
    const float fallen = (time - tone.attack) / (tone.length - tone.attack);
    // The exponential alone would end at about 0.011 and click; the second factor brings it down
    // to exactly zero.
    return std::exp(-kDecaySteepness * fallen) * (1 - fallen * fallen);
}

}  // namespace

Signal Tone::Strike(float tuning, Dice& dice) const {
    Signal signal = Generate(*this, SampleCount(length), length, tuning, dice);
    for (size_t i = 0; i < signal.size(); ++i) signal[i] *= Envelope(*this, static_cast<float>(i) * kSamplePeriod);
    Normalise(signal, 1);
    return signal;
}

Signal Tone::Drone(float seconds, Dice& dice) const {
    // A loop shorter than the overlap is crossfaded over its whole length. Sweeps are timed by
    // `seconds`, so they stay on their last entry during the surplus.
    const size_t count = SampleCount(seconds), overlap = std::min(SampleCount(kLoopOverlap), count);
    Signal signal = Generate(*this, count + overlap, seconds, 1, dice);
    // A steady wave meets itself in step, so levels add up; anything random adds up by power.
    const bool random = wave == Wave::Noise || wave == Wave::Crackle || wander > 0;
    for (size_t i = 0; i < overlap; ++i) {
        const float in = static_cast<float>(i) / static_cast<float>(overlap);
        // Halfway, the plain fades give 0.5 + 0.5 = 1 in level, and the square roots give 0.71
        // each, whose powers add up to 1.
        signal[i] *= random ? std::sqrt(in) : in;
        signal[count + i] *= random ? std::sqrt(1 - in) : 1 - in;
    }
    WrapAround(signal, count);
    Normalise(signal, 1);
    return signal;
}

}  // namespace tiptoe::synth
