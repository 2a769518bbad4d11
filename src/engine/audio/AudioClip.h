#pragma once

#include <memory>

#include "engine/audio/Recipe.h"
#include "engine/base/List.h"

namespace tiptoe {

/// A sound, kept as its recipe: layers of an effect, parts of a tune, a line of speech, or several of these.
/// Its length is known without synthesising it. It never changes once read, so any thread may synthesise it.
class AudioClip : public std::enable_shared_from_this<AudioClip> {
public:
    static constexpr std::string_view kFolder = "sounds";
    static void Describe(Type<AudioClip>& type);
    void AfterRead(const Node& node, Reader& reader);

    /// A murmur with the rhythm of the text, as long as the text takes to read.
    static Asset<AudioClip> Speech(std::string_view text, const Voice& voice);

    /// In seconds, at pitch 1.
    float Length() const { return unscaledLength / speed; }
    /// 0..1: how far the speaker's mouth is open at that time; 0 in a clip without speech.
    float LoudnessAt(float time) const { return utterance.LoudnessAt(time * speed); }

    /// One channel, or two for a tune with panned parts. Slow: not for the frame loop.
    std::vector<synth::Signal> Synthesise() const;

private:
    friend class ClipSynthesiser;

    std::string FindMistake();
    void Measure();
    int TuneSteps() const;
    /// When a step of the tune begins, in seconds.
    float StepTime(int step) const;

    std::vector<SoundLayer> layers;

    std::vector<TunePart> parts;
    float tempo = 120;
    /// Steps to a beat and to a bar.
    int beat = 2, bar = 8;
    /// How late every second step comes, as a share of a step.
    float swing = 0;

    std::string say;
    Voice voice;
    synth::Utterance utterance;

    /// The peak that the finished sound is scaled to.
    float level = 0.6f;
    float room = 0, speed = 1;
    /// Made for looping: what rings past the end is heard at the start.
    bool seamless = false;
    /// As content gives it; 0 for as long as it takes.
    float length = 0;

    /// 0 until the clip has been read, and for one that could not be.
    float unscaledLength = 0;
};

using AudioClipList = List<Asset<AudioClip>>;

}  // namespace tiptoe
