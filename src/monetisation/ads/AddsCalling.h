#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "monetisation/ads/IAdsInterface.h"

namespace tiptoe {

class AppLovinAdsManager;
class LevelPlayAdsManager;

/// The ad controller: decides whether an ad may show, which network shows it, and what happens when neither has one.
/// Paced interstitials spend a miss budget, alternate in the 50-percent mode and give way to the timer ad's
/// cool-down; the persistent road and rewarded ads go round the pacing.
class AddsCalling : public Component {
public:
    static void Describe(Type<AddsCalling>& type);
    static inline Ref<AddsCalling> Instance;

    /// Two seconds of game time without app-open ads after the player has left through a link or an ad.
    static constexpr float kClickBlock = 2;

    /// The pending reward of a rewarded ad.
    static std::function<void()>& Reward();
    /// Raised on every pause and resume of the application.
    static Event<bool>& onGamePaused();
    /// Paced requests counted in the 50-percent mode, in this run.
    static int& callCount();

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    // Pacing, interstitials and rewarded ads.
    static bool AdsDisabled();
    static bool InhouseDisabled();
    void AssignAdNetwork();
    bool CanShowInterstitialAd();
    void ShowAds();
    void ShowAdsWithADLoading(float time, bool ConsiderTime);
    void PersistentShowAds(float time, bool AdLoadingPanel, bool MustCall);
    void ShowInAppsAdds();
    /// Shows a network's interstitial, or falls back; true when a network had one to show.
    bool InterstitialAds();
    void ShowRewardedAds(std::function<void()> m_Reward);
    void ClaimReward();
    void InHouseAds();
    void AdAnalytics(std::string_view AdType);
    void TimerAdPause();
    void StopTheTime();
    void ResumeTheTime();

    // Banners and native ads.
    void ShowBanner();
    void ShowBannerLeft();
    void ShowBannerRight();
    void HideBanner();
    void HideBannerWithID(bool IsLevelPlay, const std::string& id);
    void ShowInHouseBanner();
    /// Starts the hide-banner button's tutorial.
    void ShowBannerToturial();
    void HideAllAds();
    /// A failed banner may fall over to the other network once a request: true the first time.
    bool TakeBannerFailOver();
    void ShowNativeAd();
    void ShowNativeInhouseAd();
    void HideNativeBanner();

    // App-open ads.
    void OnApplicationPause(bool isPaused);
    void ShowGamePausedAppOpen();
    bool CanShowAppOpenAd();
    void ShowAppOpenAd();
    void RestrictAppOpen();
    void RestrictAppOpenOnClickedEvents();
    void AppOpenState(bool status) { CanShowAppOpen = status; }

    // Links and rating.
    void ShowRating();
    void MoreGames();
    void OpenPrivacyPolicy(std::string_view url);
    void ShowNativeRating();
    void RateAtAppstore() {}
    void MoreGamesNative() {}
    void RateHere() {}
    void ImpressionData() {}

    /// Raises a time scale below 1 to 1 for half a second of real time.
    void SetTime();
    /// Calls `action` now and after every `Delay` s of real time while less than `duration` s have passed.
    static Sequence RunFunctionForDuration(std::function<void()> action, float duration, float Delay);

    bool ShowFailOverBanner = true;
    bool ShowFailOverNativeBanner = true;
    bool CanShowNativeAd = false;
    bool isBannerHiddenFromAd = false;
    bool CanShowAppOpen = true;
    IAdsInterface* FirstAdNetwork = nullptr;
    IAdsInterface* SecondAdNetwork = nullptr;
    Ref<AppLovinAdsManager> _AppLovinAdsManager;
    Ref<LevelPlayAdsManager> _LevelPlayAdsManager;
    float CurrentTime = 1;

private:
    Sequence WithAdLoading(float time, bool ConsiderTime);
    Sequence Persistent(float time, bool AdLoadingPanel);
    Sequence AppOpenLater();
    Sequence AllowAppOpenLater();
    Sequence NativeLater();
    Sequence InHouseBannerLater();
    Sequence HoldTimeRunning();
    void OpenStorePage();
    void TakeNetworks();
    /// Tells the in-house slots how to reach the ad layer.
    void ServeTheInhouseSlots();

    SequenceSlot AppOpenCoroutine, RestrictAppOpenCoroutine, nativeRun, inHouseBannerRun, setTimeRun;
    /// The time scale that SetTime will give back; held while one runs, so that a second does not take its 1.
    std::optional<float> setTimeRestores;
    bool bannerFellOver = false;
};

}  // namespace tiptoe
