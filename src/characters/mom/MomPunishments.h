#pragma once

#include "characters/framework/PlayerState.h"
#include "characters/mom/Mom.h"
#include "characters/parents/PunishmentState.h"

namespace tiptoe {

/// A chore done under the mother's eye.
class ChoreState : public StateOf<Mom, PunishmentState> {
protected:
    struct Chore {
        std::string_view logName;
        Reports reports;
        PlayerState::Mark mark;
        Mom::Waypoint post;
        std::string_view enableEvent, disableEvent, pose, startPhrase;
        /// The mop is handed over while the screen is still black.
        bool isToolEarly = false;
    };

    explicit ChoreState(const Chore& chore) : StateOf(chore.logName, chore.reports), chore(chore) {}
    void Begin() override;
    void End() override;
    /// When the player is free to move.
    virtual Sequence Supervise() { co_return; }
    /// Returns how long she takes over it.
    virtual float Praise() = 0;
    void Complete();

    bool isComplite = false;

private:
    Sequence StartCoroutine();
    Sequence EndCoroutine();

    Chore chore;
};

/// A chore that is done when few enough pieces of a mess are left.
class CleaningState : public ChoreState {
public:
    void OnUpdate() override;

protected:
    struct Quota {
        int Mom::*left;
        int total, commentAt, doneAt;
        std::string_view comment;
    };

    CleaningState(const Chore& chore, const Quota& quota) : ChoreState(chore), quota(quota) {}
    void Begin() override;
    void End() override;

private:
    Quota quota;
    bool isSayPhraseBetween = false;
};

class MomPunishmentBroomState : public CleaningState {
public:
    MomPunishmentBroomState();

private:
    void Begin() override;
    void Skipping() override { Praise(); }
    float Praise() override;
};

class MomPunishmentMopState : public CleaningState {
public:
    MomPunishmentMopState();

private:
    void Begin() override;
    void End() override;
    float Praise() override;
};

/// The one chore that can be failed: by dawdling, or by waving the brush in her face.
class MomPunishmentToiletState : public ChoreState {
public:
    MomPunishmentToiletState();
    void OnUpdate() override;

private:
    void Begin() override;
    void End() override;
    Sequence Supervise() override;
    float Praise() override;
    Sequence Nag();
    Sequence Recoil();
    void LoseTemper();

    float isTimerWaiting = 45;
    bool isSayWaitPhrase = false;
};

}  // namespace tiptoe
