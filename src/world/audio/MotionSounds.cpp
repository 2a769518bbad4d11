/*
 * Turns contacts, movement and swinging into sound. The two contact listeners walk a list of
 * entries in order and play the first that fits, so the order of the list decides. The other two
 * look at their object in each update and rely on what OnStart stored, so OnStart has to come
 * first. Sounds go out through the base's source, whose volume some of them change and leave
 * changed.
 */
#include "world/audio/MotionSounds.h"

#include "engine/physics/Rigidbody.h"

namespace tiptoe {
namespace {

constexpr float kSecondsBetweenImpacts = 0.5f;
/// Metres in one frame.
constexpr float kLeastMovement = 0.01f;
constexpr float kLoudestSwingSpeed = 3;

}  // namespace

void AudioClips::Describe(Type<AudioClips>& type) {
    type.Field("tagSurface", &AudioClips::tagSurface).Field("clip", &AudioClips::clip);
    type.Field("volumeClip", &AudioClips::volumeClip);
}

void Audio_Collision::Describe(Type<Audio_Collision>& type) {
    type.Base<SoundComponent>().Field("forceCollision", &Audio_Collision::forceCollision);
    type.Field("audioData", &Audio_Collision::audioData);
}

void Audio_Collision::OnContactEnter(const Contact& contact) {
    if (Length(contact.relativeVelocity) <= forceCollision) return;
    if (Time::Now() - lastPlayTime <= kSecondsBetweenImpacts) return;
    // The first entry that fits wins, so one with an empty tag hides those after it. The time is
    // noted only when an entry fits: a contact that finds none does not use up the gap between
    // impacts.
    for (const AudioClips& entry : audioData) {
        if (!entry.tagSurface.empty() && !contact.other.HasTag(entry.tagSurface)) continue;
        lastPlayTime = Time::Now();
        return Play(entry.clip, entry.volumeClip);
    }
}

void Audio_ForceCollision_Data::Describe(Type<Audio_ForceCollision_Data>& type) {
    type.Field("forceCollision", &Audio_ForceCollision_Data::forceCollision);
    type.Field("clip", &Audio_ForceCollision_Data::clip).Field("volumeClip", &Audio_ForceCollision_Data::volumeClip);
}

void Audio_ForceCollision::Describe(Type<Audio_ForceCollision>& type) {
    type.Base<SoundComponent>().Field("audioForceCollisionData", &Audio_ForceCollision::audioForceCollisionData);
}

void Audio_ForceCollision::OnContactEnter(const Contact& contact) {
    for (const Audio_ForceCollision_Data& entry : audioForceCollisionData) {
        // With entries at 10, 5 and 1, an impulse of 6 plays the second. In rising order the entry
        // at 1 would answer it first.
        if (entry.forceCollision <= Length(contact.impulse)) return Source().PlayOneShot(entry.clip, entry.volumeClip);
    }
}

void Audio_Move::Describe(Type<Audio_Move>& type) {
    type.Base<SoundComponent>().Field("volumeDecayRate", &Audio_Move::volumeDecayRate);
}

void Audio_Move::OnStart() {
    lastPosition = Owner().Position();
    initialVolume = Source().volume;
}

void Audio_Move::OnUpdate() {
    AudioSource& source = Source();
    // Measured from the last update, not from a resting place. At 60 frames a second, 0.01 comes
    // to 0.6 metres a second.
    const bool moved = Distance(Owner().Position(), lastPosition) > kLeastMovement;
    lastPosition = Owner().Position();
    if (moved && !source.IsPlaying()) {
        Play(source.clip, initialVolume);
    } else if (!moved && source.IsPlaying()) {
        // At a rate of 0.5, a source at volume 1 takes two seconds to fall silent.
        source.volume -= volumeDecayRate * Time::Delta();
        if (source.volume > 0) return;
        source.Stop();
        source.volume = initialVolume;
    }
}

void PlayRandomClipOnLimitAngle::Describe(Type<PlayRandomClipOnLimitAngle>& type) {
    using Swing = PlayRandomClipOnLimitAngle;
    type.Base<SoundComponent>().Field("minAngleX", &Swing::minAngleX).Field("maxAngleX", &Swing::maxAngleX);
    type.Field("threshold", &Swing::threshold).Field("minSpeed", &Swing::minSpeed);
    type.Field("maxVolume", &Swing::maxVolume).Field("audioClips", &Swing::audioClips);
}

void PlayRandomClipOnLimitAngle::OnStart() { body = Owner().Get<Rigidbody>(); }

void PlayRandomClipOnLimitAngle::OnUpdate() {
    currentAngleX = Repeat(Owner().LocalEuler().x, 360);
    const float speed = Length(body->AngularVelocity());
    if (!IsNearLimit() || speed <= minSpeed) return;
    Source().PlayRandom(audioClips);
    // Rises from nothing at minSpeed to maxVolume at kLoudestSwingSpeed: with a minSpeed of 1 and
    // a maxVolume of 0.5, a speed of 2 gives 0.25.
    Source().volume = maxVolume * InverseLerp(minSpeed, kLoudestSwingSpeed, speed);
}

bool PlayRandomClipOnLimitAngle::IsNearLimit() const {
    // The lower limit counts from below only, the upper one from both sides. With limits of 300
    // and 60 and a threshold of 5, the bands are 295 to 300 and 55 to 65, ends left out.
    const bool nearMin = currentAngleX > minAngleX - threshold && currentAngleX < minAngleX;
    return nearMin || std::abs(currentAngleX - maxAngleX) < threshold;
}

}  // namespace tiptoe
