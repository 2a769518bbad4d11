#pragma once

#include "core/interactions/InteractionCompanion.h"
#include "engine/audio/AudioSource.h"

namespace tiptoe {

/// Gives the interactable beside it its sounds. Each clip may be left out.
class AudioInteraction : public InteractionCompanion {
public:
    static void Describe(Type<AudioInteraction>& type);

    void OnCreate() override;
    void OnEnable() override;

    /// Empty for the source on this object.
    Ref<AudioSource> _targetSource;
    /// Played on the shared source, so it outlasts an item that is picked up.
    Asset<AudioClip> _audioInteract;
    Asset<AudioClip> _audioOpen, _audioClose, _audioLocked, _audioUnlock;

protected:
    virtual void PlayClipUsingGlobalAudio(const Asset<AudioClip>& clip);

private:
    void OnInteractAudio();
    void PlayClip(const Asset<AudioClip>& clip);

    Ref<AudioSource> _audioSource;
};

}  // namespace tiptoe
