/*
 * Plays a clip for each event of an interactable. Opening, closing, unlocking and a locked try
 * sound from the source that OnCreate picks, so OnCreate has to run before any event arrives. A
 * use that finds it unlocked goes to the shared source instead.
 */
#include "core/interactions/AudioInteraction.h"

#include "core/inventory/InventoryBase.h"
#include "core/services/SharedAudio.h"

namespace tiptoe {

void AudioInteraction::Describe(Type<AudioInteraction>& type) {
    using T = AudioInteraction;
    type.Field("_targetSource", &T::_targetSource).Field("_audioInteract", &T::_audioInteract);
    type.Field("_audioOpen", &T::_audioOpen).Field("_audioClose", &T::_audioClose);
    type.Field("_audioLocked", &T::_audioLocked).Field("_audioUnlock", &T::_audioUnlock);
}

void AudioInteraction::OnCreate() {
    InteractionCompanion::OnCreate();
    _audioSource = _targetSource ? _targetSource.Get() : Owner().Get<AudioSource>();
}

void AudioInteraction::OnEnable() {
    _targetInteraction->OnInteract.Add(this, &AudioInteraction::OnInteractAudio);
    _targetInteraction->OnOpen.Add(this, [this] { PlayClip(_audioOpen); });
    _targetInteraction->OnClose.Add(this, [this] { PlayClip(_audioClose); });
    _targetInteraction->OnUnlock.Add(this, [this] { PlayClip(_audioUnlock); });
}

void AudioInteraction::OnInteractAudio() {
    if (_targetInteraction->IsLocked()) {
        PlayClip(_audioLocked);
    } else {
        PlayClipUsingGlobalAudio(_audioInteract);
    }
}

void AudioInteraction::PlayClip(const Asset<AudioClip>& clip) {
    // A missing clip returns before Stop, so it leaves the sound already playing alone.
    if (!clip) return;
    // Cuts off the previous sound, so that closing a thing right after opening it does not play
    // both at once.
    _audioSource->Stop();
    _audioSource->PlayOneShot(clip);
}

void AudioInteraction::PlayClipUsingGlobalAudio(const Asset<AudioClip>& clip) {
    // Each game has its own shared source, which its inventory knows.
    if (const InventoryBase* inventory = _targetInteraction->PlayerInventory()) {
        inventory->PlayClipUsingGlobalAudio(clip);
    } else {
        GlobalAudioSource::Play(clip);
    }
}

}  // namespace tiptoe
