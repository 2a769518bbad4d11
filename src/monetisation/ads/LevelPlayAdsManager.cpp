/*
 * Runs the second network from start-up to banner fail-over on top of a LocalAdNetwork that it
 * owns. StartUp registers the listener, waits for the configuration and starts the network; the
 * network's answer then sets off the first LoadAds. Closing a full-screen ad, or failing to show
 * one, leads back to LoadAds, which keeps the cycle going. Answers arrive only through OnUpdate,
 * so they stop when it is not called. Banner answers also steer the in-house ads, the hide button
 * and the other network.
 */
#include "monetisation/ads/LevelPlayAdsManager.h"

#include "monetisation/ads/AddIds.h"
#include "monetisation/ads/Adds.h"
#include "monetisation/ads/AddsCalling.h"
#include "monetisation/ads/AdsProvider.h"
#include "monetisation/ads/AnalyticsDoor.h"
#include "monetisation/ads/AppLovinAdsManager.h"
#include "monetisation/ads/AppstoreHandler.h"
#include "monetisation/ads/TolvTimer.h"
#include "monetisation/placement/HideBannerHandler.h"
#include "monetisation/promotion/IH_AdsManager.h"

namespace tiptoe {
namespace {

// The network's own placements; the app key picks the account.
const std::string kInterstitial = "DefaultInterstitial", kRewarded = "DefaultRewardedVideo", kBanner = "DefaultBanner";
constexpr float kReloadStep = .5f, kBannerAgainWait = .4f;
constexpr float kPhoneBannerWidth = 320, kTabletBannerWidth = 728;

}  // namespace

void LevelPlayAdsManager::Describe(Type<LevelPlayAdsManager>& type) {
    using T = LevelPlayAdsManager;
    type.Field("IsBannerAdClicked", &T::IsBannerAdClicked)
        .Field("isLevelPlayBannerLoaded", &T::isLevelPlayBannerLoaded);
    type.Operation("LoadAds", &T::LoadAds)
        .Operation("ShowBanner", &T::ShowBanner)
        .Operation("HideBanner", &T::HideBanner);
    type.Operation("Validate_IronSource", &T::Validate_IronSource)
        .Operation("InvokeBannerAgain", &T::InvokeBannerAgain);
}

void LevelPlayAdsManager::OnCreate() {
    // The first component created keeps Instance; a later one still gets a network of its own but
    // does not replace it.
    if (!Instance) Instance = *this;
    network = std::make_unique<LocalAdNetwork>(AdsSettings::Get().levelPlay);
}

// Paired with OnDisable, so a disabled component hears no pause events and a re-enabled one is
// subscribed once.
void LevelPlayAdsManager::OnEnable() {
    AddsCalling::onGamePaused().Add(this, &LevelPlayAdsManager::OnAplicationPaused);
}

void LevelPlayAdsManager::OnDisable() {
    AddsCalling::onGamePaused().Remove(this, &LevelPlayAdsManager::OnAplicationPaused);
}

void LevelPlayAdsManager::OnStart() { startUp.Restart(*this, StartUp()); }

// Pumps the network's queue: without this call neither start-up nor any load would ever be
// answered.
void LevelPlayAdsManager::OnUpdate() { network->Update(); }

Sequence LevelPlayAdsManager::StartUp() {
    // The listener has to be in place before Initialise, whose answer is what calls LoadAds.
    Register();
    if (AddIds::Get().JsonLink.empty()) {
        // With no link there is nothing to wait for, so a fixed two seconds replace the check made
        // every frame.
        co_await RealSeconds(kStartWithoutLink);
    } else {
        while (!AdsProvider::Is_JsonLoaded()) co_await NextFrame();
    }
    Validate_IronSource();
    network->SetMetaData("Pangle_COPPA", "0");
    network->SetMetaData("InMobi_AgeRestricted", "false");
    AnalyticsDoor::SubscribeImpressions("ironSource");
    // The key is read only now, after the wait, so a key changed by the configuration is the one
    // used.
    network->Initialise(AddIds::Get().LevelPlayAppkey);
}

// The callbacks capture this without a guard. That holds because the manager owns the network, and
// the network owns both the listener and the queue of answers that call it.
void LevelPlayAdsManager::Register() {
    LocalAdNetwork::Listener& on = network->listener;
    on.initialised = [this] { LoadAds(); };
    // A loaded full-screen ad needs no action here, since IsInterstitialLoaded and
    // IsRewardedLoaded ask the network each time.
    on.loaded = [this](AdFormat format, const std::string&) {
        if (format == AdFormat::Banner) BannerLoaded();
    };
    // A full-screen failure is only logged. The unit is tried again at the next LoadAds, not at
    // once, so a network without fill is not asked in a tight loop.
    on.loadFailed = [this](AdFormat format, const std::string&, const std::string& error) {
        Log::Info("{} {} did not load: {}", network->Name(), NameOf(format), error);
        if (format == AdFormat::Banner) BannerFailed(error);
    };
    on.displayed = [](AdFormat, const std::string&) {};
    // The network may already have used up the ad that failed to show, so a new one is requested;
    // Loading also clears IsAdPlaying.
    on.displayFailed = [this](AdFormat, const std::string&, const std::string&) { LoadAds(); };
    on.hidden = [this](AdFormat, const std::string&) {
        LoadAds();
        RepairTheLevelPlayBanner();
    };
    // The reward is claimed here and not in hidden, so closing a rewarded ad without earning it
    // claims nothing.
    on.rewarded = [](const std::string&) {
        if (AddsCalling* controller = AddsCalling::Instance.Get()) controller->ClaimReward();
    };
    on.clicked = [this](AdFormat format, const std::string&) {
        if (format != AdFormat::Banner) return;
        if (AddsCalling* controller = AddsCalling::Instance.Get()) controller->RestrictAppOpenOnClickedEvents();
        // Stays set until BannerScreenDismissed clears it, which the local network reports a frame
        // after the click.
        IsBannerAdClicked = true;
    };
    on.screenDismissed = [this](AdFormat format, const std::string&) {
        if (format == AdFormat::Banner) BannerScreenDismissed();
    };
    on.revenuePaid = [this](AdFormat format, const std::string& unit, double revenue) {
        Revenue(format, unit, revenue);
    };
}

void LevelPlayAdsManager::Revenue(AdFormat format, const std::string& unit, double revenue) {
    AnalyticsDoor::LogEvent("ad_impression", {{"ad_platform", "ironSource"},
                                              {"ad_source", network->Name()},
                                              {"ad_unit_name", unit},
                                              {"ad_format", std::string(NameOf(format))},
                                              {"currency", "USD"},
                                              {"value", revenue}});
}

bool LevelPlayAdsManager::IsInterstitialLoaded() { return network->IsReady(AdFormat::Interstitial, kInterstitial); }

void LevelPlayAdsManager::ShowInterstitial() {
    // Without this check the network would answer displayFailed, which starts LoadAds; with it, a
    // call with no ad ready has no effect.
    if (IsInterstitialLoaded()) network->Show(AdFormat::Interstitial, kInterstitial);
}

bool LevelPlayAdsManager::IsRewardedLoaded() { return network->IsReady(AdFormat::Rewarded, kRewarded); }

void LevelPlayAdsManager::ShowRewarded() {
    if (IsRewardedLoaded()) network->Show(AdFormat::Rewarded, kRewarded);
}

void LevelPlayAdsManager::LoadAds() { LoadingCoroutine.Restart(*this, Loading()); }

// Takes one second in two halves: loads are requested after .5 s and app-open ads are allowed
// again after another .5 s, whether or not the loads have been answered by then.
Sequence LevelPlayAdsManager::Loading() {
    ClearMemory();
    if (TolvTimer* timer = TolvTimer::Instance.Get()) timer->IsAdPlaying = false;
    co_await Seconds(kReloadStep);
    // A unit still loading is not ready and so gets another Load call, which the network ignores.
    if (!IsInterstitialLoaded()) network->Load(AdFormat::Interstitial, kInterstitial);
    if (!IsRewardedLoaded()) network->Load(AdFormat::Rewarded, kRewarded);
    co_await Seconds(kReloadStep);
    if (AddsCalling* controller = AddsCalling::Instance.Get()) controller->CanShowAppOpen = true;
}

void LevelPlayAdsManager::ShowBanner() {
    if (AppstoreHandler* store = AppstoreHandler::Instance()) store->ResetTheScreen();
    // Comes before the banner type is checked, so the controller's HideBanner runs even when the
    // type is None and no new banner follows.
    if (AddsCalling* controller = AddsCalling::Instance.Get()) controller->HideBanner();
    Adds* adds = Adds::Instance.Get();
    if (!adds || adds->Banner == Adds::BannerType::None) return;
    // A banner already held for this unit is destroyed and loaded afresh. CreateBanner leaves the
    // new one invisible, so SetBannerVisible must come after it; the panel appears once the ad has
    // loaded.
    network->CreateBanner(AdFormat::Banner, kBanner, BannerPlace::TopCentre,
                          Adds::isIpad() ? kTabletBannerWidth : kPhoneBannerWidth);
    network->SetBannerVisible(kBanner, true);
}

void LevelPlayAdsManager::HideBanner() {
    network->DestroyBanner(kBanner);
    if (HideBannerHandler* handler = HideBannerHandler::Instance(); handler && HideBannerHandler::TutorialDone())
        handler->HideWithFailed(false);
}

// True once the banner has loaded. ShowBanner marks it visible right after creating it, so loading
// is the last step before it can be seen.
bool LevelPlayAdsManager::IsBannerShowing() const { return network->IsBannerLoaded(kBanner); }

// The network's banner takes over from the in-house ads, which are hidden first. The hide button
// waits until the tutorial is done.
void LevelPlayAdsManager::BannerLoaded() {
    isLevelPlayBannerLoaded = true;
    IH_AdsManager::HideInHouseAd(InHouseSlot::TopBanner);
    IH_AdsManager::HideInHouseAd(InHouseSlot::SmartBanner);
    if (HideBannerHandler* handler = HideBannerHandler::Instance(); handler && HideBannerHandler::TutorialDone()) {
        handler->ShowBannerHideBtn(1, kPhoneBannerWidth, Adds::isIpad() ? 90.f : 50.f, true, {}, false);
    }
}

// The network has already dropped the failed banner when this runs. With ShowFailOverBanner off,
// nothing but the flag changes. Otherwise TakeBannerFailOver decides whether the other network is
// asked, and the hide handler is told of the failure either way.
void LevelPlayAdsManager::BannerFailed(const std::string&) {
    isLevelPlayBannerLoaded = false;
    AddsCalling* controller = AddsCalling::Instance.Get();
    if (!controller || !controller->ShowFailOverBanner) return;
    if (controller->TakeBannerFailOver()) {
        if (AppLovinAdsManager* max = AppLovinAdsManager::Instance.Get()) max->ShowBanner();
    }
    if (HideBannerHandler* handler = HideBannerHandler::Instance(); handler && HideBannerHandler::TutorialDone())
        handler->HideWithFailed(true);
}

void LevelPlayAdsManager::BannerScreenDismissed() {
    if (HideBannerHandler* handler = HideBannerHandler::Instance(); handler && HideBannerHandler::TutorialDone())
        handler->HideWithFailed(true);
    RepairTheLevelPlayBanner();
    IsBannerAdClicked = false;
}

void LevelPlayAdsManager::OnAplicationPaused(bool isPaused) {
    Log::Info("{} {}", network->Name(), isPaused ? "paused" : "resumed");
    network->SetPaused(isPaused);
}

// Writes a log line and changes nothing; StartUp goes on whatever the outcome.
void LevelPlayAdsManager::Validate_IronSource() {
    Log::Info("{}: {}", network->Name(), network->Name().empty() ? "no network to check" : "integration checked");
}

void LevelPlayAdsManager::InvokeBannerAgain(bool CallBanner) { bannerAgain.Restart(*this, BannerAgain(CallBanner)); }

// The screen is reset after .4 s whatever CallBanner says; the flag only decides whether the
// controller is then asked for a banner. Waiting for the end of the frame keeps the reset and the
// new banner apart.
Sequence LevelPlayAdsManager::BannerAgain(bool CallBanner) {
    co_await Seconds(kBannerAgainWait);
    if (AppstoreHandler* store = AppstoreHandler::Instance()) store->ResetTheScreen();
    co_await EndOfFrame();
    if (!CallBanner) co_return;
    if (AddsCalling* controller = AddsCalling::Instance.Get()) controller->ShowBanner();
}

void LevelPlayAdsManager::RepairTheLevelPlayBanner() {
    if (AppstoreHandler* store = AppstoreHandler::Instance()) store->ResetBannerAndOrientation();
}

}  // namespace tiptoe
