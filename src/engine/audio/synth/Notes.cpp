/*
 * Reads a player's text word by word into timed notes, and turns keys into frequencies. The
 * pattern's step count doubles as the reading position: new notes start there, and held notes are
 * recognised by ending there. Reading stops at the first mistake, leaving what was read so far in
 * the pattern.
 */
#include "engine/audio/synth/Notes.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>
#include <sstream>

namespace tiptoe::synth {
namespace {

constexpr int kOctave = 12;
constexpr int kConcertA = 69;

std::optional<int> ParseKey(std::string_view name) {
    if (name == "x") return Note{}.key;
    // A letter's position is its semitone above C. A4 gives 9 + 5 * 12 = 69, and Bb3 gives 11 + 4
    // * 12 - 1 = 58.
    constexpr std::string_view scale = "C D EF G A B";
    if (name.size() < 2 || name.size() > 3 || name.back() < '0' || name.back() > '8') return std::nullopt;
    const size_t letter = scale.find(name.front());
    if (letter == std::string_view::npos) return std::nullopt;
    const int key = static_cast<int>(letter) + (name.back() - '0' + 1) * kOctave;
    if (name.size() == 2) return key;
    if (name[1] == '#') return key + 1;
    if (name[1] == 'b') return key - 1;
    return std::nullopt;
}

bool AddChord(NotePattern& pattern, const std::string& word) {
    const bool accented = word.starts_with('>');
    std::istringstream names(word.substr(accented ? 1 : 0));
    for (std::string name; std::getline(names, name, '+');) {
        const std::optional<int> key = ParseKey(name);
        if (!key) return false;
        pattern.notes.push_back({.step = pattern.steps, .key = *key, .accented = accented});
    }
    return true;
}

// Lengthens the notes that end exactly at the current step, so a whole chord is held together.
// After a rest no note ends there, and the step stays silent.
void HoldLastChord(NotePattern& pattern) {
    for (auto note = pattern.notes.rbegin(); note != pattern.notes.rend(); ++note) {
        if (note->step + note->steps != pattern.steps) break;
        ++note->steps;
    }
}

}  // namespace

NotePattern NotePattern::Parse(std::string_view text, int stepsPerBar) {
    NotePattern pattern;
    std::istringstream words{std::string(text)};
    int bars = 0;
    for (std::string word; pattern.mistake.empty() && words >> word;) {
        if (word == "|") {
            // A bar line takes no step itself. With 4 steps to a bar, the second line must find 8
            // steps in all.
            if (pattern.steps != ++bars * stepsPerBar)
                pattern.mistake = fmt::format("bar {} does not have {} steps", bars, stepsPerBar);
            continue;
        }
        if (word == "-")
            HoldLastChord(pattern);
        else if (word != "." && !AddChord(pattern, word))
            pattern.mistake = fmt::format("'{}' is not a note", word);
        ++pattern.steps;
    }
    return pattern;
}

// Key 69 gives 440 Hz, and middle C, nine semitones lower, about 261.6 Hz.
float KeyFrequency(int key) { return 440 * std::exp2(static_cast<float>(key - kConcertA) / kOctave); }

}  // namespace tiptoe::synth
