#pragma once

#include <memory>

#include "engine/base/Ref.h"

namespace tiptoe {

/// One behaviour of a character. It stays alive while its code is on the stack or one of its sequences runs.
class State : public Tracked, public std::enable_shared_from_this<State> {
public:
    virtual void OnEnter() {}
    virtual void OnUpdate() {}
    virtual void OnExit() {}
};

/// Holds a character's state. A change runs to its end at once, also from inside another.
class StateMachine {
public:
    void Initialize(std::shared_ptr<State> startState) {
        currentState = startState;
        startState->OnEnter();
    }

    void ChangeState(std::shared_ptr<State> newState) {
        if (const std::shared_ptr<State> leaving = currentState) leaving->OnExit();
        Initialize(std::move(newState));
    }

    void Update() const {
        if (const std::shared_ptr<State> running = currentState) running->OnUpdate();
    }

    std::shared_ptr<State> currentState;
};

}  // namespace tiptoe
