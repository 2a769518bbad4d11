/*
 * Passes a voice's playing flag and loudness to the animator on every update; the animator is
 * looked up once, on creation.
 */
#include "engine/animation/LipSync.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"

namespace tiptoe {

void LipSync::Describe(Type<LipSync>& type) { type.Field("voice", &LipSync::voice); }

void LipSync::OnCreate() { face = Owner().Require<Animator>(); }

void LipSync::OnUpdate() {
    face->SetBool("Talking", voice->IsPlaying());
    face->SetFloat("Loudness", voice->Loudness());
}

}  // namespace tiptoe
