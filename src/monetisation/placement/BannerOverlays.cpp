/*
 * Keeps banners and native ads in step with the scenes and panels around them. Two components wait
 * for a scene load and then destroy themselves; two others act when their panel opens and undo it
 * when it closes. The panel components share the flags of NativeAdsManager: its CheckBanner and
 * CheckNative make its update hide in-house slots, and a timed sequence turns both off again.
 */
#include "monetisation/placement/BannerOverlays.h"

#include <utility>

#include "engine/scene/Find.h"
#include "engine/scene/Scenes.h"
#include "monetisation/ads/Adds.h"
#include "monetisation/ads/AddsCalling.h"
#include "monetisation/ads/AppLovinAdsManager.h"
#include "monetisation/placement/HideBannerHandler.h"
#include "monetisation/promotion/CrossPromoController.h"
#include "monetisation/promotion/IH_AdsManager.h"

namespace tiptoe {
namespace {

constexpr std::string_view kActionInvoke = "ActionInvoke";
constexpr float kHideEvery = 0.5f, kHideFor = 5, kNativeClearAfter = 5;

// Without an Adds instance this is false, so the in-house banner slot stays out of use.
bool NoBanners() { return Adds::Instance && Adds::Instance->Banner == Adds::BannerType::None; }

// Null when there is no in-house manager, so callers test the result.
CrossPromoController* SlotOf(InHouseSlot slot) {
    IH_AdsManager* slots = IH_AdsManager::Instance();
    return slots ? slots->Slot(slot) : nullptr;
}

}  // namespace

void TolvAutoBannerToturial::Describe(Type<TolvAutoBannerToturial>& type) {
    type.Field("Delay", &TolvAutoBannerToturial::Delay).Operation(kActionInvoke, &TolvAutoBannerToturial::ActionInvoke);
}

void TolvAutoBannerToturial::OnCreate() {
    // Leaves before subscribing, so a finished tutorial never reacts to a scene load.
    if (HideBannerHandler::TutorialDone()) return Destroy();
    Scenes::OnLoaded().Add(this, &TolvAutoBannerToturial::SceneLoaded);
}

void TolvAutoBannerToturial::OnDestroy() { Scenes::OnLoaded().RemoveAll(this); }

void TolvAutoBannerToturial::SceneLoaded(const std::string& scene) {
    const std::vector<std::string> names = Scenes::Names();
    // The exchange returns the old value: the first load gives false and leaves, the second gives
    // true and goes on.
    if (!std::exchange(hasSeenItsOwnScene, true)) return;
    // A load of the first scene in the list schedules nothing, but the component stays and waits
    // for another.
    if (!names.empty() && scene != names.front()) CallLater(kActionInvoke, Delay);
}

void TolvAutoBannerToturial::ActionInvoke() {
    // Another scene load within Delay asks for this call again; one tip is enough, so what is
    // still pending is dropped.
    CancelCall(kActionInvoke);
    if (AddsCalling* controller = AddsCalling::Instance.Get()) controller->ShowBannerToturial();
    Destroy();
}

void TolvAdsOnSceneChange::OnCreate() {
    if (HideBannerHandler::TutorialDone()) return Destroy();
    Scenes::OnLoaded().Add(this, &TolvAdsOnSceneChange::SceneLoaded);
}

void TolvAdsOnSceneChange::OnDestroy() { Scenes::OnLoaded().RemoveAll(this); }

void TolvAdsOnSceneChange::SceneLoaded(const std::string& scene) {
    Log::Info("Scene Changed to: {}", scene);
    Destroy();
}

void HideBanner::Describe(Type<HideBanner>& type) {
    type.Operation("StopHiding", &HideBanner::StopHiding).BoundInContent({"StopHiding"});
}

void HideBanner::OnEnable() {
    if (NativeAdsManager* manager = NativeAdsManager::Instance()) manager->CanShowBanner = false;
    hiding.Restart(*this, KeepHidden());
}

// Hides at 0, 0.5, 1 and so on up to 4.5 seconds, ten times in all, unless it is stopped sooner.
Sequence HideBanner::KeepHidden() {
    // A banner that was on its way when the panel opened comes up late: it is sent away again for a while.
    for (float waited = 0; waited < kHideFor; waited += kHideEvery) {
        if (AddsCalling* controller = AddsCalling::Instance.Get()) controller->HideBanner();
        co_await RealSeconds(kHideEvery);
    }
}

// The loop has to stop here: on a panel closed within five seconds, its next pass would hide the
// banner that has just been shown again.
void HideBanner::OnDisable() {
    if (NativeAdsManager* manager = NativeAdsManager::Instance()) manager->CanShowBanner = true;
    if (AddsCalling* controller = AddsCalling::Instance.Get()) controller->ShowBanner();
    hiding.Stop();
}

void NativeAdsManager::Describe(Type<NativeAdsManager>& type) {
    using T = NativeAdsManager;
    type.Field("CheckBanner", &T::CheckBanner).Field("CheckNative", &T::CheckNative);
    type.Field("CanShowBanner", &T::CanShowBanner).Operation("Reset", &T::Reset);
}

void NativeAdsManager::OnCreate() {
    // The first one created stays the shared instance while it lives; a later one does not replace
    // it.
    if (!_Instance) _Instance = this;
}

// A flag drops once its slot has been hidden. Until then the search goes on each frame, which is
// how a slot that comes up late is caught, and ClearLater ends the search if none does.
void NativeAdsManager::OnUpdate() {
    if (CheckBanner && NoBanners()) {
        if (CrossPromoController* banner = SlotOf(InHouseSlot::SmartBanner);
            banner && banner->PromoWindow && banner->PromoWindow->IsActive()) {
            banner->HideInhouseAd();
            CheckBanner = false;
        }
    }
    if (CheckNative) {
        // The native slot also counts as up when IsShowing is set without an active window; the
        // banner slot needs the window.
        if (CrossPromoController* native = SlotOf(InHouseSlot::Native);
            native && ((native->PromoWindow && native->PromoWindow->IsActive()) || native->IsShowing)) {
            native->HideInhouseAd();
            CheckNative = false;
        }
    }
}

// Closing another panel starts the five seconds afresh.
void NativeAdsManager::Reset() { co.Restart(*this, ClearLater()); }

Sequence NativeAdsManager::ClearLater() {
    co_await RealSeconds(kNativeClearAfter);
    CheckBanner = CheckNative = false;
}

void NativeAdsController::OnEnable() {
    AddsCalling* controller = AddsCalling::Instance.Get();
    if (AddsCalling::AdsDisabled() || !controller) return;
    controller->CanShowNativeAd = true;
    // A panel reopened within five seconds of closing finds both checks still set. They are
    // cleared before the slot is shown below, or the manager's update would hide it again.
    if (NativeAdsManager* manager = NativeAdsManager::Instance()) manager->CheckBanner = manager->CheckNative = false;
    if (AppLovinAdsManager* max = AppLovinAdsManager::Instance.Get()) max->ShowNativeBanner();
    if (NoBanners()) IH_AdsManager::ShowInHouseAd(InHouseSlot::SmartBanner);
}

void NativeAdsController::OnDisable() {
    AddsCalling* controller = AddsCalling::Instance.Get();
    if (AddsCalling::AdsDisabled() || !controller) return;
    controller->CanShowNativeAd = false;
    NativeAdsManager* manager = NativeAdsManager::Instance();
    // Both checks are raised before the hiding, so a slot that appears afterwards is still caught;
    // Reset then limits how long they last.
    if (manager) manager->CheckBanner = manager->CheckNative = true;
    controller->HideNativeBanner();
    if (NoBanners()) IH_AdsManager::HideInHouseAd(InHouseSlot::SmartBanner);
    if (manager) manager->Reset();
}

}  // namespace tiptoe
