/*
 * Carries the first KeepMe across scene changes and plays one-shots through the latest
 * GlobalAudioSource, doing nothing when there is none.
 */
#include "core/services/SharedAudio.h"

#include "engine/scene/Find.h"

namespace tiptoe {

void KeepMe::Describe(Type<KeepMe>& type) {
    type.Field("Source", &KeepMe::Source).Operation("MuteIt", &KeepMe::MuteIt);
}

void KeepMe::OnCreate() { ClaimInstance(instance, *this); }

void KeepMe::OnStart() { Owner().MakePersistent(); }

void GlobalAudioSource::Play(const Asset<AudioClip>& clip) {
    if (clip && Instance) Instance->PlayOneShot(clip);
}

}  // namespace tiptoe
