#pragma once

#include "characters/framework/HeadLookAt.h"
#include "characters/parents/Parent.h"
#include "engine/animation/Animator.h"

namespace tiptoe {

/// A state of a parent. It logs its coming and going, and its sequences end with it.
class ParentState : public State {
public:
    void OnEnter() final;
    void OnExit() final;
    bool IsCurrentState() const { return parent.stateMachine.currentState.get() == this; }
    /// The name the log gives it.
    std::string_view LogName() const { return logName; }

protected:
    ParentState(Parent& parent, std::string_view logName) : parent(parent), logName(logName) {}

    virtual void Begin() {}
    virtual void End() {}

    void Run(Sequence sequence) { parent.StartStateCoroutine(std::move(sequence)); }
    ParentWayPoint& Point(int index) const { return *parent.wayPoints[index]; }
    ParentWayPoint& CurrentPoint() const { return *parent.currentWaypoint; }

    /// Sets off, at the pace he or she has unless one is given.
    void WalkTo(const ParentWayPoint& point);
    void WalkTo(const ParentWayPoint& point, float speed);
    float DistanceTo(const ParentWayPoint& point) const { return Distance(parent.Position(), point.Position()); }
    bool IsAt(const ParentWayPoint& point) const;
    /// At the point and done walking there: one who is still on the way to it walks the last steps first. One whose
    /// spot is taken, by a crate say, makes do with the nearest place left.
    bool StandsAt(const ParentWayPoint& point) const;
    /// True in the one frame of a visit in which the parent gets there, and stops.
    bool Arrives(const ParentWayPoint& point);
    void TurnTo(const ParentWayPoint& point, float speed) {
        parent.StartBodyLookAtPoint(*point.lookAtTransform, speed);
    }
    void FacePlayer() { parent.TurnToward(parent.targetPlayer->Position(), kFacingSpeed); }
    void FaceFriend();

    void SetMoving(bool moving) { parent.anim->SetBool("isMovement", moving); }
    /// Stands and plays an activity. Its trigger is taken back when the state ends.
    void Perform(std::string_view trigger);

    HeadLookAt& Head() const { return *parent.headLookAt; }
    void StareAtPlayer(bool staring) { Head().isLookAtEnable = Head().isForceLookAtPlayer = staring; }
    void LookUnlessAtLessons() { Head().isLookAtEnable = !parent.isPlayerTeachesLessons; }
    MusicManager& Music() const { return *parent.musicManager; }

    Parent& parent;
    bool isArrivedAtPoint = false;

private:
    static constexpr float kFacingSpeed = 3;
    /// The farthest from a taken spot that still serves.
    static constexpr float kNearestPlaceLeft = 1;

    std::string_view logName, performing;
};

/// Makes a state the mother's or the father's own: `self` is that parent.
template <class Who, class Base = ParentState>
class StateOf : public Base {
protected:
    template <class... Args>
    explicit StateOf(Args... args) : Base(*Who::Instance(), args...), self(*Who::Instance()) {}

    Who& self;
};

/// A new state of the class that stands at an enum value's place in the list.
template <class... States, class Enum>
std::shared_ptr<State> MakeNth(Enum which) {
    constexpr std::array kMakers{+[]() -> std::shared_ptr<State> { return std::make_shared<States>(); }...};
    return kMakers.at(static_cast<size_t>(which))();
}

}  // namespace tiptoe
