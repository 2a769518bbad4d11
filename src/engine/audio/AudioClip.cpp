/*
 * Turns a recipe read from content into a measured clip, or into an empty one if it has a mistake.
 * AfterRead lets FindMistake check the fields and parse the notes, then has Measure work out the
 * length from them, and hands a good clip to AudioSystem ahead of its first use. Speech builds its
 * clip in code and goes straight to Measure. A length of 0 marks a clip that no other may contain.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipSynthesiser.h"
#include "engine/describe/Type.h"

namespace tiptoe {
namespace {

constexpr float kLongestClip = 300;
constexpr float kSpeechLevel = 0.75f;

/// Also true of a clip that contains itself, which is still being read.
bool IsUnusable(const Asset<AudioClip>& clip) { return clip && clip->Length() <= 0; }

}  // namespace

void AudioClip::Describe(Type<AudioClip>& type) {
    type.Field("layers", &AudioClip::layers).Field("say", &AudioClip::say).Field("voice", &AudioClip::voice);
    type.Field("parts", &AudioClip::parts).Field("tempo", &AudioClip::tempo).Field("swing", &AudioClip::swing);
    type.Field("beat", &AudioClip::beat).Field("bar", &AudioClip::bar);
    type.Field("level", &AudioClip::level).Field("room", &AudioClip::room).Field("speed", &AudioClip::speed);
    type.Field("seamless", &AudioClip::seamless).Field("length", &AudioClip::length);
}

// A mistake resets every field, so the length falls back to 0 and IsUnusable turns the clip down
// wherever it is used.
void AudioClip::AfterRead(const Node& node, Reader& reader) {
    std::string mistake = FindMistake();
    if (mistake.empty()) {
        Measure();
        if (Length() > 0 && Length() <= kLongestClip) return PerRun<AudioSystem>().Prepare(weak_from_this().lock());
        mistake = "a sound must last some time, and five minutes at most";
    }
    reader.Mistake(node, mistake);
    *this = {};
}

Asset<AudioClip> AudioClip::Speech(std::string_view text, const Voice& voice) {
    const auto clip = std::make_shared<AudioClip>();
    clip->say = text;
    clip->voice = voice;
    clip->level = kSpeechLevel;
    clip->Measure();
    return Asset<AudioClip>(clip);
}

std::vector<synth::Signal> AudioClip::Synthesise() const { return ClipSynthesiser(*this, 0).Run(); }

std::string AudioClip::FindMistake() {
    if (speed <= 0 || tempo <= 0 || beat <= 0) return "speed, tempo and beat must be above 0";
    for (const SoundLayer& layer : layers) {
        if (IsUnusable(layer.clip)) return "a layer's clip is silent or contains this one";
        if (layer.IsDrone() && !(seamless && length > 0))
            return "a layer needs a length, unless the sound is seamless and has one";
        if (layer.speed <= 0 || layer.repeat < 1) return "a layer's speed and repeat must be above 0";
    }
    for (TunePart& part : parts) {
        // The two negations are equal when both are set or neither is, so exactly one must be
        // given.
        if (!part.instrument == !part.drum || IsUnusable(part.drum)) return "a part needs an instrument or a drum";
        if (part.step < 1) return "a part's step must be above 0";
        // The step was checked just above, as it divides here: a bar of 8 with a step of 2 gives
        // 4.
        part.pattern = synth::NotePattern::Parse(part.notes, bar / part.step);
        if (!part.pattern.mistake.empty()) return part.pattern.mistake;
        if (part.pattern.steps == 0) return "a part needs notes";
    }
    return {};
}

// Needs the patterns that FindMistake parsed. Ringing counts from the end of the longest part,
// even for a shorter one; a seamless clip leaves it out.
void AudioClip::Measure() {
    if (!say.empty()) utterance = synth::Utterance::Plan(say, voice.pace);
    float end = utterance.length;
    for (const SoundLayer& layer : layers) end = std::max(end, layer.End());
    for (const TunePart& part : parts) {
        const float ringing = part.drum ? part.drum->Length() : part.instrument->release;
        end = std::max(end, StepTime(TuneSteps()) + (seamless ? 0 : ringing));
    }
    unscaledLength = length > 0 ? length : end + (seamless ? 0 : synth::RoomTail(room));
}

int AudioClip::TuneSteps() const {
    int steps = 0;
    for (const TunePart& part : parts) steps = std::max(steps, part.pattern.steps * part.step);
    return steps;
}

float AudioClip::StepTime(int step) const {
    return (static_cast<float>(step) + (step % 2 == 1 ? swing : 0)) * 60 / (tempo * static_cast<float>(beat));
}

}  // namespace tiptoe
