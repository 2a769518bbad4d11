#pragma once

#include <functional>
#include <string>

namespace tiptoe {

/// What the in-house slots ask of the ad layer: by default the live ad controller and ad object, which a test may
/// replace. Without them, ads count as on, the ad configuration as never coming and there is no native ad to show.
struct InhouseAdsHost {
    static InhouseAdsHost& Current();

    /// The remote switch "Disable_Ads".
    std::function<bool()> AdsDisabled;
    /// The remote switch "Disable_Inhouse_Ads".
    std::function<bool()> InhouseDisabled;
    /// Whether the ad configuration has a download link, and whether it has arrived.
    std::function<bool()> HasConfigurationLink;
    std::function<bool()> ConfigurationLoaded;
    /// Whether a native ad may come up once a full-screen slot closes, and the calls on the native ad and the banner.
    std::function<bool()> CanShowNativeAd;
    std::function<void()> ShowNativeAd;
    std::function<void()> HideNativeBanner;
    std::function<bool()> IsNativeBannerShowing;
    std::function<void()> ShowBanner;
    /// The store's web address; a promoted game's page lies below it. Empty: there is no page to open.
    std::function<std::string()> StoreAddress;

    InhouseAdsHost();
};

}  // namespace tiptoe
