/*
 * Declares the father's versions of the shared parent states, plus closing the gate and freeing
 * the mother. Most bind a base state to Dad through StateOf and hand its constructor his own
 * timings, phrases or waypoints. Where that is not enough, they override single steps such as
 * Greet, Arrived or GoBack, and the base keeps control of the order. The bodies longer than a line
 * are in DadStates.cpp.
 */
#pragma once

#include "characters/dad/Dad.h"
#include "characters/parents/CatchStates.h"
#include "characters/parents/CheckStates.h"
#include "characters/parents/GameStates.h"
#include "characters/parents/SearchStates.h"

// The father's side of the states that both parents have, and his two emergencies.
namespace tiptoe {

// Derives from State directly, so unlike the others it is not bound to Dad.
struct DadIdleState : State {};

struct DadResetState : StateOf<Dad, ResetState> {
    DadResetState() {}
};

struct DadHearLittleNoiseState : StateOf<Dad, HearLittleNoiseState> {
    DadHearLittleNoiseState() : StateOf(2.5f, 2.f) {}
    void Begin() override;
    void End() override;
};

struct DadMoveToBigNoiseState : StateOf<Dad, MoveToBigNoiseState> {
    DadMoveToBigNoiseState() {}
    void OnUpdate() override;
    // Adds the player's own remarks about where the father is heading.
    Sequence Hesitate(float delay) override;
};

struct DadLastPosPlayerState : StateOf<Dad, LastPosPlayerState> {
    DadLastPosPlayerState() : StateOf(2.f) {}
};

struct DadSeekState : StateOf<Dad, SeekState> {
    DadSeekState() : StateOf(false) {}
};

struct DadCheckClosetState : StateOf<Dad, CheckClosetState> {
    DadCheckClosetState() {}
};

struct DadChaseState : StateOf<Dad, ChaseState> {
    DadChaseState() {}
    void Greet(bool afterScolding, bool wasDetectedBefore) override;
};

struct DadCheckPlayerState : StateOf<Dad, CheckPlayerState> {
    DadCheckPlayerState() : StateOf(Dad::kDesk) {}
    // Both flags are set together on arrival, so his head turns to the player only once he is at
    // the desk.
    void Arrived() override { Head().isLookAtEnable = Head().isLookAtPlayer = true; }
};

struct DadCheckState : StateOf<Dad, CheckState> {
    DadCheckState() {}
    void End() override;
    // Gives up at once, without a pause.
    Sequence FindNothing() override;
};

struct DadMissingPlayerState : StateOf<Dad, MissingPlayerState> {
    DadMissingPlayerState() : StateOf(Dad::kScold, "Reaction to missing player call mom") {}
    Sequence AwaitAnswer() override;
};

struct DadWindow : StateOf<Dad, WindowState> {
    DadWindow() {}
    void Arrived() override { StartChekingWindowCoroutine(); }
    void GoBack() override;
};

struct DadCatchState : StateOf<Dad, CatchState> {
    // The name Squat must match the one MakePunishment compares with. A misspelt name would
    // quietly give the run instead.
    DadCatchState() : StateOf(0.1f, "Squat", "Running") {}
    void WindUp() override { Gloat(); }
    std::shared_ptr<State> MakePunishment(std::string_view chore) const override;
};

/// After the scolding he goes for the player without a chase.
struct DadGoesToPunishState : StateOf<Dad, GoesToPunishState> {
    DadGoesToPunishState() : StateOf(Dad::kScold, 3.f) {}
    void OnUpdate() override;
    void SwearOutLoud() override;
    Sequence SwearCoroutine() override;

    // Splits the state in two: false while he walks and scolds, true once he goes after the
    // player. SwearCoroutine sets it and nothing clears it, so a new visit needs a new state
    // object.
    bool isNeedCatchPlayer = false;
};

struct DadWatchOnPlayerState : StateOf<Dad, WatchOnPlayerState> {
    DadWatchOnPlayerState() : StateOf(Dad::kWatch) {}
};

/// He kicks his way out.
struct DadLockedUpState : StateOf<Dad, LockedUpState> {
    // The arguments are Dad::Waypoint numbers, so they must keep step with the order of his
    // wayPoints.
    DadLockedUpState() : StateOf(Dad::kInsideStoreroom, Dad::kYardForward) {}
    Sequence AtTheDoor() override;
};

struct DadDoorEndingState : StateOf<Dad, DoorEndingState> {
    DadDoorEndingState() : StateOf("DadDoorEnding") {}
};

struct DadRoofEndingState : StateOf<Dad, RoofEndingState> {
    DadRoofEndingState() : StateOf("DadRoofEnding", Dad::kRoofStart, Dad::kRoofEnd) {}
    void Shout() override { self.Say("Ending Roof Start"); }
};

/// Runs to the panel and closes the gate.
struct DadCloseGateState : StateOf<Dad> {
    DadCloseGateState() : StateOf("CloseGate") {}
    void Begin() override;
    void OnUpdate() override;
    Sequence CloseCoroutine();
};

/// Lets the mother out of the storeroom.
struct DadHelpState : StateOf<Dad> {
    DadHelpState() : StateOf("Help") {}
    void Begin() override;
    void OnUpdate() override;
    // Called both when he finishes at the door and when she gets out before he arrives.
    void SetNexStateDad();
    Sequence HelpCoroutine();

    // Whether he has already called out on nearing the door; without it he would repeat the line
    // every frame between 2 and 1 away.
    bool sayPhrase = false;
};

}  // namespace tiptoe
