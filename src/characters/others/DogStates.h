#pragma once

#include "characters/others/Dog.h"

namespace tiptoe {

class Dad;

class DogState : public State {
protected:
    Ref<Dog> dog = Dog::Instance();
};

/// Dozes, gnaws its stick and keeps an eye on the player.
class DogIdleState : public DogState {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

private:
    /// Outlasts the state, until another sequence takes its place.
    Sequence IdleCoroutine();

    Ref<Dad> dad;
};

class DogGrowlsState : public DogState {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
};

/// Barks until the player has kept away for a while, and tells the mother.
class DogBarkState : public DogState {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

private:
    static constexpr float kBarkSeconds = 30;

    Sequence BigNoiseCoroutine();

    float timerBark = kBarkSeconds;
};

/// Chews the meat away, pausing to growl at a player who comes too near. It never ends by itself.
class DogEatingState : public DogState {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

private:
    void FinishMeat();
    void SetGrowling(bool growls);

    bool isGrowls = false, isEating = false;
};

}  // namespace tiptoe
