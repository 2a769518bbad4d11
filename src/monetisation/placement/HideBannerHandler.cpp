#include "monetisation/placement/HideBannerHandler.h"

#include "engine/platform/Prefs.h"
#include "engine/scene/Find.h"
#include "engine/ui/Widget.h"
#include "monetisation/ads/AddIds.h"
#include "monetisation/ads/Adds.h"
#include "monetisation/ads/AddsCalling.h"
#include "monetisation/ads/AdsManager.h"

namespace tiptoe {
namespace {

constexpr std::string_view kTutorial = "BannerTutorial";
// All in seconds. The half second comes on top of either wait: a banner hidden for an ad is asked
// for again after 60.5 seconds, one hidden by the tutorial after 30.5.
constexpr float kHidden = 60, kHiddenAfterTutorial = 30, kAfterWait = 0.5f;
constexpr float kTabletWidth = 468, kPhoneWidth = 320;
constexpr float kTutorialWidth = 800, kTutorialHeight = 110;

// No settings means no offer, and the 50-percent mode rules the button out even where it is
// switched on.
bool Offered() {
    const Adds* adds = Adds::Instance.Get();
    return adds && adds->CanShowBannerHideBtn == Adds::Status::Yes && adds->Ads != Adds::AdsPercentage::P50;
}

// The pivot matches the anchor, so position zero sets the widget flush against that point of its
// parent. Any value but TopLeft gets the top-centre pivot, so pass just Top or TopLeft.
void Anchor(Widget& widget, Align align) {
    Sizing sizing = Sizing::Of(widget.Owner());
    sizing.anchor = align;
    sizing.pivot = align == Align::TopLeft ? Vec2(0, 1) : Vec2(0.5f, 1);
    widget.SetSizing(sizing);
    widget.SetAnchoredPosition(Vec2(0));
}

}  // namespace

void BannerPrompts::Describe(Type<BannerPrompts>& type) {
    type.Field("bannerId", &BannerPrompts::bannerId).Field("IsSet", &BannerPrompts::IsSet);
    type.Field("IsLevelPlayBanner", &BannerPrompts::IsLevelPlayBanner)
        .Field("BtnContainer", &BannerPrompts::BtnContainer);
}

void HideBannerHandler::Describe(Type<HideBannerHandler>& type) {
    using T = HideBannerHandler;
    type.Field("ToturialBannerImage", &T::ToturialBannerImage).Field("HideBannerPrompt", &T::HideBannerPrompt);
    type.Field("bannerContainers", &T::bannerContainers);
    type.Field("TutorialBanner", &T::TutorialBanner).Field("TutorialConfirm", &T::TutorialConfirm);
    type.Field("IsRewardedTimer", &T::IsRewardedTimer).Field("m_Width", &T::m_Width).Field("m_Height", &T::m_Height);
    type.Field("waitTime", &T::waitTime).Field("refNo", &T::refNo).Field("bannerIndex", &T::bannerIndex);
    type.Field("ScreenDensityMultiplier", &T::ScreenDensityMultiplier).Field("isTutorial", &T::isTutorial);
    type.Operation("ShowTutorial", &T::ShowTutorial).Operation("TutorialComplete", &T::TutorialComplete);
    type.Operation("HideBannerBtn", &T::HideBannerBtn).Operation("HideBanner", &T::HideBanner);
    type.BoundInContent({"TutorialComplete", "HideBanner"});
}

// An instance that fails to claim the shared place leaves its buttons as they are.
void HideBannerHandler::OnCreate() {
    if (ClaimInstance(_Instance, *this)) HideEveryButton();
}

bool HideBannerHandler::TutorialDone() { return Prefs::GetInt(kTutorial) != 0; }

BannerPrompts* HideBannerHandler::Entry(int index) {
    // A scene may give fewer places than banners: a banner without a place gets no button.
    if (index < 0 || index >= static_cast<int>(bannerContainers.size())) return nullptr;
    // Points into the list itself, so use it at once; ShowAgain, which outlives a wait, carries
    // the index instead.
    return &bannerContainers[index];
}

void HideBannerHandler::HideEveryButton() {
    if (HideBannerPrompt) HideBannerPrompt->SetActive(false);
    for (BannerPrompts& entry : bannerContainers) {
        if (entry.BtnContainer) entry.BtnContainer->Owner().SetActive(false);
    }
}

void HideBannerHandler::ShowBannerHideBtn(float, float width, float height, bool IsLevelPlay, std::string id,
                                          bool IsDualBanner) {
    // Also vouches for Adds::Instance, which is used without a test further down.
    if (!Offered()) return HideEveryButton();
    // LevelPlay banners and the AppLovin unit take place 0; a banner of any other unit takes place
    // 1.
    bannerIndex = !IsLevelPlay && id != AddIds::Get().AppLovinBannerId ? 1 : 0;
    BannerPrompts* entry = Entry(bannerIndex);
    if (!entry || !entry->BtnContainer)
        return Log::Warning("There is no place for the button of banner {}", bannerIndex);

    const float multiplier = isTutorial ? 1 : ScreenDensityMultiplier;
    // Outside the tutorial, a banner that is not a top banner gets a fixed width in place of the
    // one passed in. On a phone 320 times 3 gives 960, on an iPad 468 times 3 gives 1404. The
    // tutorial keeps its 800 by 110 unscaled.
    if (!isTutorial && Adds::Instance->Banner != Adds::BannerType::TopBanner) {
        width = Adds::isIpad() ? kTabletWidth : kPhoneWidth;
    }
    m_Width = width * multiplier;
    m_Height = height * multiplier;
    Widget& container = *entry->BtnContainer;
    // A lone banner or a LevelPlay one is centred at the top, and the first of a dual pair goes to
    // the left. The second of a pair keeps the anchor it already has.
    if (!IsDualBanner || IsLevelPlay) {
        Anchor(container, Align::Top);
        if (ToturialBannerImage) Anchor(*ToturialBannerImage, Align::Top);
    } else if (bannerIndex == 0) {
        Anchor(container, Align::TopLeft);
    }
    Log::Info("Width :{}  Height :{}", m_Width, m_Height);
    container.SetSize(Vec2(m_Width, m_Height));
    container.Owner().SetActive(true);
    if (HideBannerBtnController* button = container.Owner().GetInChildren<HideBannerBtnController>(true)) {
        // Ties the button to its entry: the tap reports this number, and ResetBanner reads the id
        // and the LevelPlay flag from the entry to hide the right banner.
        button->RefNo = bannerIndex;
        entry->IsLevelPlayBanner = IsLevelPlay;
        entry->bannerId = std::move(id);
        entry->IsSet = true;
    }
}

void HideBannerHandler::HideBannerBtn() {
    // Until the tutorial is done, a tap completes it and costs no ad.
    if (!TutorialDone()) return TutorialComplete();
    IsRewardedTimer = false;
    ResetBanner(false);
}

void HideBannerHandler::HideBanner(bool isRewarded) {
    // Set before ResetBanner, which picks the kind of ad by it.
    IsRewardedTimer = isRewarded;
    ResetBanner(false);
}

// Works on the place in refNo, so that must be set first; a number without a place changes
// nothing. The button goes away even when there is no ads controller, but then no banner is hidden
// and no return is scheduled.
void HideBannerHandler::ResetBanner(bool isToturial) {
    BannerPrompts* entry = Entry(refNo);
    if (!entry) return;
    if (HideBannerPrompt) HideBannerPrompt->SetActive(false);
    if (entry->BtnContainer) entry->BtnContainer->Owner().SetActive(false);
    entry->IsSet = false;
    AddsCalling* controller = AddsCalling::Instance.Get();
    if (!controller) return;
    controller->isBannerHiddenFromAd = true;
    controller->HideBannerWithID(entry->IsLevelPlayBanner, entry->bannerId);

    if (isToturial) {
        // waitTime is set ahead of the restart because ShowAgain reads it for its first wait. The
        // early return keeps the tutorial clear of the ad and its analytics.
        waitTime = kHiddenAfterTutorial;
        return reshow.Restart(*this, ShowAgain(refNo, true));
    }
    waitTime = kHidden;
    if (IsRewardedTimer) {
        AdsManager::Analytics("Hide_Banner_RV");
        // No callback is passed: the banner is already hidden, and its return does not depend on
        // how the ad ends.
        AdsManager::Rewarded_Ad(nullptr);
    } else {
        AdsManager::Analytics("Hide_Banner");
        controller->PersistentShowAds(3, false, false);
    }
    // The place is passed by value, since a tap on another button may change refNo during the
    // wait.
    reshow.Restart(*this, ShowAgain(refNo, false));
}

Sequence HideBannerHandler::ShowAgain(int entry, bool plain) {
    co_await Seconds(waitTime);
    AddsCalling* controller = AddsCalling::Instance.Get();
    if (!controller) co_return;
    controller->isBannerHiddenFromAd = false;
    co_await Seconds(kAfterWait);
    const Adds* adds = Adds::Instance.Get();
    const bool dual = adds && adds->Banner == Adds::BannerType::SmartBanner && adds->smartType == Adds::SmartType::Dual;
    // After the tutorial, or without a dual smart banner, the general call is enough. In a dual
    // pair place 1 is the right banner and place 0 the left, so the one that was hidden comes
    // back.
    if (plain || !dual) co_return controller->ShowBanner();
    if (entry == 1) co_return controller->ShowBannerRight();
    controller->ShowBannerLeft();
}

void HideBannerHandler::ShowTutorial() {
    // With ads off no banner ever comes, and a tutorial about hiding one would only puzzle the player.
    if (TutorialDone() || !Offered() || AddsCalling::AdsDisabled()) return;
    if (AddsCalling* controller = AddsCalling::Instance.Get()) controller->HideBanner();
    if (ToturialBannerImage) ToturialBannerImage->Owner().SetActive(true);
    if (TutorialBanner) TutorialBanner->SetActive(true);
    if (TutorialConfirm) TutorialConfirm->SetActive(true);
    // Must come before the button is placed, or the tutorial size would be multiplied by
    // ScreenDensityMultiplier.
    isTutorial = true;
    // The AppLovin unit without LevelPlay leads to place 0, and not being dual centres both the
    // button and the image.
    ShowBannerHideBtn(1, kTutorialWidth, kTutorialHeight, false, AddIds::Get().AppLovinBannerId, false);
}

void HideBannerHandler::TutorialComplete() {
    // From here on HideBannerBtn takes the route with an ad, and ShowTutorial returns at once.
    Prefs::SetInt(kTutorial, 1);
    isTutorial = false;
    if (ToturialBannerImage) ToturialBannerImage->Owner().SetActive(false);
    if (TutorialBanner) TutorialBanner->SetActive(false);
    if (TutorialConfirm) TutorialConfirm->SetActive(false);
    ResetBanner(true);
}

// Entries that are not LevelPlay are left alone. The id passed on is empty, as the flag alone
// marks the banner as LevelPlay.
void HideBannerHandler::HideWithFailed(bool destroyBanner) {
    for (BannerPrompts& entry : bannerContainers) {
        if (!entry.IsLevelPlayBanner) continue;
        entry.IsSet = false;
        if (entry.BtnContainer) entry.BtnContainer->Owner().SetActive(false);
        if (destroyBanner && AddsCalling::Instance) AddsCalling::Instance->HideBannerWithID(true, {});
        entry.bannerId.clear();
        // With the flag down, a repeated call passes this entry over.
        entry.IsLevelPlayBanner = false;
    }
}

void HideBannerHandler::HideWithFailed(const std::string& adUnitId, bool destroyBanner) {
    for (BannerPrompts& entry : bannerContainers) {
        if (entry.bannerId != adUnitId) continue;
        entry.IsSet = false;
        if (entry.BtnContainer) entry.BtnContainer->Owner().SetActive(false);
        if (destroyBanner && AddsCalling::Instance) AddsCalling::Instance->HideBannerWithID(false, adUnitId);
        // Forgetting the id means a second report for the same unit no longer matches this entry.
        entry.bannerId.clear();
        entry.IsLevelPlayBanner = false;
    }
}

void HideBannerBtnController::Describe(Type<HideBannerBtnController>& type) {
    type.Field("RefNo", &HideBannerBtnController::RefNo);
    type.Operation("HideBannerBtn", &HideBannerBtnController::HideBannerBtn);
}

void HideBannerBtnController::HideBannerBtn() {
    HideBannerHandler* handler = HideBannerHandler::Instance();
    if (!handler) return;
    // The handler acts on refNo, so it has to be set before the call.
    handler->refNo = RefNo;
    handler->HideBannerBtn();
}

}  // namespace tiptoe
