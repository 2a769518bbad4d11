#pragma once

#include <functional>
#include <string>

namespace tiptoe {

/// What the in-house slots ask of the ad layer, which fills it in when its controller comes. Until then, or in a game
/// without one, ads count as on, the ad configuration as never coming, there is no native ad and no store to open.
struct InhouseAdsHost {
    static InhouseAdsHost& Current();

    /// The remote switch "Disable_Ads".
    std::function<bool()> AdsDisabled = [] { return false; };
    /// The remote switch "Disable_Inhouse_Ads".
    std::function<bool()> InhouseDisabled = [] { return false; };
    /// Whether the ad configuration has a download link, and whether it has arrived.
    std::function<bool()> HasConfigurationLink = [] { return false; };
    std::function<bool()> ConfigurationLoaded = [] { return false; };
    /// Whether a native ad may come up once a full-screen slot closes, and the calls on the native ad and the banner.
    std::function<bool()> CanShowNativeAd = [] { return false; };
    std::function<void()> ShowNativeAd = [] {};
    std::function<void()> HideNativeBanner = [] {};
    std::function<bool()> IsNativeBannerShowing = [] { return false; };
    std::function<void()> ShowBanner = [] {};
    /// The store's web address; a promoted game's page lies below it. Empty: there is no page to open.
    std::function<std::string()> StoreAddress = [] { return std::string(); };
};

}  // namespace tiptoe
