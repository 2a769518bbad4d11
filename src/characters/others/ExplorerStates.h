/*
 * Defines fleeing, observing and dying once for any Explorer, then ties them to a character
 * through StateOf, which looks up his instance as the state is made. Each tie is a class of its
 * own, which lets Explorer::NextState compare states by type, yet it still derives from the shared
 * state.
 */
#pragma once

#include "characters/others/Explorers.h"

namespace tiptoe {

class ExplorerState : public State {
public:
    explicit ExplorerState(Explorer* explorer) : explorer(explorer) {}

protected:
    Ref<Explorer> explorer;
};

/// Runs to the mark within reach that lies farthest from the creature.
class ExplorerAvoidEnemyState : public ExplorerState {
public:
    using ExplorerState::ExplorerState;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

private:
    const WayPoint* FleePoint() const;

    float checkRadius = 20;
};

// Doesn't end itself: Explorer::OnUpdate starts a new flight when the enemy comes within 20.
class ExplorerObserveState : public ExplorerState {
public:
    using ExplorerState::ExplorerState;
    void OnEnter() override { explorer->StopAgent(); }
    void OnUpdate() override { explorer->TurnToward(explorer->enemyTransform->Position(), 2); }
};

class ExplorerDeadState : public ExplorerState {
public:
    using ExplorerState::ExplorerState;
    void OnEnter() override;
};

/// One of the states above, for the scene's `Who`.
template <class Shared, class Who>
class StateOf : public Shared {
public:
    StateOf() : Shared(Who::Instance()) {}
};

// Does nothing, but gives the state machine a current state, which Explorer::NextState needs for
// its comparison.
class VaviIdleState : public State {};
class VaviAvoidEnemyState : public StateOf<ExplorerAvoidEnemyState, Vavi> {};
class VaviObserveState : public StateOf<ExplorerObserveState, Vavi> {};
class VaviDeadState : public StateOf<ExplorerDeadState, Vavi> {};

class RaduIdleState : public State {};
class RaduAvoidEnemyState : public StateOf<ExplorerAvoidEnemyState, Radu> {};
class RaduObserveState : public StateOf<ExplorerObserveState, Radu> {};
/// He alone has last words.
class RaduDeadState : public StateOf<ExplorerDeadState, Radu> {
public:
    void OnEnter() override;
};

}  // namespace tiptoe
