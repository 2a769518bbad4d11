/*
 * Describes the mixer's data and operations to the type system, so that they can be reached by
 * name although the operations change nothing.
 */
#include "world/audio/MixerAudio.h"

namespace tiptoe {

void AudioDataGroup::Describe(Type<AudioDataGroup>& type) {
    type.Field("exposedParameters", &AudioDataGroup::exposedParameters);
    type.Field("changeSpeed", &AudioDataGroup::changeSpeed).Field("valueParameters", &AudioDataGroup::valueParameters);
    type.Field("thisEffect", &AudioDataGroup::thisEffect);
}

void AudioDataMixer::Describe(Type<AudioDataMixer>& type) {
    type.Field("name", &AudioDataMixer::name).Field("mixerGroup", &AudioDataMixer::mixerGroup);
}

void MixerAudio::Describe(Type<MixerAudio>& type) {
    type.Field("audioData", &MixerAudio::audioData).Field("enableEffects", &MixerAudio::enableEffects);
    type.Field("currentPlace", &MixerAudio::currentPlace);
    type.Operation("SetAudioData", &MixerAudio::SetAudioData);
    type.Operation("SetEnableEffects", &MixerAudio::SetEnableEffects);
}

// The co_await is what makes this body a coroutine. A sequence waiting on it resumes a frame
// later, whatever values were passed.
Sequence MixerAudio::SetFloatSmoothly(std::string, float, float, float) { co_await NextFrame(); }

}  // namespace tiptoe
