#include "frontend/guide/HintManagerV2.h"

#include "core/gameflow/GameFlow.h"
#include "core/interactions/Interactable.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/input/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Text.h"
#include "frontend/guide/HintForEasyMode.h"
#include "frontend/guide/PathManager.h"
#include "frontend/hud/UiManager.h"
#include "monetisation/ads/AdsManager.h"

namespace tiptoe {
namespace {

constexpr int kFreeHints = 3;
constexpr float kFirstInitialisation = 1;
constexpr std::string_view kReminderClip = "Hint";

void SetUsingHint(bool on) {
    if (UiManager::Instance) UiManager::Instance->using_Hint = on;
}

}  // namespace

void HintsData::Describe(Type<HintsData>& type) {
    using T = HintsData;
    type.Field("name", &T::name).Field("hintId", &T::hintId).Field("isHintActive", &T::isHintActive);
    type.Field("noRemoveOnInitialization", &T::noRemoveOnInitialization);
    type.Field("completeOnOpen", &T::completeOnOpen).Field("completeOnClose", &T::completeOnClose);
    type.Field("completeOnLocked", &T::completeOnLocked).Field("completeOnUnlock", &T::completeOnUnlock);
    type.Field("interactable", &T::interactable).Field("markers", &T::markers);
    type.Field("hasIncreasedIndex", &T::hasIncreasedIndex);
}

void HintVariationsData::Describe(Type<HintVariationsData>& type) {
    using T = HintVariationsData;
    type.Field("name", &T::name).Field("variations", &T::variations).Field("hints", &T::hints);
}

void HintManagerV2::Describe(Type<HintManagerV2>& type) {
    using T = HintManagerV2;
    type.Field("currentVariation", &T::currentVariation).Field("variations", &T::variations);
    type.Field("gameManager", &T::gameManager).Field("pressH", &T::pressH).Field("countHint", &T::countHint);
    type.Field("animationHint", &T::animationHint).Field("hintTimer", &T::hintTimer);
    type.Field("currentHintTimer", &T::currentHintTimer).Field("hintTimerRunning", &T::hintTimerRunning);
    type.Field("hintCount", &T::hintCount).Field("isHintCurrentlyActive", &T::isHintCurrentlyActive);
    type.Operation("Initialization", &T::Initialization).Operation("ResetHintTimer", &T::ResetHintTimer);
    type.Operation("StopHintTimer", &T::StopHintTimer).Operation("ShowHintDesktop", &T::ShowHintDesktop);
    type.Operation("ShowHintMobile", &T::ShowHintMobile).Operation("ShowHintEasyMode", &T::ShowHintEasyMode);
    type.Operation("ShowHint", &T::ShowHint).Operation("UpdateHintText", &T::UpdateHintText);
    type.Operation("CompleteHintId", &T::CompleteHintId).Operation("CompleteAllHints", &T::CompleteAllHints);
}

bool HintManagerV2::IsDesktop() const { return !gameManager || gameManager->currentPlatform == "Desktop"; }

void HintManagerV2::OnStart() {
    if (pressH) pressH->SetActive(IsDesktop() && Prefs::GetInt("PressHState", 1) == 1);
    CallLater("Initialization", kFirstInitialisation);
}

void HintManagerV2::OnUpdate() {
    if (Input::KeyDown(Key::H)) ShowHintDesktop();
    if (!hintTimerRunning) return;
    currentHintTimer -= Time::Delta();
    if (currentHintTimer > 0) return;
    if (animationHint && animationHint->Owner().IsActive() && Prefs::GetInt("Difficulty") != 0) animationHint->Play();
    currentHintTimer = hintTimer;
}

HintVariationsData* HintManagerV2::Current() {
    for (HintVariationsData& record : variations) {
        if (record.variations == currentVariation) return &record;
    }
    return nullptr;
}

void HintManagerV2::Initialization() {
    for (HintVariationsData& record : variations) {
        if (record.variations != currentVariation) continue;
        List<HintsData> staying;
        for (HintsData& hint : record.hints) {
            const bool stays =
                !hint.interactable || hint.noRemoveOnInitialization || hint.interactable->Owner().IsActive();
            if (!stays) hint.isHintActive = false;
            // The handlers of an earlier initialisation go with their owner, so a revival never doubles them.
            hint.handlers.reset();
            if (stays) staying.push_back(std::move(hint));
        }
        record.hints = std::move(staying);
        for (HintsData& hint : record.hints) {
            if (hint.interactable && hint.isHintActive) Attach(hint);
        }
    }
}

void HintManagerV2::Attach(HintsData& hint) {
    hint.handlers = std::make_shared<Tracked>();
    Tracked* owner = hint.handlers.get();
    Interactable& thing = *hint.interactable;
    // The record may move when the list is rebuilt, so a handler finds it again by its owner's handle.
    const auto handler = [manager = Ref<HintManagerV2>(this),
                          handle = owner->GetHandle()](void (HintManagerV2::*call)(HintsData&)) {
        return [manager, handle, call] {
            if (!manager) return;
            for (HintVariationsData& record : manager->variations) {
                for (HintsData& each : record.hints) {
                    if (each.handlers && each.handlers->GetHandle() == handle) return (manager.Get()->*call)(each);
                }
            }
        };
    };
    if (hint.completeOnOpen) thing.OnOpen.Add(owner, handler(&HintManagerV2::OnInteractableOpened));
    if (hint.completeOnClose) thing.OnClose.Add(owner, handler(&HintManagerV2::OnInteractableClosed));
    if (hint.completeOnLocked) thing.OnLocked.Add(owner, handler(&HintManagerV2::OnInteractableLocked));
    if (hint.completeOnUnlock) thing.OnUnlock.Add(owner, handler(&HintManagerV2::OnInteractableUnlocked));
}

void HintManagerV2::FinishAndAdvance(HintsData& hint) {
    CompleteHint(hint);
    HintForEasyMode* guide = HintForEasyMode::instance.Get();
    if (!guide || guide->I_am_not_required || Prefs::GetInt("Difficulty") != 0) return;
    if (std::exchange(hint.hasIncreasedIndex, true)) return;
    guide->IndexIncreaser();
}

void HintManagerV2::ResetHintTimer() {
    hintTimerRunning = true;
    currentHintTimer = hintTimer;
}

void HintManagerV2::StopHintTimer() {
    hintTimerRunning = false;
    currentHintTimer = hintTimer;
}

void HintManagerV2::ShowHintDesktop() {
    if (hintCount >= kFreeHints || isHintCurrentlyActive) {
        return Log::Info("Cannot use more hints or hint is already activated.");
    }
    ++hintCount;
    UpdateHintText();
    ShowHint();
    if (pressH) pressH->SetActive(false);
    Prefs::SetInt("PressHState", 0);
}

void HintManagerV2::ShowHintMobile() {
    if (isHintCurrentlyActive) return;
    if (hintCount >= kFreeHints) {
        ShowHint();
        AdsManager::Analytics("Hint called using ad");
        return AdsManager::Persistent_Interstitial_Ad();
    }
    ++hintCount;
    ShowHint();
    UpdateHintText();
    Prefs::SetInt("HintUsedOnMobile", 1);
    Prefs::Flush();
    if (hintCount == kFreeHints && UiManager::Instance && UiManager::Instance->totalCount) {
        UiManager::Instance->totalCount->SetActive(false);
    }
}

void HintManagerV2::ShowHint() { Shown(false); }

void HintManagerV2::ShowHintEasyMode() {
    if (Shown(true)) SetUsingHint(true);
}

HintsData* HintManagerV2::Shown(bool withPath) {
    if (gameManager && !gameManager->isGameStarted) return nullptr;
    if (animationHint) animationHint->Rewind(kReminderClip);
    HintVariationsData* record = Current();
    if (!record) return nullptr;
    for (HintsData& hint : record->hints) {
        if (!hint.isHintActive) continue;
        isHintCurrentlyActive = true;
        for (const Ref<Object>& marker : hint.markers) {
            if (!marker) continue;
            marker->SetActive(true);
            if (withPath && !marker->Get<PathTarget>()) marker->Add<PathTarget>();
        }
        StopHintTimer();
        return &hint;
    }
    return nullptr;
}

void HintManagerV2::UpdateHintText() {
    if (!countHint) return;
    countHint->Owner().SetActive(true);
    countHint->SetText(fmt::format("{0}/{1}", hintCount, kFreeHints));
}

void HintManagerV2::CompleteHint(HintsData& hint) {
    if (hint.isHintActive) {
        currentHintTimer = hintTimer;
        hintTimerRunning = !IsDesktop() || hintCount < kFreeHints;
    }
    hint.isHintActive = false;
    isHintCurrentlyActive = false;
    DeactivateMarkers(hint);
    hint.handlers.reset();
}

void HintManagerV2::CompleteHintId(std::string_view id) {
    HintVariationsData* record = Current();
    if (!record) return;
    for (HintsData& hint : record->hints) {
        if (hint.hintId == id) return CompleteHint(hint);
    }
}

void HintManagerV2::CompleteAllHints() {
    HintVariationsData* record = Current();
    if (!record) return;
    for (HintsData& hint : record->hints) {
        if (hint.isHintActive) CompleteHint(hint);
    }
}

void HintManagerV2::DeactivateMarkers(HintsData& hint) {
    for (const Ref<Object>& marker : hint.markers) {
        if (!marker) continue;
        marker->SetActive(false);
        SetUsingHint(false);
        if (auto* target = marker->GetInChildren<PathTarget>(true)) target->Destroy();
    }
}

}  // namespace tiptoe
