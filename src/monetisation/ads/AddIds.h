#pragma once

#include <span>
#include <string>
#include <string_view>

namespace tiptoe {

/// The identifiers the ad layer starts from: those of the configuration, until the remote configuration replaces them.
/// Filled when first used in a run.
struct AddIds {
    std::string AppLovinInterstitialId, AppLovinRVId, AppLovinBannerId, AppLovinBanner2Id, AppLovinNativeBannerId;
    std::string LevelPlayAppkey, AppName, Package;
    std::string Version = "1.0.1";
    int Bundle = 2;
    std::string AppleAppID, JsonLink, TenjinSdkId;

    static AddIds& Get();

    /// One value of the table, in the order written above.
    struct Field {
        std::string_view name;
        std::string AddIds::*text = nullptr;
        int AddIds::*number = nullptr;
        /// An identifier, a key or a link: shown masked, never logged.
        bool secret = false;
    };
    static std::span<const Field> Fields();
};

/// What a screen may show of a secret: its length and last two characters.
std::string Masked(std::string_view secret);

}  // namespace tiptoe
