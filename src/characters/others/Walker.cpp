/*
 * Moves a character at a pace that changes gradually. SetPace only stores a target; EaseMovement
 * brings the agent toward it step by step, so a derived class has to call it from its own update.
 */
#include "characters/others/Walker.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"

namespace tiptoe {

void Walker::Describe(Type<Walker>& type) {
    using T = Walker;
    type.Base<Character>().Field("parentWayPoints", &T::parentWayPoints);
    type.Field("currentSpeedAgent", &T::currentSpeedAgent).Field("currentAcceleration", &T::currentAcceleration);
    type.Operation("TeleportTo", &T::TeleportTo);
}

// The agent is off while the position is written, so it is not steering him during the jump.
void Walker::TeleportTo(Object& target) {
    agent->SetEnabled(false);
    Owner().SetPosition(target.Position());
    agent->SetEnabled(true);
}

void Walker::SetPace(float speed, float acceleration) {
    currentSpeedAgent = speed;
    currentAcceleration = acceleration;
}

// With speed 2, target 4, currentAcceleration 5 and a 0.02 s frame, the factor is 0.02 / 5 * 5 =
// 0.02 and the speed becomes 2.04.
void Walker::EaseMovement() {
    constexpr float kAccelerationPerSpeed = 10, kRunningSpeed = 3, kStrideRate = 5;
    constexpr float kSpeedTolerance = 0.05f, kEaseSeconds = 5;

    agent->acceleration = agent->speed * kAccelerationPerSpeed;
    const float stride = Length(agent->Velocity()) / kRunningSpeed;
    anim->SetFloat("MovementSpeed", Lerp(anim->GetFloat("MovementSpeed"), stride, kStrideRate * Time::Delta()));
    if (std::abs(agent->speed - currentSpeedAgent) > kSpeedTolerance) {
        agent->speed = Lerp(agent->speed, currentSpeedAgent, Time::Delta() / kEaseSeconds * currentAcceleration);
    }
}

}  // namespace tiptoe
