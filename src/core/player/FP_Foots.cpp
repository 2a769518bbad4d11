/*
 * Plays the step sounds of the surface that the capsule touched last. A controller hit stores the
 * tag, and the two play operations look for the entries with that tag; a normal step draws a new
 * clip to the front first, a landing does not. Both end in Play, which sets the volume anew each
 * time.
 */
#include "core/player/FP_Foots.h"

#include "core/player/FP_Body.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"

namespace tiptoe {

namespace {

constexpr float kShuffleVolume = 0.5f;

}  // namespace

void Footsteps::Describe(Type<Footsteps>& type) {
    type.Field("SurfaceTag", &Footsteps::SurfaceTag).Field("stepSounds", &Footsteps::stepSounds);
}

void Footsteps::DrawNext() {
    // Drawing from index 1 leaves out the clip heard last. With clips A, B, C and a draw of 2, the
    // order becomes C, B, A.
    if (stepSounds.Count() > 1) std::swap(stepSounds[0], stepSounds[Random::Range(1, stepSounds.Count())]);
}

void FP_FootsBase::Describe(Type<FP_FootsBase>& type) {
    type.Field("audioSource", &FP_FootsBase::audioSource).Field("crouchVolumeKoef", &FP_FootsBase::crouchVolumeKoef);
    type.Field("footsteps", &FP_FootsBase::footsteps).Field("currentSurface", &FP_FootsBase::currentSurface);
    type.Operation("PlayFootstepSounds", &FP_FootsBase::PlayFootstepSounds);
    type.Operation("ResetFootstepSounds", &FP_FootsBase::ResetFootstepSounds);
}

void FP_FootsBase::OnCreate() {
    scriptFpBody = Owner().Require<FP_BodyBase>();
    // Kept as the base for Play, which overwrites the source's volume; scaling that volume
    // directly would make it shrink step by step.
    defaultStepVolume = audioSource->volume;
}

void FP_FootsBase::OnControllerHit(const RayHit& hit) { currentSurface = hit.object->Tag(); }

void FP_FootsBase::PlayFootstepSounds() {
    for (Footsteps& steps : footsteps) {
        if (steps.SurfaceTag != currentSurface) continue;
        steps.DrawNext();
        Play(steps, scriptFpBody->isStandsStill ? kShuffleVolume : 1);
        // Called even if the matching entry has no clips and Play made no sound.
        OnStep();
    }
}

void FP_FootsBase::ResetFootstepSounds() {
    for (const Footsteps& steps : footsteps) {
        if (steps.SurfaceTag == currentSurface) Play(steps, 1);
    }
}

void FP_FootsBase::Play(const Footsteps& steps, float uprightShare) {
    if (steps.stepSounds.empty()) return;
    // Crouching replaces the upright share instead of multiplying it: with a base of 1 and the
    // default factor, a crouched shuffle plays at 0.33, an upright one at 0.5.
    audioSource->volume = defaultStepVolume * (scriptFpBody->IsCrouching() ? crouchVolumeKoef : uprightShare);
    audioSource->PlayClip(steps.stepSounds[0]);
}

}  // namespace tiptoe
