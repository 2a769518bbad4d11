#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/audio/synth/Notes.h"
#include "engine/audio/synth/Throat.h"
#include "engine/audio/synth/Timbre.h"
#include "engine/audio/synth/Tone.h"

namespace tiptoe {

class AudioClip;

/// One ingredient of an effect: a tone or another clip, sounded once or many times.
struct SoundLayer : synth::Tone {
    static void Describe(Type<SoundLayer>& type);

    /// A tone without a length hums on for as long as its seamless clip lasts.
    bool IsDrone() const { return !clip && length <= 0; }
    /// The latest moment at which it can fall silent.
    float End() const;
    /// The speed of one repeat. `chance` is -1..1.
    float SpeedOf(int index, float chance) const;

    Asset<AudioClip> clip;
    float speed = 1, volume = 1, at = 0;
    int repeat = 1;
    float every = 0;
    /// From one repeat to the next: a factor on the volume, and semitones.
    float fade = 1, rise = 0;
    /// 0..1: how much the repeats differ in timing, pitch and volume.
    float scatter = 0;
};

struct Instrument : synth::Timbre {
    static constexpr std::string_view kFolder = "instruments";
    static void Describe(Type<Instrument>& type);
};

/// What one player does in a tune. A short part repeats until the longest is over.
struct TunePart {
    static void Describe(Type<TunePart>& type);

    Asset<Instrument> instrument;
    /// In place of an instrument: a clip, which C4 plays at its own speed.
    Asset<AudioClip> drum;
    std::string notes;
    /// How many of the tune's steps each word of `notes` lasts.
    int step = 1;
    /// How much of its length a note is held for.
    float gate = 0.9f;
    float volume = 1, pan = 0;

    synth::NotePattern pattern;
};

/// A character's way of speaking.
struct Voice : synth::Throat {
    static void Describe(Type<Voice>& type);
};

}  // namespace tiptoe
