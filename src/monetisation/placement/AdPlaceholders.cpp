/*
 * Describes three ad components to the type system and gives many of their operations empty
 * bodies, so that a call by name finds its target and does nothing. The operations with a body set
 * a flag, write to the log, or look up another object and keep it in a described field.
 */
#include "monetisation/placement/AdPlaceholders.h"

#include "core/gameflow/GameFlow.h"
#include "engine/scene/Find.h"

namespace tiptoe {
namespace {

// Each name gets a body that ignores its object, so one helper serves all three component types.
template <class T>
void WithoutEffect(Type<T>& type, std::initializer_list<std::string_view> operations) {
    for (const std::string_view name : operations) type.Operation(name, [](T&) {});
}

}  // namespace

void BannerAds::Describe(Type<BannerAds>& type) {
    using T = BannerAds;
    type.Field("isBannerLoaded", &T::isBannerLoaded).Operation("HandleAdLoaded", &T::HandleAdLoaded);
    type.Operation("HandleLeftApplication", [](T&) { Log::Info("LeftApplication event received"); });
    type.Operation("HandleReturnedToApplication", [](T&) { Log::Info("ReturnedToApplication event received"); });
    type.Operation("HandleAdClicked", [](T&) { Log::Info("AdClicked event received"); });
    WithoutEffect(type, {"RequestInlineBanner", "LoadShowBanner", "ShowBanner", "HideBanner"});
}

void BannerAds::HandleAdLoaded() {
    isBannerLoaded = true;
    Log::Info("AdLoaded event received");
}

void InterstitialAds::Describe(Type<InterstitialAds>& type) {
    type.Field("veskAds", &InterstitialAds::veskAds)
        .Operation("InitializeVeskAds", &InterstitialAds::InitializeVeskAds);
    WithoutEffect(type, {"SetupLoader", "RequestInterstitial", "PreLoadInterstitial", "ShowInterstitial",
                         "DestroyInterstitial", "HandleInterstitialDismissed", "HandleInterstitialFailedToShow",
                         "HandleAdClicked", "HandleInterstitialShown"});
}

void RewardedAds::Describe(Type<RewardedAds>& type) {
    type.Field("gameManager", &RewardedAds::gameManager).Field("OnReward", &RewardedAds::OnReward);
    type.Operation("InitializeGameManager", &RewardedAds::InitializeGameManager);
    WithoutEffect(type, {"SetupLoader", "RequestRewardedAd", "HandleAdDismissed"});
}

// Takes the first active match and stops there. If none is active, veskAds keeps the value it had.
void InterstitialAds::InitializeVeskAds() {
    for (Component* found : FindAllOfType("VeskAds")) {
        // The cast to void lets the assignment and the return share one statement.
        if (found->Owner().IsActive()) return static_cast<void>(veskAds = *found);
    }
}

void RewardedAds::InitializeGameManager() { gameManager = Find<GameFlow>(); }

}  // namespace tiptoe
