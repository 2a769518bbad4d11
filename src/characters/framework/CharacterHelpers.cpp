/*
 * Holds three small helpers for characters: footstep sounds chosen by the ground, a nudge for an
 * agent that is stuck, and a repeated wake-up for a physics body. The last two run on repeating
 * calls rather than each frame.
 */
#include "characters/framework/CharacterHelpers.h"

#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace tiptoe {

void AI_FootSteps::Describe(Type<AI_FootSteps>& type) {
    using T = AI_FootSteps;
    type.Field("audioSource", &T::audioSource).Field("rayCastTransform", &T::rayCastTransform);
    type.Field("footsteps", &T::footsteps).Field("currentSurface", &T::currentSurface);
    type.Operation("PlayFootstepSounds", &T::PlayFootstepSounds);
}

void AI_FootSteps::PlayFootstepSounds() {
    // If the ray finds no ground, the surface of the previous step stays in use.
    if (const auto ground = Physics::Raycast(rayCastTransform->Position(), -kUp, kInfinity, Physics::kDefaultLayers))
        currentSurface = ground->object->Tag();
    for (Footsteps& steps : footsteps) {
        if (steps.SurfaceTag != currentSurface || steps.stepSounds.empty()) continue;
        // Picks before playing, since the clip played is whatever stands first in the list
        // afterwards.
        steps.DrawNext();
        audioSource->PlayClip(steps.stepSounds[0]);
    }
}

void AntiGlitchAI::Describe(Type<AntiGlitchAI>& type) {
    using T = AntiGlitchAI;
    type.Field("agent", &T::agent)
        .Field("checkInterval", &T::checkInterval)
        .Field("stationaryThreshold", &T::stationaryThreshold);
    type.Field("speedThreshold", &T::speedThreshold).Field("randomOffset", &T::randomOffset);
    type.Operation("CheckIfStuck", &T::CheckIfStuck).Operation("MoveRandomly", &T::MoveRandomly);
}

void AntiGlitchAI::OnStart() {
    if (!agent) agent = Owner().Require<NavAgent>();
    lastPosition = Owner().Position();
    // The call is made by name, so the string has to match the operation registered in Describe.
    CallRepeating("CheckIfStuck", checkInterval, checkInterval);
}

void AntiGlitchAI::CheckIfStuck() {
    // Stuck means the agent reports speed but its object has hardly moved since the last check; an
    // agent standing still on purpose has no speed and does not count.
    const bool isStuck =
        Distance(Owner().Position(), lastPosition) <= stationaryThreshold && Length(agent->Velocity()) > speedThreshold;
    stuckTime = isStuck ? stuckTime + checkInterval : 0;
    // Takes two stuck checks in a row: with an interval of 1, stuckTime goes 1, then 2, and the
    // agent is moved. One good check between them starts the count again.
    if (stuckTime >= 2 * checkInterval) {
        Log::Info("AI застрял. Попытка смещения...");
        MoveRandomly();
        stuckTime = 0;
    }
    // Read after a possible warp, so the jump itself is not taken for walking at the next check.
    lastPosition = Owner().Position();
}

void AntiGlitchAI::MoveRandomly() {
    const Vec3 offset{Random::Range(-randomOffset, randomOffset), 0, Random::Range(-randomOffset, randomOffset)};
    // The random spot may lie off the walkable area, so the nearest place within randomOffset is
    // used, and without one the agent stays put.
    const std::optional<Vec3> place = Navigation::Sample(Owner().Position() + offset, randomOffset);
    if (!place) return Log::Warning("Не удалось найти доступную позицию для смещения.");
    agent->Warp(*place);
    Log::Info("AI смещён на новую позицию: {}", Codec<Vec3>::Print(*place));
}

void WakeUpRBInterval::Describe(Type<WakeUpRBInterval>& type) {
    type.Field("rb", &WakeUpRBInterval::rb).Field("intervalWakeUp", &WakeUpRBInterval::intervalWakeUp);
    type.Operation("WakeUp", [](WakeUpRBInterval& self) { self.rb->WakeUp(); });
}

}  // namespace tiptoe
