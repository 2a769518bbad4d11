#pragma once

#include <cstdint>
#include <numbers>
#include <span>
#include <vector>

namespace tiptoe::synth {

inline constexpr int kSampleRate = 44100;
inline constexpr float kSamplePeriod = 1.0f / kSampleRate;
inline constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

/// One channel of sound, nominally within -1..1.
using Signal = std::vector<float>;

/// Which channel of a clip is being made.
enum class Side { Left = -1, Right = 1 };

size_t SampleCount(float seconds);
float Peak(std::span<const float> signal);
/// Scales a signal so that its loudest sample is `peak`. Silence stays silent.
void Normalise(Signal& signal, float peak);
/// Adds `part` from `at` seconds on, lengthening `mix` as needed.
void MixInto(Signal& mix, const Signal& part, float at, float volume);
/// The signal as a tape run at `speed` would play it.
Signal Resample(const Signal& signal, float speed);
/// Cuts or pads to `count` samples, ending in silence.
void Trim(Signal& signal, size_t count);
/// Makes a loop of `count` samples: whatever rings past the end is heard at the start.
void WrapAround(Signal& signal, size_t count);

/// How much longer AddRoom makes a signal, in seconds.
float RoomTail(float amount);
/// Adds reverberation; `amount` (0..1) makes it both louder and longer.
void AddRoom(Signal& signal, float amount, Side side);

/// The synthesiser's own dice. It never draws from the game's generator, so sound cannot change a playthrough.
class Dice {
public:
    explicit Dice(uint32_t seed) : state(seed * 2654435761u | 1u) {}

    uint32_t Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    /// Uniform in -1..1.
    float Signed() { return static_cast<float>(static_cast<int32_t>(Next())) * 0x1p-31f; }
    /// Uniform in 0..1.
    float Unit() { return 0.5f + 0.5f * Signed(); }

private:
    uint32_t state;
};

/// A two-pole state-variable filter, which stays stable while its frequency sweeps.
class Filter {
public:
    struct Output {
        float low, band, high;
    };

    void Tune(float frequency, float resonance);

    /// The band output has unit gain at the filter's frequency.
    Output Step(float input) {
        const float band = scale * (first + gain * (input - second));
        const float low = second + gain * band;
        first = 2 * band - first;
        second = 2 * low - second;
        return {low, band * damping, input - damping * band - low};
    }

private:
    float gain = 0, damping = 1, scale = 1;
    float first = 0, second = 0;
};

/// A rising sawtooth with its edge rounded so that it does not alias. `phase` and `step` are in turns.
float Sawtooth(float phase, float step);

}  // namespace tiptoe::synth
