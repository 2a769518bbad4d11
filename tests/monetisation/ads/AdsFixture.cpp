#include "AdsFixture.h"

#include "monetisation/ads/AppLovinAdsManager.h"
#include "monetisation/ads/LevelPlayAdsManager.h"

namespace tiptoe {

void AdRun::PlayUntilStarted() {
    const auto ready = [] {
        AppLovinAdsManager& first = *AppLovinAdsManager::Instance;
        LevelPlayAdsManager& second = *LevelPlayAdsManager::Instance;
        return first.IsInterstitialLoaded() && first.IsRewardedLoaded() && second.IsInterstitialLoaded() &&
               second.IsRewardedLoaded();
    };
    ASSERT_TRUE(run.PlayUntil(ready, 10));
}

void AdRun::CloseAd() {
    ASSERT_TRUE(Screen().IsFullScreenOpen());
    run.Play(AdScreen::kCloseAfter + .1f);
    Screen().CloseFullScreen();
    ASSERT_FALSE(Screen().IsFullScreenOpen());
    // Time for the network to load its next ad, which it asks for only once the game runs again.
    run.Play(2);
}

}  // namespace tiptoe
