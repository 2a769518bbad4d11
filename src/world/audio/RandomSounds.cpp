/*
 * Plays clips drawn from lists, and differs by type in the moment: at intervals, once at the
 * start, or on request with or without a least gap. Most of the types share the list and PlayAny
 * of RandomSound.
 */
#include "world/audio/RandomSounds.h"

#include "engine/math/Random.h"

namespace tiptoe {

void RandomSound::Describe(Type<RandomSound>& type) {
    type.Base<SoundComponent>().Field("audioClips", &RandomSound::audioClips);
}

void Audio_Random::Describe(Type<Audio_Random>& type) {
    type.Base<RandomSound>().Field("minInterval", &Audio_Random::minInterval);
    type.Field("maxInterval", &Audio_Random::maxInterval);
}

void Audio_Random::OnUpdate() {
    // nextTime starts at 0, so the first clip comes without a wait. It stands still while the
    // source is disabled, and a clip that fell due meanwhile plays on the first update after.
    if (!Source().IsEnabled() || Time::Now() < nextTime) return;
    PlayAny();
    nextTime = Time::Now() + Random::Range(minInterval, maxInterval);
}

void PlayRandomAudio::Describe(Type<PlayRandomAudio>& type) { type.Base<RandomSound>(); }

void PlayRandomAudio::OnStart() {
    // With no clips there is no length to read, and the object stays.
    if (audioClips.empty()) return;
    PlayAny();
    // Read after PlayAny, so that the clip then on the source sets the object's lifetime.
    Owner().DestroyAfter(Source().clip->Length());
}

void PlayRandomClip::Describe(Type<PlayRandomClip>& type) {
    type.Base<RandomSound>().Field("delayBetweenSounds", &PlayRandomClip::delayBetweenSounds);
    type.Operation("PlayClip", &PlayRandomClip::PlayClip);
}

void PlayRandomClip::PlayClip() {
    // A refused call does not move lastPlayTime, so frequent asking cannot put the next sound off.
    if (Time::Now() - lastPlayTime < delayBetweenSounds) return;
    PlayAny();
    lastPlayTime = Time::Now();
}

void ClimbingAudio::Describe(Type<ClimbingAudio>& type) {
    type.Base<RandomSound>().Operation("PlayClimbingAudio", &ClimbingAudio::PlayClimbingAudio);
}

void JumpLandAudio::Describe(Type<JumpLandAudio>& type) {
    // Offers the inherited reference as "source" instead of the "audioSource" that the base
    // describes.
    type.Field("source", &JumpLandAudio::audioSource);
    type.Field("jumpClips", &JumpLandAudio::jumpClips).Field("landClips", &JumpLandAudio::landClips);
    type.Operation("PlayJumpAudio", &JumpLandAudio::PlayJumpAudio);
    type.Operation("PlayLandAudio", &JumpLandAudio::PlayLandAudio);
}

}  // namespace tiptoe
