/*
 * Fits the parents' shared states to the mother. StateOf ties a shared state to Mom, and the
 * constructors pass it her waypoints, phrases and timings. Where the shared behaviour suits her,
 * the constructor is the whole type; elsewhere she overrides single steps such as Greet,
 * ShrugItOff or FindNothing and leaves the rest to the base.
 */
#pragma once

#include "characters/mom/Mom.h"
#include "characters/parents/CatchStates.h"
#include "characters/parents/CheckStates.h"
#include "characters/parents/GameStates.h"
#include "characters/parents/SearchStates.h"

// The mother's side of the states that both parents have.
namespace tiptoe {

// Derived from State directly and not through StateOf, so it adds no behaviour of the mother's.
struct MomIdleState : State {};

struct MomResetState : StateOf<Mom, ResetState> {
    MomResetState() {}
};

struct MomHearLittleNoiseState : StateOf<Mom, HearLittleNoiseState> {
    MomHearLittleNoiseState() : StateOf(1.f, 3.f) {}
    void End() override;
    void ShrugItOff() override;
};

struct MomMoveToBigNoiseState : StateOf<Mom, MoveToBigNoiseState> {
    MomMoveToBigNoiseState() {}
    void OnUpdate() override;
    void End() override;
    Sequence Hesitate(float delay) override;
    // Run by OnUpdate on arrival; it turns her to the spot and hands over to Role::Check.
    Sequence StartStateCheckCoroutine();
};

/// Unlike the father she speeds up, and follows the marker when it moves.
struct MomLastPosPlayerState : StateOf<Mom, LastPosPlayerState> {
    MomLastPosPlayerState() : StateOf(1.f) {}
    void Begin() override;
    void OnUpdate() override;
    Sequence StartSayForceDetectPhraseCoroutine();
};

struct MomSeekState : StateOf<Mom, SeekState> {
    MomSeekState() : StateOf(true) {}
};

struct MomCheckClosetState : StateOf<Mom, CheckClosetState> {
    MomCheckClosetState() {}
};

struct MomChaseState : StateOf<Mom, ChaseState> {
    MomChaseState() {}
    void Greet(bool afterScolding, bool wasDetectedBefore) override;
};

struct MomCheckPlayerState : StateOf<Mom, CheckPlayerState> {
    MomCheckPlayerState() : StateOf(Mom::kDesk) {}
    // Makes cooking her next place, not the errand that brought her here.
    void Leave() override;
};

/// She also minds the dog, and may go on to another room.
struct MomCheckState : StateOf<Mom, CheckState> {
    MomCheckState() {}
    void Begin() override;
    void OnUpdate() override;
    void End() override;
    void SecondAct() override;
    Sequence FindNothing() override;
    void SetOtherRoom();

    // The first is settled in Begin and steers both FindNothing and End, so it must keep its value
    // until the state is left. The second is raised in SecondAct and lowered on arrival, or by the
    // next Begin.
    bool isNeedCheckOther = false, isNeedCheckLeftYard = false;
};

struct MomMissingPlayerState : StateOf<Mom, MissingPlayerState> {
    MomMissingPlayerState() : StateOf(Mom::kScold, "Reaction to missing player call dad") {}
};

/// Her look begins only when she has turned to the window.
struct MomWindowState : StateOf<Mom, WindowState> {
    MomWindowState() {}
    void Begin() override;
    void End() override;
    // Called by the turn-finished event, which Begin binds and End unbinds.
    void FacesWindow() { StartChekingWindowCoroutine(); }
};

struct MomCatchState : StateOf<Mom, CatchState> {
    MomCatchState() : StateOf(0.2f, "Broom", "Mop") {}
    void Begin() override;
    void WindUp() override { self.Say("Slap"); }
    // Can return a third punishment, the toilet, when the chore is not the broom and there is no
    // mop.
    std::shared_ptr<State> MakePunishment(std::string_view chore) const override;
};

struct MomGoesToPunishState : StateOf<Mom, GoesToPunishState> {
    MomGoesToPunishState() : StateOf(Mom::kScold, 3.5f) {}
    // Scolds first and enters the chase when the phrase time has run out.
    Sequence SwearCoroutine() override;
};

struct MomWatchOnPlayerState : StateOf<Mom, WatchOnPlayerState> {
    MomWatchOnPlayerState() : StateOf(Mom::kWatch) {}
    void End() override;
};

/// She knocks and calls the father.
struct MomLockedUpState : StateOf<Mom, LockedUpState> {
    MomLockedUpState() : StateOf(Mom::kInsideStoreroom, Mom::kAfterLockUp) {}
    // Her remark depends on whether the father's gate is closed at the moment she leaves the
    // state.
    void End() override;
    Sequence AtTheDoor() override;
};

struct MomDoorEndingState : StateOf<Mom, DoorEndingState> {
    MomDoorEndingState() : StateOf("MomDoorEnding") {}
    void Begin() override;
};

struct MomRoofEndingState : StateOf<Mom, RoofEndingState> {
    MomRoofEndingState() : StateOf("MomRoofEnding", Mom::kRoofStart, Mom::kRoofEnd) {}
    void Shout() override;
};

}  // namespace tiptoe
