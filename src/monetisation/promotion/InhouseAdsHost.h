#pragma once

#include <functional>
#include <string>

namespace tiptoe {

/// What the in-house slots ask of the ad layer, which fills it in as it starts. Until then, or in a game without one,
/// ads count as on, the ad configuration as never coming, no link is configured and there is no native ad to show.
struct InhouseAdsHost {
    static InhouseAdsHost& Current();

    /// The remote switch "Disable_Ads".
    std::function<bool()> AdsDisabled = [] { return false; };
    /// The remote switch "Disable_Inhouse_Ads".
    std::function<bool()> InhouseDisabled = [] { return false; };
    /// Whether the ad configuration has a download link, and whether it has arrived.
    std::function<bool()> HasConfigurationLink = [] { return false; };
    std::function<bool()> ConfigurationLoaded = [] { return false; };
    /// Whether a native ad may come up in place of a full-screen slot once it closes, and the call that shows it.
    std::function<bool()> CanShowNativeAd = [] { return false; };
    std::function<void()> ShowNativeAd = [] {};
    std::function<void()> ShowBanner = [] {};
    std::function<void()> HideNativeBanner = [] {};
    std::function<bool()> IsNativeBannerShowing = [] { return false; };

    /// The store page of an application is this followed by its identifier; empty opens nothing.
    std::string storePageLink;
};

}  // namespace tiptoe
