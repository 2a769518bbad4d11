/*
 * Gives actions their feel: slow motion, camera shake, sounds and particles. AnimationEventSound
 * is the hub: its operations play clips from its own lists and pass shakes to the
 * LenswayCameraShaker found at start and slow motion to the SlowMotionManager instance. Both
 * effects start with a jump and then ease back, through SlowMotionHandler and CameraReset, which
 * move one step per call and so have to be called repeatedly. AnimationEventSoundMultiple forwards
 * sound names to a child, and m_AnimatorSetBool drives an animator flag from a state.
 */
#include "prank/Feedback.h"

#include "engine/animation/Animator.h"
#include "engine/cinematics/VirtualCamera.h"
#include "engine/math/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Find.h"

namespace tiptoe {

void SlowMotionManager::Describe(Type<SlowMotionManager>& type) {
    type.Field("UseSlowMotion", &SlowMotionManager::UseSlowMotion)
        .Field("slowdownFactor", &SlowMotionManager::slowdownFactor)
        .Field("slowdownLength", &SlowMotionManager::slowdownLength)
        .Field("slowmotion", &SlowMotionManager::slowmotion);
    type.Operation("DoSlowmotion", &SlowMotionManager::DoSlowmotion);
}

SlowMotionManager* SlowMotionManager::Instance() { return _Instance.Get(); }

void SlowMotionManager::OnCreate() { _Instance.KeepFirst(*this); }

// Kept for Restore; the slowed step is worked out from kPhysicsStep instead.
void SlowMotionManager::OnStart() { FixedTime = Time::PhysicsStep(); }

void SlowMotionManager::DoSlowmotion() {
    if (!UseSlowMotion) return;
    slowmotion = true;
    Time::SetScale(slowdownFactor);
    // The step shrinks with the time scale, so physics still updates as often in real time. At a
    // factor of 0.2 both are a fifth of normal, and motion stays smooth.
    Time::SetPhysicsStep(slowdownFactor * Time::kPhysicsStep);
}

void SlowMotionManager::SlowMotionHandler() {
    if (!slowmotion || !UseSlowMotion) return;
    // Real time drives the recovery, since scaled time would itself be slowed. With a factor of
    // 0.2 and a length of 2, the missing 0.8 is regained in 1.6 real seconds.
    const float scale = std::clamp(Time::Scale() + Time::RealDelta() / slowdownLength, 0.f, 1.f);
    Time::SetScale(scale);
    // The exact comparison works because the clamp above lands on 1 itself.
    if (scale == 1) Restore();
}

// Gives back the physics step and ends the recovery; the time scale is left to the caller.
void SlowMotionManager::Restore() {
    Time::SetPhysicsStep(FixedTime);
    slowmotion = false;
}

// Leaving in the middle of it must not leave the whole game simulating in tiny steps.
void SlowMotionManager::OnDestroy() {
    if (slowmotion) Restore();
}

void LenswayCameraShaker::Describe(Type<LenswayCameraShaker>& type) {
    type.Field("IdleAmplitude", &LenswayCameraShaker::IdleAmplitude)
        .Field("IdleFrequency", &LenswayCameraShaker::IdleFrequency)
        .Field("DefaultShakeAmplitude", &LenswayCameraShaker::DefaultShakeAmplitude)
        .Field("DefaultShakeFrequency", &LenswayCameraShaker::DefaultShakeFrequency)
        .Field("_virtualCamera", &LenswayCameraShaker::_virtualCamera)
        .Field("Reset", &LenswayCameraShaker::Reset);
    // ShakeCamera is overloaded, so a plain member pointer would be ambiguous; the lambda picks
    // the version that takes just a duration.
    type.Operation("ShakeCamera", [](LenswayCameraShaker& self, float duration) { self.ShakeCamera(duration); });
}

void LenswayCameraShaker::OnCreate() {
    for (const Ref<VirtualCamera>& camera : _virtualCamera) {
        if (camera) _perlin.push_back(&camera->noise);
    }
}

void LenswayCameraShaker::OnStart() {
    Reset = true;
    CameraReset();
}

void LenswayCameraShaker::CameraReset() {
    // A running shake holds Reset at false, which keeps this from pulling its gains down.
    if (!Reset) return;
    // Both gains move at most 5 units per second. Towards idle values of 0, an amplitude of 3
    // settles in 0.6 seconds and a frequency of 10 in 2.
    const float most = 5 * Time::Delta();
    for (size_t i = 0; i < _perlin.size(); ++i) {
        if (!_virtualCamera[i]) continue;
        CameraNoise& noise = *_perlin[i];
        noise.amplitudeGain = MoveTowards(noise.amplitudeGain, IdleAmplitude, most);
        noise.frequencyGain = MoveTowards(noise.frequencyGain, IdleFrequency, most);
    }
}

void LenswayCameraShaker::ShakeCamera(float duration) {
    ShakeCamera(duration, DefaultShakeAmplitude, DefaultShakeFrequency);
}

void LenswayCameraShaker::ShakeCamera(float duration, float amplitude, float frequency) {
    StartSequence(ShakeCameraCo(duration, amplitude, frequency));
}

Sequence LenswayCameraShaker::ShakeCameraCo(float duration, float amplitude, float frequency) {
    // Cleared before the gains jump to their shake values, so they hold for the whole duration;
    // setting it again afterwards lets CameraReset ease them back.
    Reset = false;
    for (size_t i = 0; i < _perlin.size(); ++i) {
        if (!_virtualCamera[i]) continue;
        _perlin[i]->amplitudeGain = amplitude;
        _perlin[i]->frequencyGain = frequency;
    }
    co_await Seconds(duration);
    Reset = true;
}

void AnimationSoundClip::Describe(Type<AnimationSoundClip>& type) {
    type.Field("SoundName", &AnimationSoundClip::SoundName)
        .Field("Sound", &AnimationSoundClip::Sound)
        .Field("Sounds", &AnimationSoundClip::Sounds)
        .Field("ParticleToPlay", &AnimationSoundClip::ParticleToPlay)
        .Field("ParticlePosition", &AnimationSoundClip::ParticlePosition)
        .Field("Indipendant", &AnimationSoundClip::Indipendant)
        .Field("AnyEvent", &AnimationSoundClip::AnyEvent);
}

void AnimationSoundClip::ParticlePlay() const {
    if (!ParticleToPlay) return;
    ParticleToPlay->Play();
    Object& particles = ParticleToPlay->Owner();
    if (ParticlePosition) particles.SetPosition(ParticlePosition->Position());
    // Detached so that the effect no longer moves with its parent. The entry still refers to it,
    // so later plays reuse the same object, and the parent test skips the step once it is loose.
    if (Indipendant && particles.Parent()) particles.SetParent(nullptr);
}

void AnimationEventSound::Describe(Type<AnimationEventSound>& type) {
    type.Field("HitSounds", &AnimationEventSound::HitSounds).Field("Sounds", &AnimationEventSound::Sounds);
    type.Operation("PlaySound", &AnimationEventSound::PlaySound)
        .Operation("HitSoundEffect", &AnimationEventSound::HitSoundEffect)
        .Operation("CameraShake", &AnimationEventSound::CameraShake)
        .Operation("DefaultCameraShake", &AnimationEventSound::DefaultCameraShake)
        .Operation("SlowMotion", &AnimationEventSound::SlowMotion);
}

void AnimationEventSound::OnStart() {
    audio = Owner().Get<AudioSource>();
    // Looked up once, so a shaker that appears later is not noticed; without one, the shake
    // operations do nothing.
    shaker = Find<LenswayCameraShaker>();
}

// Plays each entry with the given name, not just the first, so several entries can share a name to
// layer their effects. An unknown name does nothing.
void AnimationEventSound::PlaySound(std::string str) {
    for (const AnimationSoundClip& entry : Sounds) {
        if (entry.SoundName != str) continue;
        // Switched off here and on again below, so that an effect still showing from the last time
        // starts afresh.
        if (entry.ParticleToPlay) entry.ParticleToPlay->Owner().SetActive(false);
        if (entry.Sound && audio) audio->PlayOneShot(entry.Sound);
        // Comes on top of the fixed Sound: an entry with both plays the two together.
        if (!entry.Sounds.empty() && audio) audio->PlayOneShot(Random::Pick(entry.Sounds));
        if (entry.ParticleToPlay) entry.ParticleToPlay->Owner().SetActive(true);
        // Has to follow the activation above, so that the particles are started on an active
        // object.
        entry.ParticlePlay();
        entry.AnyEvent.Invoke();
    }
}

void AnimationEventSound::HitSoundEffect() {
    // The empty test comes first because there must be something to pick from.
    if (!HitSounds.empty() && audio) audio->PlayOneShot(Random::Pick(HitSounds));
}

void AnimationEventSound::CameraShake() {
    if (shaker) shaker->ShakeCamera(0.25f, 0.1f, 5);
}

void AnimationEventSound::DefaultCameraShake(float duration) {
    // Despite the name, this uses an amplitude of 3 and a frequency of 10, not the shaker's
    // DefaultShake values.
    if (shaker) shaker->ShakeCamera(duration, 3, 10);
}

void AnimationEventSound::SlowMotion() {
    if (SlowMotionManager* manager = SlowMotionManager::Instance()) manager->DoSlowmotion();
}

void AnimationEventSoundMultiple::Describe(Type<AnimationEventSoundMultiple>& type) {
    type.Operation("PlaySound", &AnimationEventSoundMultiple::PlaySound);
}

void AnimationEventSoundMultiple::PlaySound(std::string str) {
    // Looked up at the first sound and then kept. While none is found, each call searches again
    // and plays nothing.
    if (!Recivier) Recivier = Owner().GetInChildren<AnimationEventSound>(true);
    if (Recivier) Recivier->PlaySound(std::move(str));
}

void m_AnimatorSetBool::Describe(Type<m_AnimatorSetBool>& type) {
    type.Base<StateBehaviour>();
    type.Field("BoolString", &m_AnimatorSetBool::BoolString)
        .Field("BoolEnterValue", &m_AnimatorSetBool::BoolEnterValue)
        .Field("BoolUpdate", &m_AnimatorSetBool::BoolUpdate)
        .Field("BoolExitValue", &m_AnimatorSetBool::BoolExitValue);
}

void m_AnimatorSetBool::OnStateEnter(Animator& animator) { animator.SetBool(BoolString, BoolEnterValue); }
// Update writes the flag again each time it runs, so an enter value that differs from BoolUpdate
// lasts only until the first update.
void m_AnimatorSetBool::OnStateUpdate(Animator& animator) { animator.SetBool(BoolString, BoolUpdate); }
void m_AnimatorSetBool::OnStateExit(Animator& animator) { animator.SetBool(BoolString, BoolExitValue); }

}  // namespace tiptoe
