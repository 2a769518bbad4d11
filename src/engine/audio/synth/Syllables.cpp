/*
 * Plans how a line of text would be spoken, without knowing its language. The text is decoded into
 * letters, and a reader sorts these into syllables with onset, vowel, tone and stress, placed on a
 * timeline of beats. Plan then converts beats to seconds so that the speech fits the time allowed
 * for reading. The random choices are seeded from the text itself, so the same line is always
 * planned alike.
 */
#include "engine/audio/synth/Syllables.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "engine/audio/synth/Signal.h"

namespace tiptoe::synth {
namespace {

constexpr float kSecondsToNotice = 0.6f;  // the eye has to find the subtitle first
constexpr float kSecondsPerLetter = 0.052f;
constexpr float kSecondsPerSign = 0.15f;  // a sign is a whole syllable, as in Chinese
constexpr float kLongestBeat = 0.24f;
constexpr float kClosingSilence = 0.2f;
constexpr float kCommaBeats = 0.7f, kFullStopBeats = 1.4f;

// The order must follow Vowel, since VowelOf casts the index to it.
constexpr std::array<std::u32string_view, 5> kVowelLetters{
    U"aAàáâãäÀÁÂÃÄаяАЯअआा", U"eEèéêëÈÉÊеэЕЭएऐेै", U"iIyYìíîïÍиыИЫइईिी", U"oOòóôõöÓÔÖоёОЁओऔोौ", U"uUùúûüÚÜуюУЮउऊुू"};

bool IsOneOf(char32_t letter, std::u32string_view letters) { return letters.find(letter) != letters.npos; }

// Decodes UTF-8: a leading byte gives its low bits, and each continuation byte shifts in six more.
// The bytes C3 A9 give 3, then 3 * 64 + 0x29 = 0xE9, which is é.
std::u32string Decode(std::string_view text) {
    std::u32string letters;
    for (const unsigned char byte : text) {
        if ((byte & 0xC0) == 0x80 && !letters.empty())
            letters.back() = letters.back() << 6 | (byte & 0x3F);
        else
            letters += byte < 0x80 ? byte : byte & (byte < 0xE0 ? 0x1F : byte < 0xF0 ? 0x0F : 0x07);
    }
    return letters;
}

std::optional<Vowel> VowelOf(char32_t letter) {
    for (size_t i = 0; i < kVowelLetters.size(); ++i)
        if (IsOneOf(letter, kVowelLetters[i])) return static_cast<Vowel>(i);
    return std::nullopt;
}

// Whatever is in neither list, digits included, opens with a stop.
Onset OnsetOf(char32_t letter) {
    if (IsOneOf(letter, U"sSzZfFhHjJxXçßсСзЗшШщЩжЖчЧцЦфФхХसशहज")) return Onset::Hiss;
    if (IsOneOf(letter, U"mMnNlLrRwWvVñмМнНлЛрРвВйमनलरवय")) return Onset::Hum;
    return Onset::Stop;
}

bool IsSign(char32_t letter) { return letter >= U'ぁ' && letter <= U'힣'; }

/// Reads letters into syllables, timed in beats.
class Reader {
public:
    explicit Reader(uint32_t seed) : dice(seed) {}

    void Read(char32_t letter) {
        readingTime += IsSign(letter) ? kSecondsPerSign : kSecondsPerLetter;
        if (IsOneOf(letter, U".!?…。！？।")) return EndSentence(letter);
        if (IsOneOf(letter, U",;:—，、")) return Pause(kCommaBeats);
        if (IsOneOf(letter, U" \n\t-\"¡¿«»")) return EndWord();
        // The character code picks the sound, so a given sign has the same onset and vowel
        // wherever it appears.
        if (IsSign(letter)) return Add(static_cast<Onset>(letter / 5 % 4), static_cast<Vowel>(letter % 5));
        const std::optional<Vowel> vowel = VowelOf(letter);
        if (!vowel) {
            // In a run of consonants the last one decides: "str" opens with the hum of its r.
            onset = OnsetOf(letter);
            // Some scripts leave their vowels unwritten.
            if (++consonants > 3) Add(onset, static_cast<Vowel>(letter % 5));
        } else if (consonants > 0 || wordSyllables == 0) {
            // A vowel straight after another adds nothing unless it begins the word, so "sea" is
            // one syllable.
            Add(onset, *vowel);
        }
    }

    void EndSentence(char32_t mark) {
        EndWord();
        const std::span sentence = std::span(syllables).subspan(sentenceStart);
        // In "..." or "?!" the later marks find no new syllables, so they add no further pause.
        if (sentence.empty()) return;
        const bool shouted = IsOneOf(mark, U"!！"), asked = IsOneOf(mark, U"?？");
        // The melody sinks by 3 semitones over the sentence, from 1.5 to -1.5 or, when shouted,
        // from 4.5 to 1.5. Lowering the drift between a syllable's two ends spreads the fall
        // evenly.
        float drift = shouted ? 4.5f : 1.5f;
        for (Syllable& syllable : sentence) {
            syllable.firstTone += drift;
            drift -= 3 / static_cast<float>(sentence.size());
            syllable.lastTone += drift;
            if (!shouted) syllable.loudness *= 0.8f;
        }
        Syllable& last = sentence.back();
        // Replaces the random ending: a question rises by 7 semitones, and anything else falls by
        // 4.
        last.lastTone = last.firstTone + (asked ? 7.0f : -4.0f);
        // Add has already counted the old length, so the extra 0.6 must be taken before the length
        // itself changes.
        beats += last.length * 0.6f;
        last.length *= 1.6f;
        sentenceStart = syllables.size();
        Pause(kFullStopBeats);
    }

    std::vector<Syllable> syllables;
    float readingTime = kSecondsToNotice;

private:
    void Add(Onset opening, Vowel vowel) {
        // The first, third and further odd syllables of a word have a 60 percent chance of stress;
        // the others have none.
        const bool stressed = wordSyllables++ % 2 == 0 && dice.Unit() < 0.6f;
        const float tone = dice.Signed() * 1.2f + (stressed ? 1.8f : 0);
        const float length = (stressed ? 1.15f : 0.85f) + 0.1f * dice.Signed();
        syllables.push_back({opening, vowel, beats, length, tone, tone + dice.Signed(), stressed ? 1 : 0.75f});
        beats += length;
        onset = Onset::None;
        consonants = 0;
    }

    void EndWord() {
        if (wordSyllables == 0 && consonants > 0) Add(onset, Vowel::U);  // "Shh", "Hmm"
        onset = Onset::None;
        consonants = wordSyllables = 0;
    }

    void Pause(float length) {
        EndWord();
        // Nothing is added before the first syllable, so leading punctuation does not delay the
        // speech. EndWord has to run first, as it may add that syllable.
        if (!syllables.empty()) beats += length;
    }

    Dice dice;
    Onset onset = Onset::None;
    int consonants = 0, wordSyllables = 0;
    size_t sentenceStart = 0;
    float beats = 0;
};

}  // namespace

Utterance Utterance::Plan(std::string_view text, float pace) {
    const std::u32string letters = Decode(text);
    uint32_t seed = 0;
    for (const char32_t letter : letters) seed = seed * 31 + letter;
    Reader reader(seed);
    for (const char32_t letter : letters) reader.Read(letter);
    // Closes a text that lacks a final mark; after one it has no effect.
    reader.EndSentence(U'.');

    Utterance utterance{std::move(reader.syllables), reader.readingTime};
    if (utterance.syllables.empty()) return utterance;
    // A quick speaker finishes early and leaves the reader the rest; a slow one takes longer.
    const float speakingTime = (utterance.length - kClosingSilence) / std::max(pace, 0.25f);
    // With 3 seconds of reading time, a pace of 2 speaks for at most 1.4 seconds and keeps the
    // length at 3, while a pace of 0.5 needs 5.6 and stretches it to 5.8.
    utterance.length = std::max(utterance.length, speakingTime + kClosingSilence);
    const Syllable& last = utterance.syllables.back();
    // The cap keeps short lines from being drawn out. A stressed "Hi!" lasts about 1.84 beats and
    // has 0.556 seconds, which would make beats of 0.3; it gets 0.24.
    const float beat = std::min(speakingTime / (last.start + last.length), kLongestBeat / std::max(pace, 0.25f));
    for (Syllable& syllable : utterance.syllables) {
        syllable.start *= beat;
        syllable.length *= beat;
    }
    return utterance;
}

// Opens and closes along half a sine wave, widest in the middle of a syllable and shut in the
// pauses.
float Utterance::LoudnessAt(float time) const {
    for (const Syllable& syllable : syllables) {
        const float progress = (time - syllable.start) / syllable.length;
        if (progress >= 0 && progress < 1) return syllable.loudness * std::sin(progress * kFullTurn / 2);
    }
    return 0;
}

}  // namespace tiptoe::synth
