#pragma once

#include "engine/audio/AudioClip.h"

namespace tiptoe {

/// Turns one clip's recipe into samples. The same clip and seed always give the same samples.
class ClipSynthesiser {
public:
    ClipSynthesiser(const AudioClip& clip, uint32_t seed);

    std::vector<synth::Signal> Run();

private:
    void AddLayer(const SoundLayer& layer);
    void AddPart(const TunePart& part);
    void Add(const synth::Signal& signal, float at, float volume, float pan = 0);
    /// Another clip as one channel.
    synth::Signal Ingredient(const AudioClip& other);
    void Finish(synth::Signal& channel, synth::Side side) const;

    const AudioClip& clip;
    synth::Dice dice;
    std::vector<synth::Signal> channels;
};

}  // namespace tiptoe
