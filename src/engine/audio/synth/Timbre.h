#pragma once

#include <vector>

#include "engine/audio/synth/Signal.h"

namespace tiptoe::synth {

/// How an instrument sounds: a sum of partials that swell and fade.
struct Timbre {
    /// The level of each partial, the fundamental first.
    std::vector<float> partials{1};
    /// Each partial's frequency over the fundamental's. Empty means 1, 2, 3...
    std::vector<float> ratios;
    float attack = 0.003f;
    /// Seconds in which the fundamental falls to a third. 0 for an instrument that is blown or bowed.
    float decay = 0;
    /// How much faster each next partial fades.
    float damping = 0.5f;
    /// Seconds it rings on after the note is let go.
    float release = 0.08f;
    /// Semitones of vibrato, which sets in on long notes.
    float vibrato = 0;
    /// Semitones from which each note slides up, as brass does.
    float scoop = 0;
    /// Semitones between two players in unison; 0 for a soloist.
    float chorus = 0;
    /// Level of the puff or knock that starts a note.
    float breath = 0;

    /// One note, held for `seconds`, with a peak of 1.
    Signal Sound(float frequency, float seconds) const;
};

}  // namespace tiptoe::synth
