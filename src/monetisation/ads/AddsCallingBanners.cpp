// The ad controller's banners, native ads, app-open ads and links.

#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Scenes.h"
#include "monetisation/ads/AdScreen.h"
#include "monetisation/ads/Adds.h"
#include "monetisation/ads/AddsCalling.h"
#include "monetisation/ads/AdsSettings.h"
#include "monetisation/ads/AppLovinAdsManager.h"
#include "monetisation/ads/LevelPlayAdsManager.h"
#include "monetisation/placement/HideBannerHandler.h"
#include "monetisation/promotion/IH_AdsManager.h"
#include "monetisation/promotion/PopupView.h"

namespace tiptoe {
namespace {

// Seconds of real time, so these waits also end while the game stands at time scale 0.
constexpr float kAppOpenDelay = .25f, kInHouseDelay = .1f, kSetTimeHold = .5f;

// With no first scene known the answer is false, even if the active name is empty as well.
bool InLaunchScene() { return !Scenes::First().empty() && Scenes::ActiveName() == Scenes::First(); }

bool BannersAllowed(const AddsCalling& controller) {
    // AdsDisabled is false when there is no Adds object, hence the separate check, on which
    // MaxShowsBanners relies in the callers. Banner starts as None, so no network banner shows
    // until a type is set.
    return !AddsCalling::AdsDisabled() && !controller.isBannerHiddenFromAd && Adds::Instance &&
           Adds::Instance->Banner != Adds::BannerType::None;
}

bool MaxShowsBanners() { return Adds::Instance->BannerPrefKey == Adds::AdPrefKey::Max; }

}  // namespace

// The exchange returns the old flag: the first failure after a request gets true, later ones
// false. This stops two failing networks from handing the banner back and forth; each new banner
// request clears the flag.
bool AddsCalling::TakeBannerFailOver() { return !std::exchange(bannerFellOver, true); }

void AddsCalling::ShowBanner() {
    if (!BannersAllowed(*this)) return;
    bannerFellOver = false;
    // Banners follow BannerPrefKey, not the PrefKey of interstitials, so the two kinds can come
    // from different networks.
    if (MaxShowsBanners()) return _AppLovinAdsManager->ShowBanner();
    _LevelPlayAdsManager->ShowBanner();
}

void AddsCalling::ShowBannerLeft() {
    if (!BannersAllowed(*this)) return;
    bannerFellOver = false;
    if (MaxShowsBanners()) return _AppLovinAdsManager->CreateLeftBanner();
    // LevelPlay has no left or right variant here and shows its usual banner; the same holds in
    // ShowBannerRight.
    _LevelPlayAdsManager->ShowBanner();
}

void AddsCalling::ShowBannerRight() {
    if (!BannersAllowed(*this)) return;
    bannerFellOver = false;
    if (MaxShowsBanners()) return _AppLovinAdsManager->CreateRightBanner();
    _LevelPlayAdsManager->ShowBanner();
}

void AddsCalling::HideBanner() {
    // The managers are checked because Adds can switch ads off, and so call HideAllAds, before
    // OnStart has taken them.
    if (_AppLovinAdsManager) _AppLovinAdsManager->HideBanner();
    if (_LevelPlayAdsManager) _LevelPlayAdsManager->HideBanner();
    IH_AdsManager::HideInHouseAd(InHouseSlot::TopBanner);
    IH_AdsManager::HideInHouseAd(InHouseSlot::SmartBanner);
}

void AddsCalling::HideBannerWithID(bool IsLevelPlay, const std::string& id) {
    // The id picks a banner of AppLovin; for LevelPlay it is ignored.
    if (IsLevelPlay) return _LevelPlayAdsManager->HideBanner();
    _AppLovinAdsManager->HideBanner(id);
}

void AddsCalling::ShowInHouseBanner() { inHouseBannerRun.Restart(*this, InHouseBannerLater()); }

Sequence AddsCalling::InHouseBannerLater() {
    co_await RealSeconds(kInHouseDelay);
    // Clears network and in-house banners first, so that two do not stand together. The type is
    // read after the wait, and with None the banners are hidden and nothing replaces them.
    HideBanner();
    const Adds::BannerType banner = Adds::Instance->Banner;
    if (banner == Adds::BannerType::TopBanner) IH_AdsManager::ShowInHouseAd(InHouseSlot::TopBanner);
    if (banner == Adds::BannerType::SmartBanner) IH_AdsManager::ShowInHouseAd(InHouseSlot::SmartBanner);
}

void AddsCalling::ShowBannerToturial() {
    if (HideBannerHandler* handler = HideBannerHandler::Instance()) handler->ShowTutorial();
}

void AddsCalling::HideAllAds() {
    HideBanner();
    HideNativeBanner();
    IH_AdsManager::HideInhouseAds();
}

void AddsCalling::ShowNativeAd() {
    if (!AdsDisabled() && CanShowNativeAd) nativeRun.Restart(*this, NativeLater());
}

// Skips the remote switch and CanShowNativeAd, unlike ShowNativeAd. Both use the same sequence
// slot.
void AddsCalling::ShowNativeInhouseAd() { nativeRun.Restart(*this, NativeLater()); }

Sequence AddsCalling::NativeLater() {
    co_await RealSeconds(kInHouseDelay);
    IH_AdsManager::ShowInHouseAd(InHouseSlot::Native);
}

void AddsCalling::HideNativeBanner() {
    if (_AppLovinAdsManager) _AppLovinAdsManager->HideNativeBanner();
    IH_AdsManager::HideInHouseAd(InHouseSlot::Native);
}

void AddsCalling::OnApplicationPause(bool isPaused) {
    // Only a resume schedules an app-open ad, while listeners hear of both changes.
    if (!isPaused) ShowGamePausedAppOpen();
    onGamePaused().Raise(isPaused);
}

void AddsCalling::ShowGamePausedAppOpen() { AppOpenCoroutine.Restart(*this, AppOpenLater()); }

Sequence AddsCalling::AppOpenLater() {
    co_await RealSeconds(kAppOpenDelay);
    // The conditions are tested after the quarter second, so a restriction set during the wait
    // still prevents the ad.
    ShowAppOpenAd();
}

bool AddsCalling::CanShowAppOpenAd() {
    // Show_Ads stays 0 until a paced interstitial has got past the miss budget, so a new player
    // sees no app-open ad before then.
    if (!CanShowAppOpen || InLaunchScene() || Prefs::GetInt("Show_Ads") == 0) return false;
    return !IH_AdsManager::IsShowing(InHouseSlot::InHouseAd) && !IH_AdsManager::IsShowing(InHouseSlot::Big);
}

void AddsCalling::ShowAppOpenAd() {
    if (AdsDisabled() || !CanShowAppOpenAd()) return;
    // Has to follow the check above, because it clears the very flag that the check reads. It also
    // takes down a Big in-house ad before another ad comes up.
    RestrictAppOpen();
    TimerAdPause();
    SetTime();
    AssignAdNetwork();
    if (FirstAdNetwork->IsInterstitialLoaded()) return FirstAdNetwork->ShowInterstitial();
    if (SecondAdNetwork->IsInterstitialLoaded()) return SecondAdNetwork->ShowInterstitial();
    _AppLovinAdsManager->LoadAds();
    _LevelPlayAdsManager->LoadAds();
    // Neither network had an ad: both start loading, and the Big in-house slot is used, or the
    // rating dialog if in-house ads are switched off.
    if (!InhouseDisabled()) {
        IH_AdsManager::ShowInHouseAd(InHouseSlot::Big);
    } else if (!InLaunchScene()) {
        ShowNativeRating();
    }
}

// Sets no time limit: the block lasts until AllowAppOpenLater, AppOpenState or InHouseAds lifts
// it.
void AddsCalling::RestrictAppOpen() {
    CanShowAppOpen = false;
    IH_AdsManager::HideInHouseAd(InHouseSlot::Big);
}

void AddsCalling::RestrictAppOpenOnClickedEvents() {
    RestrictAppOpen();
    RestrictAppOpenCoroutine.Restart(*this, AllowAppOpenLater());
}

Sequence AddsCalling::AllowAppOpenLater() {
    // Counted in game time, so a game at scale 0 keeps the block. At normal speed it outlasts the
    // 0.25 s that a resume waits before its app-open ad.
    co_await Seconds(kClickBlock);
    CanShowAppOpen = true;
}

void AddsCalling::OpenStorePage() {
    const std::string& store = AdsSettings::Get().storeAddress;
    if (store.empty()) return Log::Info("No store address is configured: there is no page to open");
    // The appended path begins with a slash, so the configured address should end without one.
    Application::OpenUrl(store + "/store/apps/details?id=" + Application::Identifier());
}

void AddsCalling::ShowRating() {
    SetTime();
    OpenStorePage();
    RestrictAppOpenOnClickedEvents();
}

void AddsCalling::MoreGames() {
    OpenStorePage();
    RestrictAppOpenOnClickedEvents();
}

void AddsCalling::OpenPrivacyPolicy(std::string_view url) {
    Application::OpenUrl(url);
    // Leaving for a page brings a resume later, which without this block would greet the returning
    // player with an app-open ad.
    RestrictAppOpenOnClickedEvents();
}

void AddsCalling::ShowNativeRating() {
    // PopupView has precedence; AdScreen is the fallback, and there a positive answer leads on to
    // the store page.
    if (PopupView* popup = PopupView::Instance()) return popup->ShowNativeRating();
    AdScreen* screen = AdScreen::Instance.Get();
    if (!screen) return Log::Info("There is no rating dialog to open");
    screen->ShowRating([this](bool rated) {
        if (rated) ShowRating();
    });
}

void AddsCalling::SetTime() {
    // A second run while one holds the time keeps the scale that the first will give back.
    if (!setTimeRestores) setTimeRestores = Time::Scale();
    if (Time::Scale() < 1) Time::SetScale(1);
    setTimeRun.Restart(*this, HoldTimeRunning());
}

Sequence AddsCalling::HoldTimeRunning() {
    co_await RealSeconds(kSetTimeHold);
    Time::SetScale(setTimeRestores.value_or(1));
    // An empty value marks that no hold is running, so the next SetTime saves the scale of its own
    // moment.
    setTimeRestores.reset();
}

Sequence AddsCalling::RunFunctionForDuration(std::function<void()> action, float duration, float Delay) {
    const float start = Time::RealNow();
    // With a duration of 1 and a Delay of 0.25 the action runs at about 0, 0.25, 0.5 and 0.75 s. A
    // duration of 0 gives no call.
    while (Time::RealNow() - start < duration) {
        if (action) action();
        co_await RealSeconds(Delay);
    }
}

}  // namespace tiptoe
