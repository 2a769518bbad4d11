#pragma once

#include "characters/parents/ParentState.h"

namespace tiptoe {

class FP_Control;

/// What the five punishments share: the HUD's bar and skip button, and the ways they end.
class PunishmentState : public ParentState {
public:
    /// The skip button: ends the punishment that is running, if one is.
    static void SkipCurrent();
    /// Everyone is put back at once.
    void EndPunishMent();

protected:
    /// What the analytics are told; nothing where empty.
    struct Reports {
        std::string_view completed, skipped;
    };

    PunishmentState(Parent& parent, std::string_view logName, Reports reports)
        : ParentState(parent, logName), reports(reports) {}
    void Begin() override;
    void End() override;
    virtual void Skipping() {}

    static bool IsSkippable();
    static void ShowProgress(float share);
    static FP_Control& Controls();
    /// Behind a black screen, puts the player at his desk and the parents at home.
    Sequence Dismiss();
    /// The player has failed it: the next catch is the last.
    void StartChase();

private:
    void ResetParents(std::string_view report);

    Reports reports;
};

}  // namespace tiptoe
