#include "monetisation/ads/AdsManager.h"

#include "engine/base/Fault.h"
#include "engine/base/Log.h"
#include "engine/math/Random.h"
#include "monetisation/ads/AnalyticsDoor.h"

namespace tiptoe::AdsManager {
namespace {

void Drop(std::string_view request) { Log::Info("No ad layer for: {}", request); }

}  // namespace

void Analytics(std::string_view str) { AnalyticsDoor::LogScreen(str); }

void Interstitial_Ad() { Drop("interstitial"); }

void Interstitial_Ad_WithAdLoading(float, bool) { Interstitial_Ad(); }

void Persistent_Interstitial_Ad() { Drop("persistent interstitial"); }

void Rewarded_Ad(const std::function<void()>&) { Drop("rewarded ad"); }

void RestrictAppOpen() { Drop("app-open restriction"); }

void Rate_Us() { Drop("store page"); }

void ShowNativeRating(bool hasProbility) {
    if (!hasProbility || ProbabilityCheck(0.5f)) Drop("rating dialog");
}

void MoreGames() { Rate_Us(); }

void Privacy_Policy(std::string_view link) { throw Fault(fmt::format("there is no ad layer to open {}", link)); }

bool ProbabilityCheck(float val) { return Random::Value() < val; }

}  // namespace tiptoe::AdsManager
