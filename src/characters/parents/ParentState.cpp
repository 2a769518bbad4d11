/*
 * Gives the parents' states a common frame. OnEnter clears the arrival flag before Begin, and
 * OnExit stops the sequence and takes back the pending trigger before End, so neither carries over
 * into the next state. In between, a state sets off with WalkTo and polls Arrives until it reports
 * the arrival once.
 */
#include "characters/parents/ParentState.h"

namespace tiptoe {

void ParentState::OnEnter() {
    Log::Info("{} Enter", logName);
    isArrivedAtPoint = false;
    Begin();
}

void ParentState::OnExit() {
    Log::Info("{} Exit", logName);
    parent.StopStateCoroutine();
    if (!performing.empty()) parent.anim->ResetTrigger(std::exchange(performing, {}));
    End();
}

void ParentState::WalkTo(const ParentWayPoint& point) {
    parent.SetNewDestination(point.Position());
    parent.StartAgent();
    SetMoving(true);
}

void ParentState::WalkTo(const ParentWayPoint& point, float speed) {
    parent.currentSpeedAgent = speed;
    WalkTo(point);
}

bool ParentState::IsAt(const ParentWayPoint& point) const { return DistanceTo(point) < Parent::kArrivedWithin; }

bool ParentState::StandsAt(const ParentWayPoint& point) const {
    if (IsAt(point)) return !parent.IsWalkingTo(point.Position());
    // A blocked point can still be reached: 0.6 away serves once the agent can get no nearer, but
    // 1 or more does not.
    return DistanceTo(point) < kNearestPlaceLeft && parent.HasGoneAsFarAsItCan(point.Position());
}

bool ParentState::Arrives(const ParentWayPoint& point) {
    if (isArrivedAtPoint || !StandsAt(point)) return false;
    parent.StopAgent();
    return isArrivedAtPoint = true;
}

void ParentState::FaceFriend() {
    if (parent.targetZavaru) parent.TurnToward(parent.targetZavaru->Position(), kFacingSpeed);
}

void ParentState::Perform(std::string_view trigger) {
    SetMoving(false);
    parent.anim->SetTrigger(performing = trigger);
}

}  // namespace tiptoe
