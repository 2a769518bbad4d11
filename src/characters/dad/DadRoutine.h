#pragma once

#include "characters/dad/Dad.h"
#include "characters/parents/ParentState.h"

namespace tiptoe {

/// What the father does behind the censor's block, at the toilet or behind a bush.
namespace Relief {

Sequence OnGrass(Dad& dad);
/// One frame of it.
void Drain(Dad& dad);
void Interrupt(Dad& dad);

}  // namespace Relief

/// His home activity: the match and his mug.
class DadWatchTVState : public StateOf<Dad> {
public:
    DadWatchTVState() : StateOf("WatchTV") {}
    void OnUpdate() override;

private:
    void Begin() override;
    void End() override;
    void SitDownOnCouch();
    void SayPhraseFootball();
    void Drink();
    /// Whether it is time for a gesture and his hands are free. Either way a time that has come is put off.
    bool IsDue(float& time);

    float nextPhraseTime = 0, nextDrinkTime = 0, busyUntil = 0;
};

/// An errand after which he may look in on his son.
class DadErrandState : public StateOf<Dad> {
protected:
    using StateOf::StateOf;
    void Begin() override;
    bool WillCheckOnSon() const;
    void AnnounceCheck();
    void Leave();

private:
    bool isNeedCheckPlayerState = false;
};

class DadPhoneState : public DadErrandState {
public:
    DadPhoneState() : DadErrandState("Phone") {}
    void OnUpdate() override;

private:
    void Begin() override;
    void End() override { HoldPhone(false); }
    void HoldPhone(bool held);
    Sequence NoticeCoroutine();
    Sequence ReadCoroutine();
};

/// He waits outside while the mother is in the bathroom.
class DadToiletState : public StateOf<Dad> {
public:
    DadToiletState() : StateOf("Toilet") {}
    void OnUpdate() override;

private:
    void Begin() override;
    void End() override;
    void Approach();
    Sequence StartCoroutine();
    Sequence PissingCoroutine();

    bool isStarted = false, isPissing = false, isWaitingMom = false, isNeedGoToWait = false;
};

class DadWashHandState : public DadErrandState {
public:
    DadWashHandState() : DadErrandState("WashHand") {}
    void OnUpdate() override;

private:
    void Begin() override;
    void End() override;
    Sequence WashCoroutine();
};

/// After the sleeping pill.
class DadSleepState : public StateOf<Dad> {
public:
    DadSleepState() : StateOf("Sleep") {}
    void OnUpdate() override;

private:
    void Begin() override;
    void End() override;
    void OpenEyes();
    Sequence SleepCoroutine();

    bool isStartWakeUp = false;
};

}  // namespace tiptoe
