#pragma once

#include "core/player/FP_Foots.h"
#include "engine/scene/Component.h"

namespace tiptoe {

class AudioSource;
class NavAgent;
class Rigidbody;

/// Plays a character's step on whatever is underfoot; the walking clips call it.
class AI_FootSteps : public Component {
public:
    static void Describe(Type<AI_FootSteps>& type);
    void PlayFootstepSounds();

private:
    Ref<AudioSource> audioSource;
    Ref<Object> rayCastTransform;
    List<Footsteps> footsteps;
    std::string currentSurface;
};

/// Shifts an agent that pushes on but gets nowhere.
class AntiGlitchAI : public Component {
public:
    static void Describe(Type<AntiGlitchAI>& type);
    void OnStart() override;

private:
    void CheckIfStuck();
    void MoveRandomly();

    Ref<NavAgent> agent;
    float checkInterval = 1, stationaryThreshold = 0.3f, speedThreshold = 1, randomOffset = 0.3f;
    float stuckTime = 0;
    Vec3 lastPosition{0};
};

/// Keeps a body from sleeping for long.
class WakeUpRBInterval : public Component {
public:
    static void Describe(Type<WakeUpRBInterval>& type);
    void OnEnable() override { CallRepeating("WakeUp", intervalWakeUp, intervalWakeUp); }
    void OnDisable() override { CancelCall("WakeUp"); }

private:
    Ref<Rigidbody> rb;
    float intervalWakeUp = 1;
};

}  // namespace tiptoe
