/*
 * Gives characters their shared base: state changes, walking orders to the navigation agent and a
 * gradual turn of the body. A turn is requested once and then carried on a frame at a time by the
 * owner's update, until it faces its point and raises an event. Changing state or setting off
 * again cancels it silently.
 */
#include "characters/framework/Character.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"

namespace tiptoe {

void Character::Describe(Type<Character>& type) {
    type.Property("state", &Character::StateName).Field("agent", &Character::agent).Field("anim", &Character::anim);
    type.Operation("StartAgent", &Character::StartAgent).Operation("StopAgent", &Character::StopAgent);
    type.Operation("StopStateCoroutine", &Character::StopStateCoroutine);
}

void Character::OnCreate() {
    agent = Owner().Get<NavAgent>();
    anim = Owner().Get<Animator>();
}

void Character::NextState(std::shared_ptr<State> state) {
    stateMachine.ChangeState(std::move(state));
    // Cleared after the change, so a turn requested while ChangeState runs is dropped as well.
    isNeedBodyLookAtTarget = false;
}

std::string Character::StateName() const {
    const State* state = stateMachine.currentState.get();
    return state ? NameOfType(typeid(*state)) : "none";
}

void Character::SetNewDestination(Vec3 pos) {
    currentAgentDestination = pos;
    agent->SetDestination(pos);
}

void Character::StartAgent() {
    if (!agent->IsEnabled()) return;
    agent->SetStopped(false);
    isNeedBodyLookAtTarget = false;
}

void Character::StopAgent() {
    if (agent->IsEnabled()) agent->SetStopped(true);
}

namespace {

constexpr float kSamePoint = 0.01f;

}  // namespace

bool Character::IsWalkingTo(Vec3 point) const {
    // The destination is compared too, because the agent may be walking somewhere else; points
    // within 0.01 count as the same.
    return agent->IsEnabled() && !agent->IsStopped() && agent->RemainingDistance() > 0 &&
           Distance(agent->Destination(), point) < kSamePoint;
}

bool Character::HasGoneAsFarAsItCan(Vec3 point) const {
    // Differs from IsWalkingTo in needing no distance left, so the two are never true together.
    return agent->IsEnabled() && !agent->IsStopped() && agent->RemainingDistance() == 0 &&
           Distance(agent->Destination(), point) < kSamePoint;
}

void Character::StartBodyLookAtPoint(Object& target, float speed) {
    currentBodyLookAtPoint = target;
    currentSpeedBodyLookAtPoint = speed;
    isNeedBodyLookAtTarget = true;
}

void Character::TurnToward(Vec3 point, float speed) {
    const Vec3 direction = Normalized(Flat(point - Position()));
    // A point straight above or below gives no level direction, and the rotation is then left
    // alone.
    if (direction != Vec3(0))
        Owner().SetRotation(Slerp(Owner().Rotation(), LookRotation(direction), speed * Time::Delta()));
}

void Character::LogicBodyLookAtPoint() {
    constexpr float kFacingWithin = 1;
    if (!isNeedBodyLookAtTarget) return;
    const Vec3 point = currentBodyLookAtPoint->Position();
    if (Angle(Flat(Owner().Forward()), Normalized(Flat(point - Position()))) > kFacingWithin)
        return TurnToward(point, currentSpeedBodyLookAtPoint);
    // Cleared before the event is raised, so a listener can start another turn without losing it.
    isNeedBodyLookAtTarget = false;
    OnIsLookAtBodyFinished.Raise();
}

}  // namespace tiptoe
