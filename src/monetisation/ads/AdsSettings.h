#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/WebRequest.h"

namespace tiptoe {

enum class AdFormat { Interstitial, Rewarded, Banner, Mrec };
inline constexpr int kAdFormats = 4;
std::string_view NameOf(AdFormat format);

/// How one of our local test networks behaves. The configuration scripts it, so that a test can have it fill, lag or
/// fail as a real network might.
struct TestNetworkSettings {
    struct Format {
        /// The share of loads that bring an ad, 0 to 1.
        float fill = 1;
        float latencySeconds = 1;
        /// A loaded ad that fails when it is to be shown.
        bool failToShow = false;
    };

    /// Shown on every test ad, so that nobody takes it for a real one.
    std::string name;
    /// The only key it starts with; empty: any key that is not empty.
    std::string key;
    float initSeconds = .5f;
    std::array<Format, kAdFormats> formats{};
    /// Ad units that fill otherwise than their format: one banner of a pair that never comes, say.
    std::map<std::string, float, std::less<>> unitFill;
};

/// One account of the key table.
struct SdkAccount {
    std::string AccountName, sdkKey;
};

/// The ad layer's configuration: identifiers, keys, links and the test networks. None of it is ever logged.
struct AdsSettings {
    static constexpr std::string_view kFile = "ads.json";

    // The build's identifiers, which the remote configuration may replace.
    std::string AppLovinInterstitialId, AppLovinRVId, AppLovinBannerId, AppLovinBanner2Id, AppLovinNativeBannerId;
    std::string LevelPlayAppkey, AppName, Package, JsonLink, TenjinSdkId;
    /// The key the first network starts with.
    std::string ApplovinSdkKey;
    std::vector<SdkAccount> sdkKeys;
    /// The store's web address, and the privacy page; empty: there is none to open.
    std::string storeAddress, privacyPolicy;
    /// "yes" switches every ad off, as the remote switch of the same name does.
    std::string Disable_Ads;
    /// How long and how large the remote configuration may be.
    WebLimits remote{.connectSeconds = 5, .totalSeconds = 10, .maxBytes = 64 << 10, .maxRedirects = 3};
    TestNetworkSettings max, levelPlay;

    /// The run's settings, read once: the data folder's ads.json when it has one, else the one shipped in the content.
    static const AdsSettings& Get();
    /// Reads a text. A broken one gives what could be read and says what was wrong in `problem`.
    static AdsSettings Parse(std::string_view text, std::string& problem);

    /// Gives a data folder settings under which no network starts and no ad shows: for tests of other things.
    static void Silence(const std::filesystem::path& dataFolder);
};

struct Source;

/// A configuration file of the game's services: the data folder's own copy where there is one, which only a regular
/// file can be, else the one the game ships with.
struct ConfigurationFile {
    /// As large as the remote ad configuration may be; a larger copy in the data folder is not read at all.
    static constexpr std::uintmax_t kMostBytes = 64 << 10;

    std::optional<std::string> text;
    bool isOwn = false;
    /// Where it came from, for a report of what is wrong with it.
    std::string path;

    static ConfigurationFile Read(std::string_view name);
    Source Where() const;
};

}  // namespace tiptoe
