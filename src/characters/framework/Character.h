#pragma once

#include "characters/framework/State.h"
#include "engine/scene/Component.h"

namespace tiptoe {

class Animator;
class NavAgent;

/// Someone who walks, is animated and has states.
class Character : public Component {
public:
    static void Describe(Type<Character>& type);

    /// Takes the agent and the animator of its object.
    void OnCreate() override;

    /// Every change of state goes through here; it drops a pending body turn.
    void NextState(std::shared_ptr<State> state);
    template <class S>
    bool IsIn() const {
        return dynamic_cast<const S*>(stateMachine.currentState.get()) != nullptr;
    }
    /// The class of the current state.
    std::string StateName() const;

    void StartStateCoroutine(Sequence sequence) { stateCoroutine.Restart(*this, std::move(sequence)); }
    /// Stops every sequence of the character, also those started outside the slot.
    void StopStateCoroutine() { StopAllSequences(); }

    // The agent's calls do nothing while it is switched off.
    void SetNewDestination(Vec3 pos);
    void StartAgent();
    void StopAgent();

    void StartBodyLookAtPoint(Object& target, float speed);
    /// Still on the way to that point: the agent walks and has not reached it.
    bool IsWalkingTo(Vec3 point) const;
    /// Sent to that point, the agent has walked as far as the floor lets it, which is short of it when it is taken.
    bool HasGoneAsFarAsItCan(Vec3 point) const;
    /// One frame of a level turn toward a point, at a share of the remaining angle a second.
    void TurnToward(Vec3 point, float speed);
    Vec3 Position() const { return Owner().Position(); }

    StateMachine stateMachine;
    Ref<NavAgent> agent;
    Ref<Animator> anim;
    /// Raised when a body turn has come round to its point; a change of state or setting off again drops the turn
    /// without it.
    Event<> OnIsLookAtBodyFinished;

protected:
    /// For the owner's frame: carries a pending body turn on.
    void LogicBodyLookAtPoint();

    Vec3 currentAgentDestination;
    bool isNeedBodyLookAtTarget = false;

private:
    SequenceSlot stateCoroutine;
    Ref<Object> currentBodyLookAtPoint;
    float currentSpeedBodyLookAtPoint = 0;
};

}  // namespace tiptoe
