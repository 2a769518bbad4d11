/*
 * Sings an utterance with a small model of the voice. Speak walks through the syllables and, once
 * per control block, turns the current one into a target pose; the tract glides toward it and
 * produces the samples in between. A sawtooth and breath noise pass through three resonances for
 * the vowels, while hisses take a separate path.
 */
#include "engine/audio/synth/Throat.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tiptoe::synth {
namespace {

using Formants = std::array<float, 3>;

/// A man's resonances in hertz, in the order of Vowel.
constexpr std::array<Formants, 5> kVowelFormants{
    {{730, 1150, 2450}, {500, 1800, 2500}, {310, 2150, 2850}, {500, 860, 2400}, {330, 800, 2250}}};
constexpr Formants kClosedLips{250, 1100, 2300};
constexpr Formants kFormantLevels{1, -0.9f, 0.45f};  // alternate signs, or neighbours cancel between their peaks
constexpr Formants kFormantResonances{4.5f, 8, 10};
constexpr float kLongestConsonant = 0.06f;
constexpr float kMouthGlide = 0.035f, kLevelGlide = 0.008f;  // seconds, to within a third
constexpr size_t kControlBlock = 32;

/// What the speaker is aiming for at one moment.
struct Pose {
    // By default the lips are closed and silent, which is the pose for pauses and the base for
    // consonants.
    Formants formants = kClosedLips;
    float tone = 0, voice = 0, hiss = 0;
};

Pose PoseAt(const Syllable& syllable, float time) {
    const float elapsed = time - syllable.start, progress = std::clamp(elapsed / syllable.length, 0.0f, 1.0f);
    Pose pose{.tone = std::lerp(syllable.firstTone, syllable.lastTone, progress)};
    // In a pause the coming syllable is already current, so the pitch moves toward its first tone
    // unheard.
    if (elapsed < 0) return pose;
    // A syllable of 0.1 seconds gives its consonant 0.03, so short ones keep most of their vowel.
    const float consonant = std::min(kLongestConsonant, syllable.length * 0.3f);
    if (syllable.onset == Onset::None || elapsed >= consonant) {
        pose.formants = kVowelFormants[static_cast<size_t>(syllable.vowel)];
        // Full until about 71 percent of the syllable, then down to 0 at its end.
        pose.voice = syllable.loudness * std::min(1.0f, (1 - progress) * 3.5f);
    } else if (syllable.onset == Onset::Hum) {
        pose.voice = syllable.loudness * 0.35f;
    } else if (syllable.onset == Onset::Hiss || elapsed > consonant * 0.75f) {
        // A stop reaches this only in the last quarter of its consonant: silence first, then a
        // short burst.
        pose.hiss = syllable.loudness;
    }
    return pose;
}

/// The vocal cords and the mouth, gliding from pose to pose.
class Tract {
public:
    // Keeps a reference, so the throat must outlive the tract.
    explicit Tract(const Throat& throat) : throat(throat) {
        softener.Tune(2600, 0.6f);
        teeth.Tune(3600 * throat.formants, 1.5f);
    }

    void MoveToward(const Pose& target) {
        constexpr float glide = kControlBlock * kSamplePeriod / kMouthGlide;
        aim = target;
        now.tone = std::lerp(now.tone, aim.tone, glide);
        // Turns per sample. The lilt scales the semitones, so 0 gives a monotone at the throat's
        // pitch.
        step = throat.pitch * std::exp2(now.tone * throat.lilt / 12) * kSamplePeriod;
        for (size_t i = 0; i < mouth.size(); ++i) {
            now.formants[i] = std::lerp(now.formants[i], aim.formants[i], 2 * glide);
            mouth[i].Tune(now.formants[i] * throat.formants, kFormantResonances[i]);
        }
    }

    float Next() {
        // The levels glide with each sample rather than each block, which keeps the changes in
        // volume from clicking.
        now.voice = std::lerp(now.voice, aim.voice, kSamplePeriod / kLevelGlide);
        now.hiss = std::lerp(now.hiss, aim.hiss, kSamplePeriod / kLevelGlide);
        phase += step * (1 + 0.05f * unevenness);
        if (phase >= 1) {
            phase -= 1;
            // Drawn once per turn of the vocal cords; it makes that turn slightly longer or
            // shorter and louder or softer.
            unevenness = (0.08f + throat.rasp) * dice.Signed();
        }
        const float air = dice.Signed();
        // The breath grows with the phase, so the noise pulses in time with the voice.
        const float buzz = Sawtooth(phase, step) * (1 + 0.6f * unevenness) + air * throat.breath * 3 * phase;
        const float source = softener.Step(buzz).low;
        float sample = 0.1f * source;  // the chest
        for (size_t i = 0; i < mouth.size(); ++i) sample += mouth[i].Step(source).band * kFormantLevels[i];
        return sample * now.voice + teeth.Step(air).band * now.hiss * 0.12f;
    }

private:
    const Throat& throat;
    Pose now, aim;
    // The fixed seed gives the same samples for the same utterance.
    Dice dice{1};
    std::array<Filter, 3> mouth;
    Filter softener, teeth;
    float phase = 0, step = 0, unevenness = 0;
};

}  // namespace

Signal Throat::Speak(const Utterance& utterance) const {
    Signal signal(SampleCount(utterance.length));
    // Without syllables the result is silence of the planned length, and there is no first
    // syllable to point at.
    if (utterance.syllables.empty()) return signal;
    Tract tract(*this);
    auto syllable = utterance.syllables.begin();
    for (size_t i = 0; i < signal.size(); ++i) {
        if (i % kControlBlock == 0) {
            const float time = static_cast<float>(i) * kSamplePeriod;
            // The last syllable stays current after its end, where its pose has faded to silence.
            if (time >= syllable->start + syllable->length && syllable + 1 != utterance.syllables.end()) ++syllable;
            tract.MoveToward(PoseAt(*syllable, time));
        }
        signal[i] = tract.Next();
    }
    return signal;
}

}  // namespace tiptoe::synth
