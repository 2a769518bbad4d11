#pragma once

#include <vector>

#include "engine/audio/synth/Signal.h"

namespace tiptoe::synth {

enum class Wave {
    Noise,
    Sine,
    Triangle,
    Square,
    Saw,
    /// A train of clicks; through a resonant filter, a creak.
    Pulse,
    /// Clicks at random, `pitch` of them a second: gravel, fire, rain.
    Crackle,
    /// Struck metal or glass: overtones that are out of tune with each other.
    Bell,
};

/// Frequencies in hertz, spread evenly over a tone's length and glided between. One holds still.
using Sweep = std::vector<float>;

/// A wave shaped by filters and an envelope: the stuff effects are made of.
struct Tone {
    Wave wave = Wave::Noise;
    Sweep pitch;
    float length = 0;
    float attack = 0.002f;
    /// With a release the tone holds its level and then fades; without, it dies away like something struck.
    float release = 0;
    Sweep lowPass, highPass, bandPass;
    float resonance = 0.8f;
    /// Regular wobbles of pitch (semitones) and level (0..1), `rate` a second.
    float vibrato = 0, tremolo = 0;
    /// Random wobbles of pitch and filters (semitones) and level (0..1), about `rate` a second.
    float wander = 0, gusts = 0;
    float rate = 6;

    /// Sounds the tone once, with a peak of 1 and every frequency multiplied by `tuning`.
    Signal Strike(float tuning, Dice& dice) const;
    /// Sounds the tone without an envelope, so that it can be looped every `seconds`.
    Signal Drone(float seconds, Dice& dice) const;
};

}  // namespace tiptoe::synth
