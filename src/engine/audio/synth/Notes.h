#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tiptoe::synth {

struct Note {
    int step = 0;
    int steps = 1;
    /// Semitones, with middle C (C4) at 60.
    int key = 60;
    bool accented = false;
};

/// One player's notes, read from a text such as "E4 . G4 - | >C4+E4 . x .", a word to a step.
/// "." rests, "-" holds the last note, "+" joins a chord, ">" accents, "x" strikes a drum and "|" ends a bar.
struct NotePattern {
    std::vector<Note> notes;
    int steps = 0;
    /// What is wrong with the text, or empty.
    std::string mistake;

    static NotePattern Parse(std::string_view text, int stepsPerBar);
};

float KeyFrequency(int key);

}  // namespace tiptoe::synth
