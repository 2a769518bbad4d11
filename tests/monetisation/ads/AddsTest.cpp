/*
 * Checks the object that holds the ad layer's settings: how remote texts become modes, how counted
 * impressions change the pacing, and how the banner layout follows from the mode and the device.
 * Tests call the setters on Adds::Instance or give fields in the scene text, then read the fields,
 * preferences, events and banners on screen. The instance exists only once an AdRun has opened its
 * scene, and device values must be in place before the first banner is asked for.
 */
#include "AdsFixture.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/ui/Widget.h"
#include "monetisation/ads/Adds.h"
#include "monetisation/ads/AddsCalling.h"
#include "monetisation/ads/AdsManager.h"
#include "monetisation/ads/AppLovinAdsManager.h"

namespace tiptoe {
namespace {

using Status = Adds::Status;

TEST(Adds, TheRemoteTextsReadAsTheirWordsSayAndNothingElse) {
    AdRun ads(ScriptedAdSettings());
    Adds& adds = *Adds::Instance;
    // P50 comes first so that the texts after it must actively bring back P100 rather than leave
    // the mode as it was. The match is exact: "50.0" and " 50" do not count as "50".
    for (const auto& [text, mode] : {std::pair{"50", Adds::AdsPercentage::P50},
                                     {"50.0", Adds::AdsPercentage::P100},
                                     {" 50", Adds::AdsPercentage::P100},
                                     {"", Adds::AdsPercentage::P100}}) {
        adds.SetAdsPercentage(text);
        EXPECT_EQ(adds.Ads, mode) << text;
    }
    for (const auto& [text, off] :
         {std::pair{"YES", true}, {"Yes", true}, {"no", false}, {"true", false}, {"", false}}) {
        adds.SetInhouseAdsStatus(text);
        EXPECT_EQ(adds.DisableInhouse == Status::Yes, off) << text;
    }
    adds.SetPreference("AppLovin");
    EXPECT_EQ(adds.PrefKey, Adds::AdPrefKey::Max);
    adds.SetPreference("");
    adds.SetPreference("Is");
    EXPECT_EQ(adds.PrefKey, Adds::AdPrefKey::IronSource);
    adds.SetPreference("elsewhere");
    // An unknown word leaves the earlier choice standing and is reported as a fault, which the
    // test has to take and count.
    EXPECT_EQ(adds.PrefKey, Adds::AdPrefKey::IronSource);
    EXPECT_TRUE(ads.run.Logged("NO AD PREF KEY FOUND"));
    EXPECT_EQ(ads.run.TakeFaults(), 1);
}

// With a limit of 3, the fourth impression neither raises the stored count nor sends the event
// again.
TEST(Adds, TheImpressionLimitSendsRetentionOnceAndHoldsTheFiftyPercentModeInLaterRuns) {
    const TemporaryFolder folder;
    {
        AdRun ads(ScriptedAdSettings(), "- prefab: Ads", folder.Path());
        Adds& adds = *Adds::Instance;
        adds.SetAdLimit(3);
        for (int impression = 0; impression < 4; ++impression) adds.AdImpressionDetected();
        EXPECT_EQ(Prefs::GetInt("TolvAdsCount"), 3);
        EXPECT_EQ(adds.Ads, Adds::AdsPercentage::P50);
        EXPECT_EQ(ads.Count("Retention"), 1);
        // A limit of zero is ignored, so the 3 stays in force.
        adds.SetAdLimit(0);
        EXPECT_EQ(adds.AdsLimit, 3);
    }
    AdRun ads(ScriptedAdSettings(), "- prefab: Ads", folder.Path());
    Adds& adds = *Adds::Instance;
    // The count is kept in the folder but the mode is not. It returns to P50 once the limit is
    // given again and one more impression comes, and the count already being 3 keeps the event
    // from going out twice.
    EXPECT_EQ(adds.Ads, Adds::AdsPercentage::P100);
    adds.SetAdLimit(3);
    adds.AdImpressionDetected();
    EXPECT_EQ(adds.Ads, Adds::AdsPercentage::P50);
    EXPECT_EQ(Prefs::GetInt("TolvAdsCount"), 3);
    EXPECT_FALSE(ads.Sent("Retention"));
}

// The pick replaces Hybrid in smartType itself, which is why a later request finds a settled
// layout. The sum of both events being 1 means one layout was reported, once.
TEST(Adds, AHybridBannerPicksItsLayoutOnceARun) {
    AdRun ads(ScriptedAdSettings(), "- { prefab: Ads, Adds: { Banner: SmartBanner, smartType: Hybrid } }");
    ads.PlayUntilStarted();
    ads.run.Play(Adds::kFirstBannerDelay);
    const Adds::SmartType picked = Adds::Instance->smartType;
    ASSERT_NE(picked, Adds::SmartType::Hybrid);
    AddsCalling::Instance->ShowBanner();
    ads.run.Play(1);
    EXPECT_EQ(Adds::Instance->smartType, picked);
    EXPECT_EQ(ads.Count("BannerType 1") + ads.Count("BannerType 2"), 1);
    EXPECT_EQ(ads.Screen().BannersShown(), picked == Adds::SmartType::Dual ? 2 : 1);
}

TEST(Adds, APhoneGetsNarrowBannersAndTheMrecInItsCornerATabletWiderOnesAndItInTheMiddle) {
    struct Case {
        float dpi, width;
        Align mrec;
    };
    // Nothing but the density changes: half the dots per inch makes the same pixels twice as
    // large, so 160 counts as a tablet and 320 as a phone.
    for (const Case& each : {Case{320, 320, Align::BottomLeft}, Case{160, 468, Align::Centre}}) {
        SCOPED_TRACE(each.dpi);
        AdRun ads(ScriptedAdSettings());
        Device::Current().platform = Platform::Android;
        Device::Current().dpi = each.dpi;
        ads.PlayUntilStarted();
        ads.run.Play(Adds::kFirstBannerDelay);
        AddsCalling::Instance->CanShowNativeAd = true;
        AppLovinAdsManager::Instance->ShowNativeBanner();
        ads.run.Play(1);
        const List<Object*>& shown = ads.run["Banners"].Children();
        // The banner was shown first and the mrec second, and the checks below rely on that order.
        ASSERT_EQ(shown.Count(), 2);
        EXPECT_EQ(Sizing::Of(*shown[0]).size.x, each.width);
        EXPECT_EQ(Sizing::Of(*shown[1]).anchor, each.mrec);
    }
}

TEST(Adds, TheRatingDialogOpensOnAboutHalfOfTheCallsThatLeaveItToChance) {
    AdRun ads(ScriptedAdSettings());
    ads.run.Frames(1);
    int opened = 0;
    for (int call = 0; call < 200; ++call) {
        AdsManager::ShowNativeRating(true);
        if (ads.Screen().IsRatingOpen()) ++opened;
        // Closes the dialog, or the next round would find it still open and count it again.
        ads.Screen().AnswerRating(false);
    }
    // 200 even chances give 100 on average with a standard deviation of about 7, so bounds 30 away
    // fail by bad luck only very rarely.
    EXPECT_GT(opened, 70);
    EXPECT_LT(opened, 130);
    AdsManager::ShowNativeRating(false);
    EXPECT_TRUE(ads.Screen().IsRatingOpen());
}

}  // namespace
}  // namespace tiptoe

namespace tiptoe {
namespace {

TEST(Adds, TheFirstAdObjectLastsTheRunAndALaterOneRemovesItself) {
    AdRun ads(ScriptedAdSettings());
    ads.PlayUntilStarted();
    Adds* first = Adds::Instance.Get();
    // Opens a second scene with its own ad object in the same run. The kept pointer is only
    // compared, so the check holds even if the first object had gone.
    ads.run.OpenText("- prefab: Ads\n- { name: Beside }");
    ads.run.Play(5);
    EXPECT_EQ(Adds::Instance.Get(), first);
    EXPECT_EQ(FindAll<Adds>(true).Count(), 1);
    EXPECT_EQ(FindAll<AdScreen>(true).Count(), 1);
    // The surviving object must still work, not merely exist: the request has to reach its screen.
    AdsManager::Interstitial_Ad();
    EXPECT_TRUE(ads.Screen().IsFullScreenOpen());
}

}  // namespace
}  // namespace tiptoe
