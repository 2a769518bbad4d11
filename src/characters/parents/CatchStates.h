#pragma once

#include "characters/parents/ParentState.h"

namespace tiptoe {

/// Has the player: a wind-up, a cut to black, and then a punishment or the end of the game.
class CatchState : public ParentState {
public:
    void OnUpdate() override;

protected:
    CatchState(Parent& parent, float turnSeconds, std::string_view firstChore, std::string_view secondChore)
        : ParentState(parent, "Catch"), turnSeconds(turnSeconds), chores{firstChore, secondChore} {}
    void Begin() override;
    void End() override;
    void Gloat();
    virtual void WindUp() = 0;
    virtual std::shared_ptr<State> MakePunishment(std::string_view chore) const = 0;

private:
    Sequence CatchCoroutine();
    void StartPunishment();

    float turnSeconds;
    /// The first catch draws one of these, and the second gives the other.
    std::array<std::string_view, 2> chores;
};

/// Has found evidence, and goes to the child's room to scold him.
class GoesToPunishState : public ParentState {
public:
    void OnUpdate() override;

protected:
    /// The swearing comes between 4 m and `swearsBeyond` from the scolding point.
    GoesToPunishState(Parent& parent, int scoldingPoint, float swearsBeyond)
        : ParentState(parent, "GoesToPunish"), scoldingPoint(scoldingPoint), swearsBeyond(swearsBeyond) {}
    void Begin() override;
    virtual void SwearOutLoud() { parent.Say("Swears out loud"); }
    virtual Sequence SwearCoroutine() = 0;
    void Scold();

private:
    int scoldingPoint;
    float swearsBeyond;
    bool isNeedSwearsOutLoud = false;
};

/// Stands by and glares while the other parent deals with the player.
class WatchOnPlayerState : public ParentState {
public:
    void OnUpdate() override;

protected:
    WatchOnPlayerState(Parent& parent, int post) : ParentState(parent, "Watch On Player"), post(post) {}
    void Begin() override { WalkTo(Point(post)); }
    void End() override { StareAtPlayer(false); }

private:
    int post;
};

}  // namespace tiptoe
