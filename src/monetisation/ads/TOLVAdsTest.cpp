/*
 * Drives a developer's panel whose buttons trigger ads by hand. Describe registers the handlers by
 * name, and OnStart launches a sequence that waits across frames for the remote configuration and
 * then shows how it turned out. A handler goes through the shared AddsCalling controller, calls
 * one network's manager directly, or uses an in-house slot of IH_AdsManager. The panel keeps no ad
 * state of its own: handlers write flags on the controller and the banner type on Adds, so one
 * press can affect what a later one does.
 */
#include "monetisation/ads/TOLVAdsTest.h"

#include "engine/scene/Find.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollView.h"
#include "monetisation/ads/AddIds.h"
#include "monetisation/ads/Adds.h"
#include "monetisation/ads/AddsCalling.h"
#include "monetisation/ads/AdsProvider.h"
#include "monetisation/ads/AppLovinAdsManager.h"
#include "monetisation/ads/LevelPlayAdsManager.h"
#include "monetisation/placement/BannerOverlays.h"
#include "monetisation/promotion/IH_AdsManager.h"

namespace tiptoe {
namespace {

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1};

// This accessor and the two below dereference a static instance, so the manager concerned must
// exist before a handler that uses it runs.
AddsCalling& Controller() { return *AddsCalling::Instance; }
AppLovinAdsManager& Max() { return *AppLovinAdsManager::Instance; }
LevelPlayAdsManager& LevelPlay() { return *LevelPlayAdsManager::Instance; }

// The text sits on a descendant named "Label", not on the button itself. A button without one is
// left as it is.
void SetLabel(Object& button, std::string_view text) {
    if (Object* label = button.FindDescendant("Label")) label->Require<Text>().SetText(text);
}

}  // namespace

// Fields and handlers are registered under string names, which do not follow when a C++ member is
// renamed. The BoundInContent list at the end repeats every operation name, so the two have to be
// changed together.
void TOLVAdsTest::Describe(Type<TOLVAdsTest>& type) {
    using T = TOLVAdsTest;
    type.Field("JsonStatusText", &T::JsonStatusText).Field("IdsMatchStatusText", &T::IdsMatchStatusText);
    type.Field("TextPrefab", &T::TextPrefab).Field("AddIdsPanel", &T::AddIdsPanel);
    type.Field("IdsScrollview", &T::IdsScrollview);
    type.Operation("ShowBanner", &T::ShowBanner).Operation("HideBanner", &T::HideBanner);
    type.Operation("Toggle_Banner_Type", &T::Toggle_Banner_Type).Operation("ShowInterstitial", &T::ShowInterstitial);
    type.Operation("AdIsLoadingAd", &T::AdIsLoadingAd).Operation("ShowRewarded", &T::ShowRewarded);
    type.Operation("ReteUs", &T::ReteUs)
        .Operation("NativeRating", &T::NativeRating)
        .Operation("MoreGames", &T::MoreGames);
    type.Operation("ShowNative", &T::ShowNative).Operation("HideNative", &T::HideNative);
    type.Operation("NativeAdsController", &T::NativeAdsController);
    type.Operation("ShowAppOpen", &T::ShowAppOpen).Operation("ShowInhouseAd", &T::ShowInhouseAd);
    type.Operation("ShowInhouseBanner", &T::ShowInhouseBanner).Operation("ShowInhouseAppOpen", &T::ShowInhouseAppOpen);
    type.Operation("ShowInhouseNative", &T::ShowInhouseNative).Operation("HideInhouse", &T::HideInhouse);
    type.Operation("Show_AddIds", &T::Show_AddIds);
    type.Operation("AppLovin_ShowBanner", &T::AppLovin_ShowBanner)
        .Operation("AppLovin_HideBanner", &T::AppLovin_HideBanner);
    type.Operation("AppLovin_LoadAds", &T::AppLovin_LoadAds);
    type.Operation("AppLovin_ShowInterstitial", &T::AppLovin_ShowInterstitial);
    type.Operation("AppLovin_ShowRewarded", &T::AppLovin_ShowRewarded);
    type.Operation("ApplovinOpenDebugger", &T::ApplovinOpenDebugger);
    type.Operation("IS_ShowBanner", &T::IS_ShowBanner).Operation("IS_HideBanner", &T::IS_HideBanner);
    type.Operation("IS_LoadAds", &T::IS_LoadAds).Operation("IS_ShowInterstitial", &T::IS_ShowInterstitial);
    type.Operation("IS_ShowRewarded", &T::IS_ShowRewarded);
    // The panel's buttons.
    // clang-format off
    type.BoundInContent({"ShowBanner", "HideBanner", "Toggle_Banner_Type", "ShowInterstitial", "AdIsLoadingAd",
                         "ShowRewarded", "ReteUs", "NativeRating", "MoreGames", "ShowNative", "HideNative",
                         "NativeAdsController", "ShowAppOpen", "ShowInhouseAd", "ShowInhouseBanner",
                         "ShowInhouseAppOpen", "ShowInhouseNative", "HideInhouse", "Show_AddIds",
                         "AppLovin_ShowBanner", "AppLovin_HideBanner", "AppLovin_LoadAds", "AppLovin_ShowInterstitial",
                         "AppLovin_ShowRewarded", "ApplovinOpenDebugger", "IS_ShowBanner", "IS_HideBanner",
                         "IS_LoadAds", "IS_ShowInterstitial", "IS_ShowRewarded"});
    // clang-format on
}

// Reads the shared setting afresh on every call, so the label must be set again after each change,
// as Toggle_Banner_Type does.
std::string TOLVAdsTest::BannerTypeLabel() {
    return fmt::format("Banner Type :  <color=green>{} </color>", EnumName(Adds::Instance->Banner));
}

void TOLVAdsTest::OnStart() { StartSequence(FirstRun()); }

Sequence TOLVAdsTest::FirstRun() {
    // Done before the link is looked at, so the button shows the current type even when the
    // sequence ends early below.
    if (Object* button = FindObject("Banner Type", true)) SetLabel(*button, BannerTypeLabel());
    // With no link there is nothing to wait for. Returning here also leaves the colour of
    // IdsMatchStatusText untouched.
    if (AddIds::Get().JsonLink.empty()) {
        JsonStatusText->SetText("Json Link is Empty !");
        JsonStatusText->SetColor(kRed);
        co_return;
    }
    JsonStatusText->SetText("Json is loading...");
    while (!AdsProvider::Is_JsonLoaded()) co_await NextFrame();
    // A download that failed says so, rather than passing for one that came.
    const bool failed = !AdsProvider::Outcome().starts_with("Json is Loaded");
    // Success is recognised by the opening words of the outcome text, "Json is Loaded". Rewording
    // that message in AdsProvider without changing the check above would turn a good load red.
    JsonStatusText->SetText(AdsProvider::Outcome());
    JsonStatusText->SetColor(failed ? kRed : kGreen);
    // This is an Image despite its name, so the result of the match is shown by colour alone.
    IdsMatchStatusText->color = AdsProvider::IdsMatched() ? kGreen : kRed;
}

void TOLVAdsTest::ShowBanner() {
    // Set before the call so that ShowBanner already sees it. AppLovin_ShowBanner and
    // IS_ShowBanner clear the same flag, so its value comes from whichever of the three was
    // pressed last.
    Controller().ShowFailOverBanner = true;
    Controller().ShowBanner();
}

void TOLVAdsTest::HideBanner() { Controller().HideBanner(); }

void TOLVAdsTest::Toggle_Banner_Type(Object& button) {
    Adds& adds = *Adds::Instance;
    // TopBanner becomes SmartBanner, and any other value becomes TopBanner, so two presses
    // starting from TopBanner lead back to it. Only the setting and the label change here; no
    // banner is shown or hidden.
    adds.Banner =
        adds.Banner == Adds::BannerType::TopBanner ? Adds::BannerType::SmartBanner : Adds::BannerType::TopBanner;
    SetLabel(button, BannerTypeLabel());
}

void TOLVAdsTest::ShowInterstitial() { Controller().ShowAds(); }

void TOLVAdsTest::AdIsLoadingAd() {
    constexpr float kWait = 3;
    Controller().ShowAdsWithADLoading(kWait, false);
}

void TOLVAdsTest::ShowRewarded() { Controller().ShowRewardedAds({}); }
void TOLVAdsTest::ReteUs() { Controller().ShowRating(); }
void TOLVAdsTest::NativeRating() { Controller().ShowNativeRating(); }
void TOLVAdsTest::MoreGames() { Controller().MoreGames(); }

void TOLVAdsTest::ShowNative() {
    // Both flags belong to the controller although the call goes to the AppLovin manager, and both
    // are set before it.
    Controller().ShowFailOverNativeBanner = true;
    Controller().CanShowNativeAd = true;
    Max().ShowNativeBanner();
}

void TOLVAdsTest::NativeAdsController(Object& button) {
    // The tiptoe:: qualifier is needed because inside this class the plain name means the member
    // function, not the component type.
    tiptoe::NativeAdsController* panel = button.Get<tiptoe::NativeAdsController>();
    // Holds the state after the press: a missing component counts as off and is added, an enabled
    // one gives false, and a disabled one gives true. The label below is chosen from the same
    // value, so the two agree.
    const bool enabled = !panel || !panel->IsEnabled();
    if (!panel) {
        button.Add<tiptoe::NativeAdsController>();
    } else {
        panel->SetEnabled(enabled);
    }
    SetLabel(button, enabled ? R"(Native Ads Controller :<color="green"> Enabled </color>)"
                             : R"(Native Ads Controller :<color="red"> Disabled </color>)");
}

void TOLVAdsTest::HideNative() { IH_AdsManager::HideInHouseAd(InHouseSlot::Native); }
void TOLVAdsTest::ShowAppOpen() { Controller().ShowAppOpenAd(); }
void TOLVAdsTest::ShowInhouseAd() { IH_AdsManager::ShowInHouseAd(InHouseSlot::InHouseAd); }

void TOLVAdsTest::ShowInhouseBanner() {
    // The slot follows the type chosen with Toggle_Banner_Type. A type that is neither of these
    // two shows nothing.
    const Adds::BannerType banner = Adds::Instance->Banner;
    if (banner == Adds::BannerType::TopBanner) IH_AdsManager::ShowInHouseAd(InHouseSlot::TopBanner);
    if (banner == Adds::BannerType::SmartBanner) IH_AdsManager::ShowInHouseAd(InHouseSlot::SmartBanner);
}

void TOLVAdsTest::ShowInhouseAppOpen() { IH_AdsManager::ShowInHouseAd(InHouseSlot::Big); }
void TOLVAdsTest::ShowInhouseNative() { IH_AdsManager::ShowInHouseAd(InHouseSlot::Native); }
void TOLVAdsTest::HideInhouse() { IH_AdsManager::HideInhouseAds(); }

void TOLVAdsTest::Show_AddIds() {
    AddIdsPanel->SetActive(true);
    Object& content = *IdsScrollview;
    // Rows from an earlier opening go first, otherwise each press would add the whole list again.
    for (Object* row : content.Children()) row->Destroy();
    const AddIds& ids = AddIds::Get();
    for (const AddIds::Field& field : AddIds::Fields()) {
        // The text entry is a pointer to a member of AddIds. A field without one has no string to
        // print and gets no row.
        if (!field.text) continue;
        const std::string& value = ids.*field.text;
        Object& row = Instantiate(*TextPrefab, &content);
        // Makes the row visible even if the template object is kept inactive.
        row.SetActive(true);
        // Fields marked secret pass through Masked before they reach the screen. A new identifier
        // that must not be readable here needs that mark in AddIds::Fields.
        row.Require<Text>().SetText(
            fmt::format("- <color=#20FF00>{} </color> = {}", field.name, field.secret ? Masked(value) : value));
    }
    if (ScrollView* view = content.Get<ScrollView>()) view->SetNormalizedPosition(Vec2(0, 1));
}

void TOLVAdsTest::AppLovin_ShowBanner() {
    Controller().ShowFailOverBanner = false;
    Max().ShowBanner();
}

void TOLVAdsTest::AppLovin_HideBanner() { Max().HideBanner(); }
void TOLVAdsTest::AppLovin_LoadAds() { Max().LoadAds(); }

void TOLVAdsTest::AppLovin_ShowInterstitial() {
    // The check comes before RestrictAppOpen, so a press with no ad ready only writes a log line
    // and leaves the app-open restriction alone. The other three direct interstitial and rewarded
    // handlers keep the same order.
    if (!Max().IsInterstitialLoaded()) return Log::Info("Applovin Interstitial Ad not Available");
    Controller().RestrictAppOpen();
    Max().ShowInterstitial();
}

void TOLVAdsTest::AppLovin_ShowRewarded() {
    if (!Max().IsRewardedLoaded()) return Log::Info("Applovin Rewarded Ad not Available");
    Controller().RestrictAppOpen();
    Max().ShowRewarded();
}

void TOLVAdsTest::ApplovinOpenDebugger() { Max().OpenDebugger(); }

void TOLVAdsTest::IS_ShowBanner() {
    Controller().ShowFailOverBanner = false;
    LevelPlay().ShowBanner();
}

void TOLVAdsTest::IS_HideBanner() { LevelPlay().HideBanner(); }
void TOLVAdsTest::IS_LoadAds() { LevelPlay().LoadAds(); }

void TOLVAdsTest::IS_ShowInterstitial() {
    if (!LevelPlay().IsInterstitialLoaded()) return Log::Info("Ironsource Interstitial Ad not Available");
    Controller().RestrictAppOpen();
    LevelPlay().ShowInterstitial();
}

void TOLVAdsTest::IS_ShowRewarded() {
    if (!LevelPlay().IsRewardedLoaded()) return Log::Info("Ironsource Rewarded Ad not Available");
    Controller().RestrictAppOpen();
    LevelPlay().ShowRewarded();
}

}  // namespace tiptoe
