/*
 * Provides the sample-level tools that the synthesiser is built from: measuring, mixing,
 * resampling, cutting, looping, reverberation and filtering. Times in seconds become sample counts
 * through SampleCount. The reverberation feeds the dry signal to several echo lines side by side,
 * smears their sum through diffusers in a row, and mixes the result back under the original.
 */
#include "engine/audio/synth/Signal.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tiptoe::synth {
namespace {

constexpr float kClosingFade = 0.004f;
constexpr std::array kEchoDelays{0.0253f, 0.0297f, 0.0339f, 0.0371f, 0.0411f, 0.0437f};
constexpr std::array kDiffusionDelays{0.0117f, 0.0077f, 0.0051f};
constexpr float kSideSpread = 0.0007f;  // sets the two channels' echoes apart, which the ear hears as width
constexpr float kWallAbsorption = 0.4f;

/// Adds to `wet` a train of ever duller echoes that dies away in `tail` seconds.
void AddEchoes(Signal& wet, const Signal& dry, float delay, float tail) {
    Signal line(SampleCount(delay));
    // Chosen so that the echoes fall to a thousandth after `tail` seconds. A delay of 0.04 and a
    // tail of 0.4 make ten passes at about 0.5 each.
    const float feedback = std::pow(0.001f, delay / tail);
    float dulled = 0;
    for (size_t i = 0, slot = 0; i < dry.size(); ++i) {
        wet[i] += line[slot];
        // Blends in 40 percent of the previous output, which takes off more treble on each pass
        // round the line.
        dulled = std::lerp(line[slot], dulled, kWallAbsorption);
        line[slot] = dry[i] + dulled * feedback;
        slot = slot + 1 < line.size() ? slot + 1 : 0;
    }
}

/// Smears echoes in time without colouring them.
void Diffuse(Signal& signal, float delay) {
    Signal line(SampleCount(delay));
    size_t slot = 0;
    for (float& sample : signal) {
        // An all-pass step: the same factor feeds back and forward, so the frequencies keep their
        // balance. The old slot value is needed twice, so it is overwritten last.
        const float stored = sample + 0.5f * line[slot];
        sample = line[slot] - 0.5f * stored;
        line[slot] = stored;
        slot = slot + 1 < line.size() ? slot + 1 : 0;
    }
}

}  // namespace

// Negative times count as 0. Multiplying as double keeps long times exact to the sample.
size_t SampleCount(float seconds) {
    return static_cast<size_t>(std::lround(std::max(seconds, 0.0f) * static_cast<double>(kSampleRate)));
}

float Peak(std::span<const float> signal) {
    float peak = 0;
    for (const float sample : signal) peak = std::max(peak, std::abs(sample));
    return peak;
}

void Normalise(Signal& signal, float peak) {
    const float found = Peak(signal);
    if (found < 1e-9f) return;
    for (float& sample : signal) sample *= peak / found;
}

void MixInto(Signal& mix, const Signal& part, float at, float volume) {
    const size_t start = SampleCount(at);
    mix.resize(std::max(mix.size(), start + part.size()));
    for (size_t i = 0; i < part.size(); ++i) mix[start + i] += part[i] * volume;
}

Signal Resample(const Signal& signal, float speed) {
    if (speed == 1 || signal.empty()) return signal;
    Signal result(static_cast<size_t>(static_cast<double>(signal.size()) / speed));
    for (size_t i = 0; i < result.size(); ++i) {
        const double position = static_cast<double>(i) * speed;
        const auto before = static_cast<size_t>(position);
        // When slowed down, the last positions fall beyond the final sample. At speed 0.5, 1000
        // samples become 2000, and the last one reads position 999.5, so it must not look at index
        // 1000.
        const size_t after = std::min(before + 1, signal.size() - 1);
        result[i] = std::lerp(signal[before], signal[after], static_cast<float>(position - std::floor(position)));
    }
    return result;
}

void Trim(Signal& signal, size_t count) {
    signal.resize(count);
    const size_t fade = std::min(count, SampleCount(kClosingFade));
    // The very last sample is multiplied by 0, so the cut does not click. With a count of 0 the
    // loop does not run.
    for (size_t i = 0; i < fade; ++i) signal[count - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

void WrapAround(Signal& signal, size_t count) {
    // The remainder lets a tail longer than the loop go round more than once: with a count of 4,
    // sample 9 lands on 1.
    for (size_t i = count; count > 0 && i < signal.size(); ++i) signal[i % count] += signal[i];
    signal.resize(count);
}

float RoomTail(float amount) { return amount > 0 ? 0.15f + 2.5f * amount : 0; }

void AddRoom(Signal& signal, float amount, Side side) {
    if (amount <= 0) return;
    const float tail = RoomTail(amount);
    const float spread = kSideSpread * static_cast<float>(side);
    // The silence added here is where the echoes ring on after the dry sound has ended.
    signal.resize(signal.size() + SampleCount(tail));
    Signal wet(signal.size());
    for (const float delay : kEchoDelays) AddEchoes(wet, signal, delay + spread, tail);
    for (const float delay : kDiffusionDelays) Diffuse(wet, delay + spread);
    MixInto(signal, wet, 0, std::sqrt(amount) * 0.13f);
}

// Sets the coefficients but leaves the filter's memory alone, so it can be retuned while it runs.
// The upper limit of 0.45 of the sample rate keeps the tangent away from its pole at one half.
void Filter::Tune(float frequency, float resonance) {
    gain = std::tan(0.5f * kFullTurn * std::clamp(frequency * kSamplePeriod, 0.0002f, 0.45f));
    damping = 1 / std::max(resonance, 0.1f);
    scale = 1 / (1 + gain * (gain + damping));
}

// Bends the ramp within one step of either side of the jump. Both corrections reach 0 at the edge
// itself: -1 + 1 at phase 0, and 1 - 1 at phase 1.
float Sawtooth(float phase, float step) {
    const float ramp = 2 * phase - 1;
    if (phase < step) return ramp + (1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) return ramp - (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return ramp;
}

}  // namespace tiptoe::synth
