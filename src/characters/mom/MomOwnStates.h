#pragma once

#include "characters/mom/Mom.h"
#include "characters/parents/ParentState.h"

namespace tiptoe {

/// Visits another room for show, after a check that found nothing.
class MomCheckOtherState : public StateOf<Mom> {
public:
    MomCheckOtherState() : StateOf("Check Other") {}
    void OnUpdate() override;

private:
    void Begin() override;
    void End() override;
    Sequence CheckCoroutine();
};

class MomMoveToGateState : public StateOf<Mom> {
public:
    MomMoveToGateState() : StateOf("MoveToGate") {}
    void OnUpdate() override;

private:
    void Begin() override;
};

/// Guards the open gate, and calls the father whenever she sees the player.
class MomWatchGateState : public StateOf<Mom> {
public:
    MomWatchGateState() : StateOf("WatchGate") {}
    void OnUpdate() override;

private:
    void Begin() override;
    Sequence CallCoroutine();

    bool isCallForHelp = false;
};

/// Runs screaming from the creature.
class MomAvoidEnemyState : public StateOf<Mom> {
public:
    MomAvoidEnemyState() : StateOf("AvoidEnemy") {}
    void OnUpdate() override;

private:
    void Begin() override;
};

/// Cowers behind the curtain, and keeps it shut.
class MomScaredState : public StateOf<Mom> {
public:
    MomScaredState() : StateOf("Scared") {}

private:
    void Begin() override { Run(ScaredCoroutine()); }
    Sequence ScaredCoroutine();
};

}  // namespace tiptoe
