/*
 * Keeps the playing of clips apart from their loudness for three noises. The Play methods start
 * clips, and the Start and Stop methods only fade a source's volume, so a clip played on a source
 * faded to zero goes unheard. Starting to bark or eat also fades the growl out, and stopping
 * either doesn't bring it back.
 */
#include "characters/others/DogAudio.h"

#include "engine/audio/AudioSource.h"
#include "world/audio/SourceFade.h"

namespace tiptoe {

namespace {

constexpr float kGrowlVolume = 0.3f, kBarkVolume = 0.2f, kEatingVolume = 0.2f, kFadeSeconds = 1;

}  // namespace

void DogAudio::Describe(Type<DogAudio>& type) {
    using T = DogAudio;
    type.Field("growls", &T::growls).Field("barks", &T::barks).Field("eating", &T::eating);
    type.Field("sourceGrowls", &T::sourceGrowls)
        .Field("sourceBark", &T::sourceBark)
        .Field("sourceEating", &T::sourceEating);
    type.Operation("PlayRandomGrowls", &T::PlayRandomGrowls).Operation("PlayRandomBark", &T::PlayRandomBark);
    type.Operation("PlayRandomEating", &T::PlayRandomEating);
}

void DogAudio::FadeTo(SequenceSlot& slot, const Ref<AudioSource>& source, float volume, float duration) {
    // Both fades of a noise share its slot, so a new fade replaces a running one instead of
    // pulling the same volume against it.
    slot.Restart(*this, Fade(source, {.volume = volume, .duration = duration}));
}

void DogAudio::StartGrowls() { FadeTo(growlsCoroutine, sourceGrowls, kGrowlVolume, kFadeSeconds); }

void DogAudio::StopGrowls() { FadeTo(growlsCoroutine, sourceGrowls, 0, kFadeSeconds); }

void DogAudio::StartBark() {
    // Zero seconds: the bark is at its volume at once, where a growl takes a second to swell.
    FadeTo(barksCoroutine, sourceBark, kBarkVolume, 0);
    StopGrowls();
}

void DogAudio::StopBark() { FadeTo(barksCoroutine, sourceBark, 0, kFadeSeconds); }

void DogAudio::StartEating() {
    FadeTo(eatingCoroutine, sourceEating, kEatingVolume, 0);
    StopGrowls();
}

void DogAudio::StopEating() { FadeTo(eatingCoroutine, sourceEating, 0, kFadeSeconds); }

void DogAudio::PlayRandomGrowls() {
    if (!sourceGrowls->IsPlaying()) sourceGrowls->PlayRandom(growls);
}

void DogAudio::PlayRandomBark() { sourceBark->PlayRandom(barks); }

void DogAudio::PlayRandomEating() {
    if (!sourceEating->IsPlaying()) sourceEating->PlayRandom(eating);
}

}  // namespace tiptoe
