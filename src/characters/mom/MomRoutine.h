#pragma once

#include "characters/mom/Mom.h"
#include "characters/parents/ParentState.h"

namespace tiptoe {

/// Her home activity. It has no end of its own.
class MomCookState : public StateOf<Mom> {
public:
    MomCookState() : StateOf("Cook") {}
    void OnUpdate() override;

private:
    void Begin() override;
    void End() override;
    void StartCook();
};

/// To the valve, to the flowers, and back to the valve.
class MomWaterFlowersState : public StateOf<Mom> {
public:
    MomWaterFlowersState() : StateOf("Water Flowers") {}
    void OnUpdate() override;

private:
    void Begin() override;
    void End() override;
    bool WillCheckOnSon() const;
    Sequence StartCoroutine();
    Sequence TurnValve(std::string_view trigger);
    Sequence OpenValveCoroutine();
    Sequence WateringCoroutine();
    Sequence EndCoroutine();
    Sequence CloseValveCoroutine();

    bool isNeedValveOpen = false, isNeedValveClose = false, isWatering = false, isComplite = false,
         isNeedCheckPlayerState = false;
};

/// Lets the smoke out of the kitchen.
class MomOpenWindowState : public StateOf<Mom> {
public:
    MomOpenWindowState() : StateOf("OpenWindow") {}
    void OnUpdate() override;

private:
    void Begin() override;
    void SetLastWaypoint();
    Sequence OpenWindowCoroutine();
};

/// Hears the bell; the oftener it has rung, the sooner and faster she goes.
class MomReactionOnBellState : public StateOf<Mom> {
public:
    MomReactionOnBellState() : StateOf("ReactionOnBell") {}
    void OnUpdate() override;

private:
    void Begin() override { Run(BellCoroutine()); }
    Sequence BellCoroutine();
    void ReactionToBellNoise();
};

/// Answers the door.
class MomCheckBellState : public StateOf<Mom> {
public:
    MomCheckBellState() : StateOf("Bell") {}
    void OnUpdate() override;

private:
    void Begin() override;
    void End() override;
    void SetLastWaypoint();
    void CheckBellPhrase();
    Sequence DoorCoroutine();

    bool isNeedCheckPlayerState = false;
};

/// Goes out to have a word with the children she blames for the ringing.
class MomChildrenState : public StateOf<Mom> {
public:
    MomChildrenState() : StateOf("Children") {}
    void OnUpdate() override;

private:
    void Begin() override;
    Sequence TalkCoroutine();
};

}  // namespace tiptoe
