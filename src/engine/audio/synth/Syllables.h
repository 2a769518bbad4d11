#pragma once

#include <string_view>
#include <vector>

namespace tiptoe::synth {

enum class Vowel { A, E, I, O, U };

/// The kind of consonant that opens a syllable.
enum class Onset { None, Stop, Hiss, Hum };

struct Syllable {
    Onset onset = Onset::None;
    Vowel vowel = Vowel::A;
    float start = 0, length = 0;
    /// Semitones above the speaker's usual pitch at the syllable's two ends.
    float firstTone = 0, lastTone = 0;
    float loudness = 1;
};

/// The rhythm and melody of a line of text in any script, spread over the time it takes to read.
struct Utterance {
    std::vector<Syllable> syllables;
    float length = 0;

    static Utterance Plan(std::string_view text, float pace);
    /// 0..1: how far the speaker's mouth is open.
    float LoudnessAt(float time) const;
};

}  // namespace tiptoe::synth
