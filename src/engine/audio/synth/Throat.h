#pragma once

#include "engine/audio/synth/Signal.h"
#include "engine/audio/synth/Syllables.h"

namespace tiptoe::synth {

/// What makes one speaker's murmur differ from another's.
struct Throat {
    /// Hertz: about 110 for a man, 210 for a woman, 300 for a child.
    float pitch = 180;
    /// Scales the vowels' resonances: 1 for a man, 1.17 for a woman, 1.3 for a child.
    float formants = 1.1f;
    /// Scales how far the melody of a sentence strays from `pitch`.
    float lilt = 1;
    /// Above 1 the speaker is done before the line has been read.
    float pace = 1;
    /// 0..1: air and gravel in the voice.
    float breath = 0.08f, rasp = 0;

    Signal Speak(const Utterance& utterance) const;
};

}  // namespace tiptoe::synth
