/*
 * Runs what the punishments have in common: the HUD is set up in Begin and put back in End,
 * however the punishment finishes. There are three ways out. Dismiss and EndPunishMent both put
 * the player back and enter Reset on the two parents, the first behind a timed fade and the second
 * at once. StartChase instead sends the punishing parent after the player again.
 */
#include "characters/parents/PunishmentState.h"

#include "characters/dad/Dad.h"
#include "characters/framework/PlayerState.h"
#include "characters/mom/Mom.h"
#include "core/player/FP_Control.h"
#include "core/player/Hud.h"
#include "engine/ui/controls/Slider.h"
#include "frontend/hud/UiManager.h"
#include "monetisation/ads/AdsManager.h"

namespace tiptoe {

void PunishmentState::Begin() {
    UiManager& hud = *UiManager::Instance;
    if (IsSkippable()) {
        ShowProgress(0);
        Hud::ShowPowerButtons(false);
        hud.PunishmentSkipper(true);
    }
    hud.HandlePunishment(true);
    hud.ShowChoreTip(LogName());
    hud.focusingmine = hud.inPunishment = true;
}

void PunishmentState::End() {
    UiManager& hud = *UiManager::Instance;
    if (IsSkippable()) hud.PunishmentSkipper(false);
    hud.HandlePunishment(false);
    hud.ShowChoreTip({});
    hud.focusingmine = hud.inPunishment = false;
    StareAtPlayer(false);
}

bool PunishmentState::IsSkippable() { return UiManager::Instance->AllowSkipPunishment; }

void PunishmentState::ShowProgress(float share) {
    if (const Ref<Slider>& bar = UiManager::Instance->PunishingProgress) bar->SetValue(share);
}

FP_Control& PunishmentState::Controls() { return *PlayerState::Instance()->fP_Control; }

Sequence PunishmentState::Dismiss() {
    PlayerState::Instance()->BlackScreenFadeIn();
    co_await Seconds(0.5f);
    // The player is moved half a second into the fade, and the parents follow 0.1 seconds later.
    PlayerState::Instance()->ResetPlayer();
    co_await Seconds(0.1f);
    ResetParents(reports.completed);
}

void PunishmentState::SkipCurrent() {
    for (const Parent* parent : std::array<const Parent*, 2>{Mom::Instance(), Dad::Instance()}) {
        if (!parent) continue;
        // This shared pointer keeps the state alive while EndPunishMent makes its parent leave it.
        if (const auto running = std::dynamic_pointer_cast<PunishmentState>(parent->stateMachine.currentState))
            running->EndPunishMent();
    }
}

void PunishmentState::EndPunishMent() {
    Skipping();
    Controls().enableController = true;
    PlayerState::Instance()->BlackScreenFadeIn();
    PlayerState::Instance()->ResetPlayer();
    ResetParents(reports.skipped);
}

void PunishmentState::ResetParents(std::string_view report) {
    Mom::Instance()->Enter(Role::Reset);
    Dad::Instance()->Enter(Role::Reset);
    if (!report.empty()) AdsManager::Analytics(report);
}

void PunishmentState::StartChase() {
    parent.UseUpPatience();
    // A catch still marked on the spouse would make ChaseState hold back instead of catching.
    // isNeedCatchAfterScolds is set before Enter because the chase uses it up on entry.
    parent.isPlayerCatched = parent.Spouse()->isPlayerCatched = false;
    parent.isNeedCatchAfterScolds = true;
    parent.Enter(Role::Chase);
}

}  // namespace tiptoe
