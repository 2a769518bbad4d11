#pragma once

#include "characters/parents/ParentState.h"

namespace tiptoe {

/// Looks in on the son at his desk. It is the scene that notices when he is not there.
class CheckPlayerState : public ParentState {
public:
    void OnUpdate() override;

protected:
    CheckPlayerState(Parent& parent, int desk) : ParentState(parent, "CheckPlayer"), desk(desk) {}
    void Begin() override;
    void End() override;
    virtual void Arrived() {}
    virtual void Leave() { parent.GoHome(); }

private:
    Sequence StartCheckPlayerCoroutine();

    int desk;
};

/// Looks a place over for evidence: in three acts, or at a glance.
class CheckState : public ParentState {
public:
    void OnUpdate() override;

protected:
    explicit CheckState(Parent& parent) : ParentState(parent, "Check") {}
    void Begin() override;
    void End() override;
    virtual void SecondAct();
    /// The third act of a check that finds nothing.
    virtual Sequence FindNothing() = 0;
    void GiveUp(std::string_view phrase);

private:
    InteractableForCheck& Record() const { return *parent.interactableForCheck; }
    void DefineCheckType();
    Sequence CheckCoroutine();
    Sequence FastCheckCoroutine();
    Sequence NameEvidence();
    void LookAtEvidence();

    bool isCheking = false;
    /// How long the last line about evidence took.
    float timerPhrase = 0;
};

/// Finds the desk empty, perhaps calls the other parent, and begins a search.
class MissingPlayerState : public ParentState {
protected:
    MissingPlayerState(Parent& parent, int scoldingPoint, std::string_view callPhrase)
        : ParentState(parent, "MissingPlayer"), scoldingPoint(scoldingPoint), callPhrase(callPhrase) {}
    void Begin() override;
    virtual Sequence AwaitAnswer() { co_return; }

    bool callsSpouse = false;

private:
    Sequence StartMissingPlayer();

    int scoldingPoint;
    std::string_view callPhrase;
};

/// Goes to the window through which the player was glimpsed, and looks out.
class WindowState : public ParentState {
public:
    void OnUpdate() override;

protected:
    explicit WindowState(Parent& parent) : ParentState(parent, "Window") {}
    void Begin() override;
    void End() override;
    virtual void Arrived() {}
    virtual void GoBack() { parent.GoToWaypoint(parent.lastWaypointBeforeCheckWindow); }
    void StartChekingWindowCoroutine() { Run(ChekingWindowCoroutine()); }

private:
    Sequence ChekingWindowCoroutine();

    /// The look is over.
    bool canGoWatchTV = false;
};

}  // namespace tiptoe
