#pragma once

namespace tiptoe {

/// What the ad controller asks of either network for its full-screen ads.
class IAdsInterface {
public:
    virtual ~IAdsInterface() = default;

    virtual bool IsInterstitialLoaded() = 0;
    /// Nothing when none is ready.
    virtual void ShowInterstitial() = 0;
    virtual bool IsRewardedLoaded() = 0;
    virtual void ShowRewarded() = 0;
};

}  // namespace tiptoe
