#pragma once

#include "characters/others/Fishman.h"

namespace tiptoe {

class FishmanIdleState : public State {};

class FishmanState : public State {
protected:
    void WalkTo(int mark);
    /// Stops him if he stands on it.
    bool StopAt(int mark);
    void Face(int mark);

    Ref<Fishman> fishman = Fishman::Instance();
};

/// Puts him on his spot, where he stays frozen until the player has escaped.
class FishmanFishingState : public FishmanState {
public:
    void OnEnter() override;
    void OnExit() override;

private:
    Sequence CastLine();
};

class FishmanHideState : public FishmanState {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
};

/// Home, the faster the faster the player comes.
class FishmanRunawayState : public FishmanState {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

private:
    float TargetSpeed() const;
};

class FishmanHouseState : public FishmanState {
public:
    void OnEnter() override;
    void OnExit() override;

private:
    Sequence TurnRound();
};

}  // namespace tiptoe
