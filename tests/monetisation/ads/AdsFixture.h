#pragma once

#include <fstream>
#include <nlohmann/json.hpp>

#include "monetisation/ads/AdScreen.h"
#include "monetisation/ads/AdsSettings.h"
#include "monetisation/ads/AnalyticsDoor.h"
#include "support/TestRun.h"

namespace tiptoe {

/// Settings for two scripted test networks, "First" behind the first wrapper and "Second" behind the other, that
/// start quickly and fill every load after a short while. Change what a test needs before writing them.
inline nlohmann::json ScriptedAdSettings() {
    const auto network = [](const char* name, const char* key) {
        nlohmann::json formats = {{"fill", 1}, {"latencySeconds", 0.2}};
        return nlohmann::json{
            {"name", name},        {"key", key},        {"initSeconds", 0.1}, {"interstitial", formats},
            {"rewarded", formats}, {"banner", formats}, {"mrec", formats}};
    };
    return {
        {"ids",
         {{"AppLovinInterstitialId", "inter-1"},
          {"AppLovinRVId", "rewarded-1"},
          {"AppLovinBannerId", "banner-1"},
          {"AppLovinBanner2Id", "banner-2"},
          {"AppLovinNativeBannerId", "mrec-1"},
          {"LevelPlayAppkey", "abc123def"},
          {"JsonLink", ""}}},
        {"ApplovinSdkKey", "first-key"},
        {"networks", {{"max", network("First", "first-key")}, {"levelPlay", network("Second", "")}}},
    };
}

/// A run whose data folder holds these ad settings, in a scene of the ad object and whatever else is given.
struct AdRun {
    explicit AdRun(const nlohmann::json& settings, std::string_view scene = "- prefab: Ads",
                   const std::filesystem::path& dataFolder = {})
        : run({}, RunOptions{.dataFolder = dataFolder}) {
        std::ofstream(run.DataFolder() / AdsSettings::kFile) << settings.dump();
        run.OpenText(scene);
    }

    /// Until both networks have their first full-screen ads.
    void PlayUntilStarted();
    AdScreen& Screen() const { return *AdScreen::Instance; }
    bool Sent(std::string_view event) const {
        const auto& recent = AnalyticsDoor::Recent();
        return std::find(recent.begin(), recent.end(), event) != recent.end();
    }
    int Count(std::string_view event) const {
        const auto& recent = AnalyticsDoor::Recent();
        return static_cast<int>(std::count(recent.begin(), recent.end(), event));
    }
    /// Closes the card that is up once its close button can be pressed, and plays on until the next ad has come.
    void CloseAd();

    TestRun run;
};

}  // namespace tiptoe
