#pragma once

#include "characters/dad/Dad.h"
#include "characters/parents/PunishmentState.h"

namespace tiptoe {

/// Three laps of the house. A player who idles or stays out of sight is chased.
class DadPunishmentRunningState : public StateOf<Dad, PunishmentState> {
public:
    DadPunishmentRunningState();
    void OnUpdate() override;

private:
    void Begin() override;
    void End() override;
    void CountLap();
    void WatchIdler();
    void WatchRunner();
    void SlipAwayToBush();
    void NoticeStare();
    void Grumble(std::string_view phrase);
    Sequence StartCoroutine();
    Sequence ReliefCoroutine();
    Sequence ChaseCoroutine();
    Sequence EndCoroutine();

    int countLaps = 0;
    /// What is left of his patience with a player who idles near him, and with one he cannot see.
    float waitTimerForRun = 60, waitTimerForMissing = 60;
    float lookAtTime = 0;
    // What has been said.
    bool sayPhrase = false, sayPhraseRun = true, sayPhraseIhateRunning = false;
    bool isSayPhraseWait1 = false, isSayPhraseWait2 = false, isSayPhraseMissing = false, isSayPhraseBeforeChase = false;
    bool isWantPissing = false, isBodyLookAtPlayer = true;
};

/// Twenty squats, counted aloud. One that is not held does not count.
class DadPunishmentSquatState : public StateOf<Dad, PunishmentState> {
public:
    DadPunishmentSquatState();
    void OnUpdate() override;

private:
    void Begin() override;
    void StoodUp();
    Sequence StartCoroutine();
    Sequence EndCoroutine();

    int crouchCount = 0;
    bool wasCrouching = false;
    float crouchStartTime = 0, lastPhraseTime = 0;
};

}  // namespace tiptoe
