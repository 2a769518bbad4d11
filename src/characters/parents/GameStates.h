#pragma once

#include "characters/parents/ParentState.h"

namespace tiptoe {

/// Puts the parent home, and the evidence back, at the start of a game and after a punishment.
class ResetState : public ParentState {
protected:
    explicit ResetState(Parent& parent) : ParentState(parent, "Reset") {}
    void Begin() override;

private:
    Sequence ResetCoroutine();
};

/// Shut in the storeroom: goes to its door and makes a row.
class LockedUpState : public ParentState {
public:
    void OnUpdate() override;

protected:
    LockedUpState(Parent& parent, int door, int afterwards)
        : ParentState(parent, "LockedUp"), door(door), afterwards(afterwards) {}
    void Begin() override;
    void End() override;
    virtual Sequence AtTheDoor() = 0;

private:
    int door, afterwards;
};

/// The player has got away with his friend: stands and fumes.
class DoorEndingState : public ParentState {
public:
    void OnUpdate() override { FaceFriend(); }

protected:
    using ParentState::ParentState;
    void Begin() override { Run(EndingCoroutine()); }

private:
    Sequence EndingCoroutine();
};

/// Comes out on the roof to cut the player off.
class RoofEndingState : public ParentState {
public:
    void OnUpdate() override;

protected:
    RoofEndingState(Parent& parent, std::string_view logName, int start, int end)
        : ParentState(parent, logName), start(start), end(end) {}
    void Begin() override;
    virtual void Shout() = 0;

private:
    Sequence RoofCoroutine();

    int start, end;
};

}  // namespace tiptoe
