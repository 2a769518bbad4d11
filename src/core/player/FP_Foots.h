#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"

namespace tiptoe {

class AudioSource;
class FP_BodyBase;

/// The steps on one kind of surface. The first clip is the one heard last.
struct Footsteps {
    static void Describe(Type<Footsteps>& type);

    /// Moves a clip other than the first to the front, so that none is heard twice running.
    void DrawNext();

    std::string SurfaceTag = "Untagged";
    AudioClipList stepSounds;
};

/// Knows what a player stands on, and plays his steps.
class FP_FootsBase : public Component, public ControllerListener {
public:
    static void Describe(Type<FP_FootsBase>& type);

    void OnCreate() override;
    void OnControllerHit(const RayHit& hit) override;

    void PlayFootstepSounds();
    /// The step on landing: it repeats the last clip, and nobody hears it.
    void ResetFootstepSounds();

    /// The tag of whatever the capsule touched last.
    std::string currentSurface;

protected:
    /// A step that was not the one on landing.
    virtual void OnStep() {}

    Ref<FP_BodyBase> scriptFpBody;

private:
    void Play(const Footsteps& steps, float uprightShare);

    Ref<AudioSource> audioSource;
    float crouchVolumeKoef = 0.33f;
    List<Footsteps> footsteps;

    float defaultStepVolume = 1;
};

}  // namespace tiptoe
