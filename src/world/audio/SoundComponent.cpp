/*
 * Finds the audio source that a sound component works on, and plays clips through it.
 */
#include "world/audio/SoundComponent.h"

namespace tiptoe {

void SoundComponent::Describe(Type<SoundComponent>& type) { type.Field("audioSource", &SoundComponent::audioSource); }

void SoundComponent::OnCheckContent() {
    if (!audioSource && !Owner().Get<AudioSource>()) Mistake("it names no audio source, and its object has none");
}

AudioSource& SoundComponent::Source() {
    // Looked up at first use and then kept, so derived types need no set-up call.
    if (!audioSource) audioSource = Owner().Get<AudioSource>();
    return *audioSource;
}

void SoundComponent::Play(const Asset<AudioClip>& clip, float volume) {
    Source().volume = volume;
    Source().PlayClip(clip);
}

}  // namespace tiptoe
