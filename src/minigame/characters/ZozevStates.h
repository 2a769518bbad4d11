#pragma once

#include "characters/framework/State.h"
#include "engine/time/Sequence.h"

namespace tiptoe {

class Zozev;

/// A state of Zozev's, made anew at every change.
class ZozevState : public State {
public:
    void OnEnter() override;

protected:
    /// Logs the role with " Enter" or " Exit".
    void Announce(std::string_view what) const;
    /// Arrived there this frame: true only once.
    bool Arrives(int waypoint);

    Ref<Zozev> zozev;
    bool isArrivedAtPoint = false;
};

/// Only what the machine starts with.
class ZozevIdleState : public State {};

/// Home to the basement, and stays.
class ZozevBasementState : public ZozevState {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
};

/// Carries the box to the shelf, and then looks the main room over.
class ZozevBoxDeliveryState : public ZozevState {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

private:
    Sequence LayBox();
};

/// Looks the main room over for what Vuvi has touched.
class ZozevCheckState : public ZozevState {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    bool isCheking = false;
    float distanceToWaypoint = 0;

private:
    int Spot() const;
    Sequence Check();
};

/// To the switch of the cage, to give a shock.
class ZozevGoesToPunishState : public ZozevState {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

private:
    Sequence Punish();
};

/// Comes up from the basement at the lift's noise.
class ZozevMoveToBigNoiseState : public ZozevState {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

private:
    Sequence React();
};

class ZozevChaseState : public ZozevState {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    bool isSayPhraseGotcha = false, isSayPhraseBastrad = false;

private:
    Sequence GoBack();
};

/// Raises the lift at the console, then chases.
class ZozevLiftUpState : public ZozevState {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
};

class ZozevCatchState : public ZozevState {
public:
    void OnEnter() override;
    void OnExit() override;

private:
    Sequence Catch();
};

}  // namespace tiptoe
