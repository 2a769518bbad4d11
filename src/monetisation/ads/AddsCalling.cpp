/*
 * Runs interstitial and rewarded requests from the pacing check to the network that shows the ad,
 * and falls back to an in-house ad when neither network has one. Each request blocks app-open ads,
 * chooses the network order from Adds, marks the timer ad as playing and then asks the first
 * network before the second. The pending reward, the pause event and the alternation count are
 * kept per run, outside the component. Adds, TolvTimer and both network managers must exist before
 * an ad is requested.
 */
#include "monetisation/ads/AddsCalling.h"

#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"
#include "monetisation/ads/AddIds.h"
#include "monetisation/ads/Adds.h"
#include "monetisation/ads/AdsManager.h"
#include "monetisation/ads/AdsProvider.h"
#include "monetisation/ads/AdsSettings.h"
#include "monetisation/ads/AppLovinAdsManager.h"
#include "monetisation/ads/LevelPlayAdsManager.h"
#include "monetisation/ads/TolvTimer.h"
#include "monetisation/promotion/IH_AdsManager.h"
#include "monetisation/promotion/InhouseAdsHost.h"

namespace tiptoe {
namespace {

struct Shared {
    std::function<void()> reward;
    Event<bool> paused;
    int calls = 0;
};

Shared& ThisRun() { return PerRun<Shared>(); }

}  // namespace

void AddsCalling::Describe(Type<AddsCalling>& type) {
    using T = AddsCalling;
    type.Field("ShowFailOverBanner", &T::ShowFailOverBanner)
        .Field("ShowFailOverNativeBanner", &T::ShowFailOverNativeBanner);
    type.Field("CanShowNativeAd", &T::CanShowNativeAd).Field("isBannerHiddenFromAd", &T::isBannerHiddenFromAd);
    type.Field("CanShowAppOpen", &T::CanShowAppOpen).Field("CurrentTime", &T::CurrentTime);
    type.Operation("ShowAds", &T::ShowAds).Operation("ShowInAppsAdds", &T::ShowInAppsAdds);
    // An operation carries no callback, so none is passed; a reward that is already pending stays
    // in place.
    type.Operation("ShowRewardedAds", [](T& self) { self.ShowRewardedAds({}); });
    type.Operation("ShowBanner", &T::ShowBanner).Operation("HideBanner", &T::HideBanner);
    type.Operation("ShowBannerLeft", &T::ShowBannerLeft).Operation("ShowBannerRight", &T::ShowBannerRight);
    type.Operation("HideAllAds", &T::HideAllAds).Operation("ShowNativeAd", &T::ShowNativeAd);
    type.Operation("ShowBannerToturial", &T::ShowBannerToturial);
    type.Operation("HideNativeBanner", &T::HideNativeBanner).Operation("ShowAppOpenAd", &T::ShowAppOpenAd);
    type.Operation("RestrictAppOpenOnClickedEvents", &T::RestrictAppOpenOnClickedEvents);
    type.Operation("ShowRating", &T::ShowRating).Operation("MoreGames", &T::MoreGames);
    type.Operation("ShowNativeRating", &T::ShowNativeRating).Operation("AppOpenState", &T::AppOpenState);
}

std::function<void()>& AddsCalling::Reward() { return ThisRun().reward; }

Event<bool>& AddsCalling::onGamePaused() { return ThisRun().paused; }

int& AddsCalling::callCount() { return ThisRun().calls; }

void AddsCalling::OnCreate() {
    // The first controller keeps the role: a later one neither replaces Instance nor registers its
    // callbacks with the in-house host.
    if (Instance) return;
    Instance = *this;
    ServeTheInhouseSlots();
}

void AddsCalling::ServeTheInhouseSlots() {
    // The callbacks capture nothing and look Instance up at each call, so the host holds no
    // pointer to this controller and gets false or no action while Instance is unset.
    InhouseAdsHost& host = InhouseAdsHost::Current();
    host.AdsDisabled = [] { return AdsDisabled(); };
    host.InhouseDisabled = [] { return InhouseDisabled(); };
    host.HasConfigurationLink = [] { return !AddIds::Get().JsonLink.empty(); };
    host.ConfigurationLoaded = [] { return AdsProvider::Is_JsonLoaded(); };
    host.CanShowNativeAd = [] { return Instance && Instance->CanShowNativeAd; };
    host.ShowNativeAd = [] {
        if (Instance) Instance->ShowNativeAd();
    };
    host.ShowBanner = [] {
        if (Instance) Instance->ShowBanner();
    };
    host.HideNativeBanner = [] {
        if (Instance) Instance->HideNativeBanner();
    };
    host.IsNativeBannerShowing = [] {
        return AppLovinAdsManager::Instance && AppLovinAdsManager::Instance->IsNativeBannerShowing;
    };
    host.StoreAddress = [] { return AdsSettings::Get().storeAddress; };
}

void AddsCalling::OnStart() { TakeNetworks(); }

void AddsCalling::TakeNetworks() {
    _AppLovinAdsManager = AppLovinAdsManager::Instance;
    _LevelPlayAdsManager = LevelPlayAdsManager::Instance;
}

void AddsCalling::OnEnable() { Application::OnPause().Add(this, &AddsCalling::OnApplicationPause); }

// Must mirror OnEnable, or the application-wide event would keep calling a disabled controller.
void AddsCalling::OnDisable() { Application::OnPause().Remove(this, &AddsCalling::OnApplicationPause); }

// Without an Adds object ads count as enabled, so a caller that goes on to use Adds::Instance has
// to check it separately.
bool AddsCalling::AdsDisabled() { return Adds::Instance && Adds::Instance->DisableAds == Adds::Status::Yes; }

bool AddsCalling::InhouseDisabled() { return Adds::Instance && Adds::Instance->DisableInhouse == Adds::Status::Yes; }

void AddsCalling::AssignAdNetwork() {
    // Catches the case where a manager was not yet registered when OnStart ran.
    if (!_AppLovinAdsManager || !_LevelPlayAdsManager) TakeNetworks();
    // Decided anew for each request, because the remote configuration can change PrefKey in
    // mid-run. With the default IronSource, LevelPlay is asked first and AppLovin second.
    const bool maxFirst = Adds::Instance->PrefKey == Adds::AdPrefKey::Max;
    IAdsInterface* max = &*_AppLovinAdsManager;
    IAdsInterface* levelPlay = &*_LevelPlayAdsManager;
    FirstAdNetwork = maxFirst ? max : levelPlay;
    SecondAdNetwork = maxFirst ? levelPlay : max;
}

// Asking has a cost: it spends the miss budget or a turn, so call it once per request. With a
// budget of 2, two requests are refused and the third stores Show_Ads, which ends the budget for
// later runs too and opens the way for app-open ads.
bool AddsCalling::CanShowInterstitialAd() {
    if (AdsDisabled()) return false;
    if (Prefs::GetInt("Show_Ads") == 0) {
        if (Adds::AdsMissCount() > 0) {
            --Adds::AdsMissCount();
            return false;
        }
        Prefs::SetInt("Show_Ads", 1);
    }
    if (Adds::Instance->Ads == Adds::AdsPercentage::P100) return true;
    // Counts 0, 2, 4 show an ad and 1, 3, 5 skip it. Requests in the 100-percent mode or refused
    // by the budget do not move the count.
    return callCount()++ % 2 == 0;
}

void AddsCalling::ShowAds() {
    // Tested before the pacing, so a request inside the cool-down spends neither the miss budget
    // nor a turn.
    if (TolvTimer::Instance->IsInCoolDown) return AdAnalytics("Ad_Skiped_Due_To_Timer_Ad");
    if (!CanShowInterstitialAd()) return;
    // The network's wrapper reports the impression, with its parameters; a bare "ad_impression" here too would count
    // every ad twice.
    InterstitialAds();
}

void AddsCalling::ShowAdsWithADLoading(float time, bool ConsiderTime) {
    StartSequence(WithAdLoading(time, ConsiderTime));
}

Sequence AddsCalling::WithAdLoading(float time, bool ConsiderTime) {
    if (TolvTimer::Instance->IsInCoolDown) {
        AdAnalytics("Ad_Skiped_Due_To_Timer_Ad");
        co_return;
    }
    if (!CanShowInterstitialAd()) co_return;
    if (ConsiderTime) StopTheTime();
    AdLoadingPrompt::Instance->ShowPanel(true);
    // Must be real time: StopTheTime may have set the scale to 0, and a wait in game time would
    // then not end. The network is chosen after the wait, so an ad that finishes loading meanwhile
    // can still be shown.
    co_await RealSeconds(time);
    InterstitialAds();
    AdLoadingPrompt::Instance->ShowPanel(false);
    if (ConsiderTime) ResumeTheTime();
}

void AddsCalling::PersistentShowAds(float time, bool AdLoadingPanel, bool MustCall) {
    // In the 50-percent mode the request is dropped unless MustCall is set. This does not touch
    // the alternation count, so paced requests keep their rhythm.
    if (Adds::Instance->Ads == Adds::AdsPercentage::P50 && !MustCall) return;
    if (!AdLoadingPanel) {
        InterstitialAds();
        return;
    }
    StartSequence(Persistent(time, AdLoadingPanel));
}

Sequence AddsCalling::Persistent(float time, bool) {
    AdLoadingPrompt::Instance->ShowPanel(true);
    co_await RealSeconds(time);
    InterstitialAds();
    AdLoadingPrompt::Instance->ShowPanel(false);
}

void AddsCalling::ShowInAppsAdds() {
    // The remote switch is the one condition here; cool-down, miss budget and alternation are not
    // consulted.
    if (AdsDisabled()) return;
    InterstitialAds();
}

bool AddsCalling::InterstitialAds() {
    // Comes first because a resume of the application schedules an app-open ad, which could
    // otherwise land on top of this one.
    RestrictAppOpen();
    AssignAdNetwork();
    const bool firstReady = FirstAdNetwork->IsInterstitialLoaded();
    // The second network is asked only if the first has nothing, so at most one of the two flags
    // is true and one ad is shown.
    const bool secondReady = !firstReady && SecondAdNetwork->IsInterstitialLoaded();
    if (firstReady || secondReady) Adds::Instance->AdImpressionDetected();
    TimerAdPause();
    if (firstReady) FirstAdNetwork->ShowInterstitial();
    if (secondReady) SecondAdNetwork->ShowInterstitial();
    if (firstReady || secondReady) return true;
    // Nothing was ready: both networks are told to load for a later request, and the in-house ad
    // fills this one.
    _LevelPlayAdsManager->LoadAds();
    _AppLovinAdsManager->LoadAds();
    InHouseAds();
    return false;
}

void AddsCalling::ShowRewardedAds(std::function<void()> m_Reward) {
    // Stored before any network is asked, so that ClaimReward finds it. An empty callback leaves
    // the stored one untouched.
    if (m_Reward) Reward() = std::move(m_Reward);
    RestrictAppOpen();
    AssignAdNetwork();
    TimerAdPause();
    if (FirstAdNetwork->IsRewardedLoaded()) {
        FirstAdNetwork->ShowRewarded();
    } else if (SecondAdNetwork->IsRewardedLoaded()) {
        SecondAdNetwork->ShowRewarded();
    } else {
        _LevelPlayAdsManager->LoadAds();
        _AppLovinAdsManager->LoadAds();
        // With no ad from either network the reward is granted at once, and an in-house ad is
        // tried.
        ClaimReward();
        InHouseAds();
    }
    // Most of the game grants its reward as it asks, with no callback, so the request is what is counted.
    AdAnalytics("ad_reward");
}

void AddsCalling::ClaimReward() {
    // The slot is emptied before the call, so a reward is paid once and a callback that asks for
    // another rewarded ad can store its own without losing it.
    std::function<void()> reward = std::exchange(Reward(), nullptr);
    if (reward) reward();
}

void AddsCalling::InHouseAds() {
    // A slot with nothing to show leaves the banners where they are.
    if (InhouseDisabled() || !IH_AdsManager::ShowInHouseAd(InHouseSlot::InHouseAd)) return;
    HideBanner();
    AdAnalytics("Inhouse_Ad_Shown");
    // The request that led here had blocked app-open ads. While the in-house ad is up,
    // CanShowAppOpenAd refuses them by itself, so the flag can be given back now.
    CanShowAppOpen = true;
}

void AddsCalling::AdAnalytics(std::string_view AdType) { AdsManager::Analytics(AdType); }

void AddsCalling::TimerAdPause() {
    TolvTimer& timer = *TolvTimer::Instance;
    timer.IsAdPlaying = true;
    timer.ResetTimer();
}

void AddsCalling::StopTheTime() {
    // A scale of 0.5 is saved as 0.5 and given back by ResumeTheTime. Each stop needs its resume
    // before the next one, since a second stop would save the 0 of the first.
    CurrentTime = Time::Scale() == 1 ? 1 : Time::Scale();
    Time::SetScale(0);
}

void AddsCalling::ResumeTheTime() {
    // A scale of 1 means that something else has already set time running, and it is left so.
    if (Time::Scale() != 1) Time::SetScale(CurrentTime);
}

}  // namespace tiptoe
