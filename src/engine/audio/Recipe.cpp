/*
 * Gives the fields of layers, instruments, tune parts and voices their names in the type
 * descriptions, and works out when and how fast a layer's repeats sound. ClipSynthesiser uses the
 * same speed formula for playing that End uses for timing, so a change to SpeedOf affects both.
 */
#include "engine/audio/Recipe.h"

#include "engine/audio/AudioClip.h"
#include "engine/describe/Type.h"

namespace tiptoe {
namespace {

// At full scatter a repeat strays up to this far up or down.
constexpr float kScatterSemitones = 6;

}  // namespace

void SoundLayer::Describe(Type<SoundLayer>& type) {
    type.Field("wave", &SoundLayer::wave).Field("pitch", &SoundLayer::pitch).Field("length", &SoundLayer::length);
    type.Field("attack", &SoundLayer::attack).Field("release", &SoundLayer::release);
    type.Field("lowPass", &SoundLayer::lowPass).Field("highPass", &SoundLayer::highPass);
    type.Field("bandPass", &SoundLayer::bandPass).Field("resonance", &SoundLayer::resonance);
    type.Field("vibrato", &SoundLayer::vibrato).Field("tremolo", &SoundLayer::tremolo);
    type.Field("wander", &SoundLayer::wander).Field("gusts", &SoundLayer::gusts).Field("rate", &SoundLayer::rate);
    // The fields above belong to the Tone base; from here on they are the layer's own.
    type.Field("clip", &SoundLayer::clip).Field("speed", &SoundLayer::speed).Field("volume", &SoundLayer::volume);
    type.Field("at", &SoundLayer::at).Field("repeat", &SoundLayer::repeat).Field("every", &SoundLayer::every);
    type.Field("fade", &SoundLayer::fade).Field("rise", &SoundLayer::rise).Field("scatter", &SoundLayer::scatter);
}

// Twelve semitones double the speed. With a rise of 2 and no scatter, the repeat at index 6 is 12
// semitones up and plays twice as fast.
float SoundLayer::SpeedOf(int index, float chance) const {
    return speed * std::exp2((rise * static_cast<float>(index) + scatter * kScatterSemitones * chance) / 12);
}

float SoundLayer::End() const {
    const float lastStart = at + every * (static_cast<float>(repeat - 1) + scatter);
    return lastStart + (clip ? clip->Length() / SpeedOf(repeat - 1, -1) : length);
}

void Instrument::Describe(Type<Instrument>& type) {
    type.Field("partials", &Instrument::partials).Field("ratios", &Instrument::ratios);
    type.Field("attack", &Instrument::attack).Field("decay", &Instrument::decay);
    type.Field("damping", &Instrument::damping).Field("release", &Instrument::release);
    type.Field("vibrato", &Instrument::vibrato).Field("scoop", &Instrument::scoop);
    type.Field("chorus", &Instrument::chorus).Field("breath", &Instrument::breath);
}

// The parsed pattern has no field here; the notes are described as text.
void TunePart::Describe(Type<TunePart>& type) {
    type.Field("instrument", &TunePart::instrument).Field("drum", &TunePart::drum);
    type.Field("notes", &TunePart::notes).Field("step", &TunePart::step).Field("gate", &TunePart::gate);
    type.Field("volume", &TunePart::volume).Field("pan", &TunePart::pan);
}

void Voice::Describe(Type<Voice>& type) {
    type.Field("pitch", &Voice::pitch).Field("formants", &Voice::formants).Field("lilt", &Voice::lilt);
    type.Field("pace", &Voice::pace).Field("breath", &Voice::breath).Field("rasp", &Voice::rasp);
}

}  // namespace tiptoe
