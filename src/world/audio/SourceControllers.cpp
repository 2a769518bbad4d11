/*
 * Changes a source's volume, pitch or muffling, on request or by distance. A request restarts a
 * sequence in a slot that the component holds, so a new target takes over from wherever the last
 * change had got to. Volume and pitch go through the shared Fade, the cutoff through ChangeCutoff.
 * DynamicVolumeAudio keeps no sequence and writes the volume in each update while its source
 * plays.
 */
#include "world/audio/SourceControllers.h"

#include "engine/audio/AudioListener.h"
#include "world/audio/SourceFade.h"

namespace tiptoe {
namespace {

constexpr float kMufflingSeconds = 0.5f;

}  // namespace

void AudioSettings::Describe(Type<AudioSettings>& type) {
    type.Field("volume", &AudioSettings::volume).Field("pitch", &AudioSettings::pitch);
    type.Field("changeSpeed", &AudioSettings::changeSpeed);
}

void AudioController::Describe(Type<AudioController>& type) {
    type.Base<SoundComponent>().Field("settingsArray", &AudioController::settingsArray);
    type.Operation("SelectSettings", &AudioController::SelectSettings);
}

void AudioController::OnStart() {
    // Without presets the source keeps the volume and pitch it has.
    if (!settingsArray.empty()) SelectSettings(0);
}

void AudioController::SelectSettings(int index) {
    // The index must lie within the array. The names bind by position, so changeSpeed arrives as
    // the duration, and reordering the fields of AudioSettings would mix up the values without an
    // error.
    const auto [volume, pitch, duration] = settingsArray[index];
    changeCoroutine.Restart(
        *this, Fade(Source(), {.volume = volume, .pitch = pitch, .duration = duration, .holdsFirstFrame = true}));
}

void Source_Controller::Describe(Type<Source_Controller>& type) {
    type.Field("source", &Source_Controller::audioSource).Field("blendSpeed", &Source_Controller::blendSpeed);
    type.Operation("Set_Volume", &Source_Controller::Set_Volume);
    type.Operation("Set_Default_Volume", &Source_Controller::Set_Default_Volume);
}

void Source_Controller::Set_Volume(float targetVolume) {
    // blendSpeed is a time: a larger value makes a slower change, and 0 sets the volume in one
    // step.
    volumeChangeCoroutine.Restart(
        *this, Fade(Source(), {.volume = targetVolume, .duration = blendSpeed, .holdsFirstFrame = true}));
}

// The base is not described here, so content cannot name a source and Source() finds the one on
// the object.
void LowpassFilterController::Describe(Type<LowpassFilterController>& type) {
    type.Operation("SetCutoffFrequency", &LowpassFilterController::SetCutoffFrequency);
    type.Operation("SetVolume", &LowpassFilterController::SetVolume);
}

void LowpassFilterController::SetCutoffFrequency(float targetFrequency) {
    // The cutoff and the volume have a slot each, so both can change at once without one ending
    // the other.
    changeCutoffCoroutine.Restart(*this, ChangeCutoff(targetFrequency));
}

void LowpassFilterController::SetVolume(float targetVolume) {
    changeVolumeCoroutine.Restart(*this, Fade(Source(), {.volume = targetVolume, .duration = kMufflingSeconds}));
}

Sequence LowpassFilterController::ChangeCutoff(float targetFrequency) {
    // The object must carry a filter, as it is read straight away.
    const Ref<LowPassFilter> lowPassFilter = Owner().Get<LowPassFilter>();
    const float first = lowPassFilter->cutoffFrequency;
    for (float elapsed = 0; elapsed < kMufflingSeconds;) {
        // Time is added first, so the opening frame already moves: at 0.1 seconds a frame, its
        // share is 0.2.
        elapsed += Time::Delta();
        lowPassFilter->cutoffFrequency = Lerp(first, targetFrequency, elapsed / kMufflingSeconds);
        co_await NextFrame();
    }
}

void DynamicVolumeAudio::Describe(Type<DynamicVolumeAudio>& type) {
    type.Base<SoundComponent>().Field("sourceTransform", &DynamicVolumeAudio::sourceTransform);
    type.Field("targetTransform", &DynamicVolumeAudio::targetTransform);
    type.Field("minVolume", &DynamicVolumeAudio::minVolume).Field("maxVolume", &DynamicVolumeAudio::maxVolume);
    type.Field("minDistance", &DynamicVolumeAudio::minDistance).Field("maxDistance", &DynamicVolumeAudio::maxDistance);
}

void DynamicVolumeAudio::OnUpdate() {
    if (!Source().IsPlaying()) return;
    const float distance = Distance(sourceTransform->Position(), targetTransform->Position());
    // maxVolume comes first because near is loud. With the default ranges, 5.5 metres is halfway
    // and gives 0.5.
    Source().volume = Lerp(maxVolume, minVolume, InverseLerp(minDistance, maxDistance, distance));
}

}  // namespace tiptoe
