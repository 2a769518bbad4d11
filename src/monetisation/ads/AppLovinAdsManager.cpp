/*
 * Drives the first ad network: starts it, loads and shows its full-screen ads, banners and MREC,
 * and answers its callbacks. OnCreate builds the network, OnStart starts it after a delay, and
 * OnInitialised registers the callbacks and asks for the first ads. From then on each closed or
 * failed display leads back to LoadAds, which readies the next ads. Identifiers are read from
 * AddIds at each use, because the remote configuration may replace them at any time. Banner
 * failures are handed over to the second network, with AddsCalling deciding whether that may
 * happen.
 */
#include "monetisation/ads/AppLovinAdsManager.h"

#include "engine/math/Random.h"
#include "monetisation/ads/AddIds.h"
#include "monetisation/ads/Adds.h"
#include "monetisation/ads/AddsCalling.h"
#include "monetisation/ads/AnalyticsDoor.h"
#include "monetisation/ads/AppstoreHandler.h"
#include "monetisation/ads/LevelPlayAdsManager.h"
#include "monetisation/ads/TolvTimer.h"
#include "monetisation/placement/HideBannerHandler.h"
#include "monetisation/promotion/IH_AdsManager.h"

namespace tiptoe {
namespace {

// In seconds: how often a reload looks whether the start-up is over, and how long it then waits
// before asking for ads.
constexpr float kReloadPoll = .2f, kReloadWait = 1;

void TouchStorePage() { AppstoreHandler::Instance(); }

}  // namespace

void AppLovinAdsManager::Describe(Type<AppLovinAdsManager>& type) {
    using T = AppLovinAdsManager;
    type.Field("ShowDebug", &T::ShowDebug).Field("IsNativeBannerLoaded", &T::IsNativeBannerLoaded);
    type.Field("IsNativeBannerShowing", &T::IsNativeBannerShowing).Field("hybridValue", &T::hybridValue);
    type.Field("FirstBanner", &T::FirstBanner).Field("SecondBanner", &T::SecondBanner);
    type.Operation("LoadAds", &T::LoadAds).Operation("ShowBanner", [](T& self) { self.ShowBanner(); });
    type.Operation("HideBanner", [](T& self) { self.HideBanner(); });
    type.Operation("ShowNativeBanner", &T::ShowNativeBanner).Operation("HideNativeBanner", &T::HideNativeBanner);
    type.Operation("OpenDebugger", &T::OpenDebugger);
}

void AppLovinAdsManager::OnCreate() {
    // The first instance stays the shared one; a later one still gets a network of its own.
    if (!Instance) Instance = *this;
    // Made here and not in OnStart, because OnUpdate and the queries use the pointer without a
    // check.
    network = std::make_unique<LocalAdNetwork>(AdsSettings::Get().max);
}

void AppLovinAdsManager::OnStart() { InitializationCoroutine.Restart(*this, Initialization()); }

void AppLovinAdsManager::OnUpdate() { network->Update(); }

void AppLovinAdsManager::Logger(std::string_view text) {
    if (ShowDebug) Log::Info("{}", text);
}

// The ready callback is set before Initialise is called, so the network cannot report ready with
// nobody listening. Without a key the sequence ends early and `callbacksRegistered` stays false,
// which is how Loading knows that there is nothing to load from.
Sequence AppLovinAdsManager::Initialization() {
    co_await RealSeconds(kStartDelay);
    network->listener.initialised = [this] { OnInitialised(); };
    const std::optional<SdkKeyScriptable> key = SdkKeyManager::GetSdkObject();
    if (!key) {
        Log::Warning("The first ad network has no key: it stays off");
        co_return;
    }
    network->Initialise(key->ApplovinSdkKey);
    Logger("Initializing");
}

void AppLovinAdsManager::OnInitialised() {
    // However often the network says it is ready, its callbacks are registered and its first ads asked for once.
    if (callbacksRegistered) return;
    callbacksRegistered = true;
    AnalyticsDoor::SubscribeImpressions("AppLovin");
    LocalAdNetwork::Listener& on = network->listener;
    on.loaded = [this](AdFormat format, const std::string& unit) {
        if (format == AdFormat::Interstitial) Logger("Loaded Inter");
        if (format == AdFormat::Rewarded) Logger("Loaded Rewarded");
        if (format == AdFormat::Banner) BannerLoaded(unit);
        if (format == AdFormat::Mrec) MrecLoaded();
    };
    // A failed banner or MREC has a fallback of its own. A failed interstitial or rewarded ad is
    // only logged; the next LoadAds asks for it again.
    on.loadFailed = [this](AdFormat format, const std::string& unit, const std::string& error) {
        if (format == AdFormat::Banner) return BannerFailed(unit, error);
        if (format == AdFormat::Mrec) return MrecFailed(error);
        Log::Info("{} {} did not load: {}", network->Name(), NameOf(format), error);
    };
    on.displayed = [](AdFormat, const std::string&) { TouchStorePage(); };
    // A display that fails must also go through LoadAds, not just one that is closed: that is
    // where the timer's IsAdPlaying is cleared and app-open ads are allowed again.
    on.displayFailed = [this](AdFormat, const std::string&, const std::string&) { LoadAds(); };
    on.hidden = [this](AdFormat, const std::string&) { LoadAds(); };
    on.rewarded = [](const std::string&) {
        if (AddsCalling* controller = AddsCalling::Instance.Get()) controller->ClaimReward();
    };
    on.clicked = [](AdFormat, const std::string&) {
        if (AddsCalling* controller = AddsCalling::Instance.Get()) controller->RestrictAppOpenOnClickedEvents();
        TouchStorePage();
    };
    on.revenuePaid = [this](AdFormat format, const std::string& unit, double revenue) {
        Revenue(format, unit, revenue);
    };
    // Asked for directly rather than through LoadAds, as there is no start-up left to wait for and
    // no ad has just been closed.
    LoadInterstitial();
    LoadRewardedAd();
}

// `revenue` stays a double in the parameter's variant, so it goes out as a number while the rest
// goes out as text.
void AppLovinAdsManager::Revenue(AdFormat format, const std::string& unit, double revenue) {
    AnalyticsDoor::LogEvent("ad_impression", {{"ad_platform", "AppLovin"},
                                              {"ad_source", network->Name()},
                                              {"ad_unit_name", unit},
                                              {"ad_format", std::string(NameOf(format))},
                                              {"value", revenue},
                                              {"currency", "USD"}});
}

// Asks about the identifier in use now. Once the remote configuration has replaced it, the
// question is about the new unit, so LoadInterstitial requests that one even if an ad came under
// the old one.
bool AppLovinAdsManager::IsInterstitialLoaded() {
    return network->IsReady(AdFormat::Interstitial, AddIds::Get().AppLovinInterstitialId);
}

void AppLovinAdsManager::ShowInterstitial() {
    if (IsInterstitialLoaded()) network->Show(AdFormat::Interstitial, AddIds::Get().AppLovinInterstitialId);
}

bool AppLovinAdsManager::IsRewardedLoaded() { return network->IsReady(AdFormat::Rewarded, AddIds::Get().AppLovinRVId); }

void AppLovinAdsManager::ShowRewarded() {
    if (IsRewardedLoaded()) network->Show(AdFormat::Rewarded, AddIds::Get().AppLovinRVId);
}

// Does nothing while an ad is ready, so repeated reloads do not ask for a second one.
// LoadRewardedAd keeps the same rule.
void AppLovinAdsManager::LoadInterstitial() {
    if (!IsInterstitialLoaded()) network->Load(AdFormat::Interstitial, AddIds::Get().AppLovinInterstitialId);
}

void AppLovinAdsManager::LoadRewardedAd() {
    if (!IsRewardedLoaded()) network->Load(AdFormat::Rewarded, AddIds::Get().AppLovinRVId);
}

// Restarts one shared sequence, so that a closed ad and a changed configuration close together do
// not each run a reload of their own.
void AppLovinAdsManager::LoadAds() { LoadingCoroutine.Restart(*this, Loading()); }

Sequence AppLovinAdsManager::Loading() {
    ClearMemory();
    // A reload while the start-up is under way waits for it, rather than starting it a second time.
    while (!callbacksRegistered && (InitializationCoroutine.IsRunning() || network->IsStarting())) {
        co_await Seconds(kReloadPoll);
    }
    // Still false here means that the start-up has ended without success, for instance for want of
    // a key, so waiting longer would not help.
    if (!callbacksRegistered) {
        Log::Info("MaxSdk Not Initialized !");
        co_return;
    }
    // The timer is released before the pause, but app-open ads only after it, so that none comes
    // up in the second after a full-screen ad has closed.
    if (TolvTimer* timer = TolvTimer::Instance.Get()) timer->IsAdPlaying = false;
    co_await Seconds(kReloadWait);
    LoadInterstitial();
    LoadRewardedAd();
    if (AddsCalling* controller = AddsCalling::Instance.Get()) controller->CanShowAppOpen = true;
}

float AppLovinAdsManager::BannerWidth() const { return Adds::isIpad() ? kTabletBannerWidth : kPhoneBannerWidth; }

void AppLovinAdsManager::CreateBanner(const std::string& unit, BannerPlace place) {
    network->CreateBanner(AdFormat::Banner, unit, place, BannerWidth());
    network->SetBannerVisible(unit, true);
}

// The controller first takes down what is up, so type None amounts to hiding. TopBanner and a
// single smart banner end in the same banner at the top centre; the dual type places one left and
// one right.
void AppLovinAdsManager::ShowBanner() {
    AddsCalling* controller = AddsCalling::Instance.Get();
    if (controller) controller->HideBanner();
    Adds* adds = Adds::Instance.Get();
    if (!adds) return;
    switch (adds->Banner) {
        case Adds::BannerType::TopBanner: return CreateBanner(AddIds::Get().AppLovinBannerId, BannerPlace::TopCentre);
        case Adds::BannerType::None: return;
        case Adds::BannerType::SmartBanner: break;
    }
    switch (adds->smartType) {
        case Adds::SmartType::Single: return CreateSmartSingleBanner();
        case Adds::SmartType::Dual: return CreateDualBanner();
        case Adds::SmartType::Hybrid: break;
    }
    // Hybrid draws once: a 1 makes the type Dual, anything else Single. The draw is written back
    // to `smartType`, so later calls keep the same layout and do not draw again. The banner itself
    // is asked for through the controller, and by then the type is no longer Hybrid, so a call
    // that comes back here creates it instead of drawing once more.
    hybridValue = Random::Range(0, 2);
    adds->smartType = hybridValue == 1 ? Adds::SmartType::Dual : Adds::SmartType::Single;
    if (controller) controller->ShowBanner();
    AnalyticsDoor::LogScreen(hybridValue == 1 ? "BannerType 2" : "BannerType 1");
}

void AppLovinAdsManager::CreateSmartSingleBanner() {
    CreateBanner(AddIds::Get().AppLovinBannerId, BannerPlace::TopCentre);
}

void AppLovinAdsManager::CreateDualBanner() {
    CreateLeftBanner();
    CreateRightBanner();
}

// A banner asked for anew counts as loaded until it fails, whatever the one before it did: a pair that failed whole
// must not fall over at its next request as soon as its first banner fails.
void AppLovinAdsManager::CreateLeftBanner() {
    FirstBanner = true;
    CreateBanner(AddIds::Get().AppLovinBannerId, BannerPlace::TopLeft);
}

void AppLovinAdsManager::CreateRightBanner() {
    SecondBanner = true;
    CreateBanner(AddIds::Get().AppLovinBanner2Id, BannerPlace::TopRight);
}

void AppLovinAdsManager::HideBanner() {
    // Every banner up, also one placed under an identifier that the remote configuration has replaced since.
    std::vector<std::string> units = network->BannerUnits(AdFormat::Banner);
    // The two identifiers in use are added even when the network has no banner under them, so that
    // the hide button's handler below is told about them too. The list is a copy, so destroying
    // banners does not disturb the loop.
    for (const std::string* unit : {&AddIds::Get().AppLovinBannerId, &AddIds::Get().AppLovinBanner2Id}) {
        if (std::ranges::find(units, *unit) == units.end()) units.push_back(*unit);
    }
    for (const std::string& unit : units) HideBanner(unit);
    if (HideBannerHandler* handler = HideBannerHandler::Instance(); handler && HideBannerHandler::TutorialDone()) {
        for (const std::string& unit : units) handler->HideWithFailed(unit, false);
    }
}

void AppLovinAdsManager::HideBanner(const std::string& Id) { network->DestroyBanner(Id); }

// One loaded banner of a pair is enough. Only the identifiers in use now are asked about.
bool AppLovinAdsManager::IsBannerShowing() const {
    return network->IsBannerLoaded(AddIds::Get().AppLovinBannerId) ||
           network->IsBannerLoaded(AddIds::Get().AppLovinBanner2Id);
}

void AppLovinAdsManager::BannerLoaded(const std::string& unit) {
    Logger("Loaded Banner");
    // A network banner takes the place of the in-house ones, so both banner slots are cleared,
    // whichever was in use.
    IH_AdsManager::HideInHouseAd(InHouseSlot::TopBanner);
    IH_AdsManager::HideInHouseAd(InHouseSlot::SmartBanner);
    if (unit == AddIds::Get().AppLovinBannerId) FirstBanner = true;
    if (unit == AddIds::Get().AppLovinBanner2Id) SecondBanner = true;
    if (LevelPlayAdsManager* levelPlay = LevelPlayAdsManager::Instance.Get())
        levelPlay->isLevelPlayBannerLoaded = false;
    if (HideBannerHandler* handler = HideBannerHandler::Instance(); handler && HideBannerHandler::TutorialDone()) {
        const Adds* adds = Adds::Instance.Get();
        // Tells the handler whether the banner is one of a pair; that holds only for a smart
        // banner of the dual type, since `smartType` means nothing under the other banner types.
        const bool two =
            adds && adds->Banner == Adds::BannerType::SmartBanner && adds->smartType == Adds::SmartType::Dual;
        handler->ShowBannerHideBtn(1, BannerWidth(), Adds::isIpad() ? 90.f : 50.f, false, unit, two);
    }
}

// A lone banner falls over to the second network at its first failure, a pair only when both have
// failed. If the left one fails, FirstBanner is false but SecondBanner still true, and nothing
// happens; if the right one fails as well, both are false and the fail-over is asked for. A banner
// that loads in between sets its flag again.
void AppLovinAdsManager::BannerFailed(const std::string& unit, const std::string& error) {
    Log::Info("{} banner did not load: {}", network->Name(), error);
    AddsCalling* controller = AddsCalling::Instance.Get();
    Adds* adds = Adds::Instance.Get();
    if (!controller || !adds || !controller->ShowFailOverBanner) return;
    const bool pair = adds->Banner == Adds::BannerType::SmartBanner && adds->smartType == Adds::SmartType::Dual;
    if (pair) {
        if (unit == AddIds::Get().AppLovinBannerId) FirstBanner = false;
        if (unit == AddIds::Get().AppLovinBanner2Id) SecondBanner = false;
    }
    // TakeBannerFailOver stands last so that it is called only when the failure is complete; the
    // first failure of a pair must not take the fail-over.
    if ((!pair || (!FirstBanner && !SecondBanner)) && controller->TakeBannerFailOver()) {
        // What is left of the pair goes before the other network shows its banner.
        if (pair) HideBanner();
        if (LevelPlayAdsManager* levelPlay = LevelPlayAdsManager::Instance.Get()) levelPlay->ShowBanner();
    }
    // Until the tutorial is done no button sits on a banner but the tutorial's own, which stays.
    if (HideBannerHandler* handler = HideBannerHandler::Instance(); handler && HideBannerHandler::TutorialDone())
        handler->HideWithFailed(unit, true);
}

void AppLovinAdsManager::ShowNativeBanner() {
    if (AddsCalling* controller = AddsCalling::Instance.Get()) controller->HideNativeBanner();
    const std::string& unit = AddIds::Get().AppLovinNativeBannerId;
    // Created only when none is loaded and none is on its way, so calling this again while the
    // first is still loading does not create a second.
    if (!IsNativeBannerLoaded && !network->HasBanner(unit)) {
        network->CreateBanner(AdFormat::Mrec, unit, Adds::isIpad() ? BannerPlace::Centre : BannerPlace::BottomLeft,
                              kMrecWidth);
    }
    network->SetBannerVisible(unit, true);
    // Before the ad has loaded this is false although the banner was made visible; MrecLoaded sets
    // it when the ad arrives.
    IsNativeBannerShowing = IsNativeBannerLoaded;
}

// The banner is only made invisible, not destroyed, so a loaded one can be shown again without a
// new load.
void AppLovinAdsManager::HideNativeBanner() {
    IsNativeBannerShowing = false;
    network->SetBannerVisible(AddIds::Get().AppLovinNativeBannerId, false);
}

void AppLovinAdsManager::MrecLoaded() {
    Logger("Loaded MREC");
    IsNativeBannerLoaded = IsNativeBannerShowing = true;
    IH_AdsManager::HideInHouseAd(InHouseSlot::Native);
    AddsCalling* controller = AddsCalling::Instance.Get();
    // The ad may arrive after the game has left the place for it. This check must follow the flags
    // above, because hiding sets IsNativeBannerShowing back to false; IsNativeBannerLoaded stays
    // true for the next ShowNativeBanner.
    if (controller && !controller->CanShowNativeAd) HideNativeBanner();
}

void AppLovinAdsManager::MrecFailed(const std::string& error) {
    Log::Info("{} MREC did not load: {}", network->Name(), error);
    // Clearing the loaded flag lets ShowNativeBanner create the banner again, provided the network
    // no longer holds one for this unit.
    IsNativeBannerLoaded = IsNativeBannerShowing = false;
    AddsCalling* controller = AddsCalling::Instance.Get();
    // The in-house ad steps in only where a native ad may be seen at this moment, so a late
    // failure does not put one over another screen.
    if (controller && controller->ShowFailOverNativeBanner && controller->CanShowNativeAd)
        controller->ShowNativeInhouseAd();
}

void AppLovinAdsManager::OpenDebugger() {
    Log::Info("{}: {}; interstitial {}, rewarded {}", network->Name(),
              network->IsInitialised() ? "started" : "not started", IsInterstitialLoaded() ? "ready" : "not ready",
              IsRewardedLoaded() ? "ready" : "not ready");
}

}  // namespace tiptoe
