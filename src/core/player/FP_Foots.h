#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"

namespace tiptoe {

class AudioSource;
class FP_Body;

/// The steps on one kind of surface. The first clip is the one heard last.
struct Footsteps {
    static void Describe(Type<Footsteps>& type);

    /// Moves a clip other than the first to the front, so that none is heard twice running.
    void DrawNext();

    std::string SurfaceTag = "Untagged";
    AudioClipList stepSounds;
};

/// Knows what the player stands on, plays his steps, and lets the parents hear those that he takes upright off a rug.
class FP_Foots : public Component, public ControllerListener {
public:
    static void Describe(Type<FP_Foots>& type);

    void OnCreate() override;
    void OnControllerHit(const RayHit& hit) override;

    void PlayFootstepSounds();
    /// The step on landing: it repeats the last clip, and nobody hears it.
    void ResetFootstepSounds();

    /// The tag of whatever the capsule touched last.
    std::string currentSurface;

private:
    void Play(const Footsteps& steps, float uprightShare);

    Ref<AudioSource> audioSource;
    float crouchVolumeKoef = 0.33f;
    List<Footsteps> footsteps;

    float defaultStepVolume = 1;
    Ref<FP_Body> scriptFpBody;
};

}  // namespace tiptoe
