/*
 * Adds breathing sounds and a pitch-aware turn of the head to the shared player parts. The control
 * holds the breath and dyspnea flags, and the audio component plays a loop for each: it reads the
 * flags once when created, and is told of later changes through PlayLoop.
 */
#include "minigame/player/VeskPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/platform/Prefs.h"

namespace tiptoe {
namespace {

constexpr float kDefaultSensitivity = 2;

}  // namespace

void VeskFP_Control::Describe(Type<VeskFP_Control>& type) {
    using C = VeskFP_Control;
    type.Base<FP_ControlBase>();
    type.Field("breath", &C::breath).Field("dyspnea", &C::dyspnea).Field("stepsInPlace", &C::stepsInPlace);
    type.Field("stamina", &C::stamina).Field("standInWater", &C::standInWater);
    type.Operation("Breath", &C::Breath).Operation("Dyspnea", &C::Dyspnea);
    type.Operation("StepsInPlace", [](C& self, bool on) { self.stepsInPlace = on; });
}

// The flag is stored even when there is no audio component yet, so that VeskFP_Audio::OnCreate can
// start or stop the loop to match.
void VeskFP_Control::Breath(bool on) {
    breath = on;
    if (auto* audio = Owner().Get<VeskFP_Audio>()) audio->PlayLoop(true, on);
}

void VeskFP_Control::Dyspnea(bool on) {
    dyspnea = on;
    if (auto* audio = Owner().Get<VeskFP_Audio>()) audio->PlayLoop(false, on);
}

void VeskFP_Head::OnCreate() {
    FP_HeadBase::OnCreate();
    LookSensitivity = Prefs::GetFloat("Sensitivity", kDefaultSensitivity);
}

bool VeskFP_Head::FollowsLook() const { return localLook && Owner().Require<VeskFP_Control>().enableController; }

// The pitch is the arcsine of the direction's height: a target 4 ahead and 3 up gives 0.6, about
// 37 degrees, before the head's limits apply. The inner clamp keeps a rounding error just past 1
// from turning the arcsine into NaN.
void VeskFP_Head::FaceLookAtPoint(Vec3 target) {
    lookAtTransform->LookAt(target);
    // Straight at it, above or below the eyes.
    const Vec3 toward = Normalized(target - lookAtTransform->Position());
    rotationY = std::clamp(Degrees(std::asin(std::clamp(toward.y, -1.f, 1.f))), minimumY, maximumY);
}

void VeskFP_Audio::Describe(Type<VeskFP_Audio>& type) {
    using A = VeskFP_Audio;
    type.Base<FP_AudioBase>();
    type.Field("audioSourceBreath", &A::audioSourceBreath).Field("audioSourceDyspnea", &A::audioSourceDyspnea);
    type.Field("breathUpAudio", &A::breathUpAudio).Field("dyspneaUpAudio", &A::dyspneaUpAudio);
}

// Each source's volume is remembered before it is set to 0, so the loops start silent. The clips
// must be in place before PlayLoop starts them.
void VeskFP_Audio::OnCreate() {
    FP_AudioBase::OnCreate();
    const auto& control = Owner().Require<VeskFP_Control>();
    if (audioSourceBreath) {
        defaultBreathVolume = audioSourceBreath->volume;
        audioSourceBreath->clip = breathUpAudio;
        audioSourceBreath->volume = 0;
    }
    if (audioSourceDyspnea) {
        defaultDyspneaVolume = audioSourceDyspnea->volume;
        audioSourceDyspnea->clip = dyspneaUpAudio;
        audioSourceDyspnea->volume = 0;
    }
    PlayLoop(true, control.breath);
    PlayLoop(false, control.dyspnea);
}

void VeskFP_Audio::PlayLoop(bool breathing, bool on) {
    const Ref<AudioSource>& source = breathing ? audioSourceBreath : audioSourceDyspnea;
    if (!source) return;
    on ? source->Play() : source->Stop();
}

}  // namespace tiptoe
