/*
 * Gives the game free functions for ads, rating and links, so that callers need not know whether
 * an ad controller exists. Most requests go through Forward, which finds the controller at each
 * call and turns a missing one or an exception into a log line. Analytics guards itself, since the
 * ad classes call it directly.
 */
#include "monetisation/ads/AdsManager.h"

#include "engine/base/Log.h"
#include "engine/math/Random.h"
#include "engine/platform/Application.h"
#include "monetisation/ads/AddsCalling.h"
#include "monetisation/ads/AdsSettings.h"
#include "monetisation/ads/AnalyticsDoor.h"

namespace tiptoe::AdsManager {
namespace {

/// Hands the request to the controller; without one, or when it fails, play goes on.
template <class Call>
void Forward(std::string_view request, Call&& call) {
    AddsCalling* controller = AddsCalling::Instance.Get();
    if (!controller) return Log::Info("No ad controller for: {}", request);
    try {
        // The guard covers what is thrown before the call returns; the part of a sequence that
        // runs after its first wait lies outside it.
        call(*controller);
    } catch (const std::exception& failure) {
        Log::Warning("The ad layer failed at {}: {}", request, failure.what());
    }
}

}  // namespace

void Analytics(std::string_view str) {
    // AdImpressionDetected and the ad controller call this in mid-flow, so an exception let
    // through would cut off the steps that follow.
    try {
        AnalyticsDoor::LogScreen(str);
    } catch (const std::exception& failure) {
        Log::Warning("Analytics failed: {}", failure.what());
    }
}

void Interstitial_Ad() {
    Forward("interstitial", [](AddsCalling& controller) { controller.ShowAds(); });
}

void Interstitial_Ad_WithAdLoading(float time, bool ConsiderTime) {
    Forward("interstitial", [&](AddsCalling& controller) { controller.ShowAdsWithADLoading(time, ConsiderTime); });
}

void Persistent_Interstitial_Ad() {
    constexpr float kWait = 3;
    Forward("persistent interstitial",
            [](AddsCalling& controller) { controller.PersistentShowAds(kWait, false, false); });
}

void Rewarded_Ad(const std::function<void()>& m_Reward) {
    Forward("rewarded ad", [&](AddsCalling& controller) { controller.ShowRewardedAds(m_Reward); });
}

void RestrictAppOpen() {
    // Forwards to the timed block, which lifts itself, not to the controller's function of the
    // same name.
    Forward("app-open restriction", [](AddsCalling& controller) { controller.RestrictAppOpenOnClickedEvents(); });
}

void Rate_Us() {
    Forward("store page", [](AddsCalling& controller) { controller.ShowRating(); });
}

void ShowNativeRating(bool hasProbility) {
    // Without hasProbility no draw is made and the dialog is always requested.
    if (hasProbility && !ProbabilityCheck(0.5f)) return;
    Forward("rating dialog", [](AddsCalling& controller) { controller.ShowNativeRating(); });
}

void MoreGames() {
    Forward("store page", [](AddsCalling& controller) { controller.MoreGames(); });
}

void Privacy_Policy(std::string_view link) {
    const std::string page(link.empty() ? std::string_view(AdsSettings::Get().privacyPolicy) : link);
    if (page.empty()) return Log::Info("No privacy page is configured");
    // Through the controller the page also blocks app-open ads for the player's return; without
    // one it is simply opened.
    if (AddsCalling* controller = AddsCalling::Instance.Get()) return controller->OpenPrivacyPolicy(page);
    Application::OpenUrl(page);
}

bool ProbabilityCheck(float val) { return Random::Value() < val; }

void Unload_Resources() {}

}  // namespace tiptoe::AdsManager
