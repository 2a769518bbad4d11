/*
 * Drives the ad layer against two scripted networks and checks when an ad opens, which network
 * serves it, and what analytics and the game clock see of it. Each test builds an AdRun, which
 * writes the settings before it opens the scene, then plays until the networks have had time to
 * load. Requests go in through AdsManager or AddsCalling::Instance; results are read back from the
 * ad screen, the recent events, the preferences and the log. Pacing state carries from one request
 * to the next, so the order of calls within a test matters.
 */
#include "AdsFixture.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/scene/Find.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "monetisation/ads/Adds.h"
#include "monetisation/ads/AddsCalling.h"
#include "monetisation/ads/AdsManager.h"
#include "monetisation/ads/AppLovinAdsManager.h"
#include "monetisation/ads/LevelPlayAdsManager.h"
#include "monetisation/ads/TolvTimer.h"
#include "monetisation/promotion/CrossPromoController.h"
#include "monetisation/promotion/IH_AdsManager.h"
#include "monetisation/promotion/PromoFixtures.h"
#include "support/RealTime.h"

namespace tiptoe {
namespace {

// The first number goes to the network named "First", the second to "Second", for all four
// formats, so WithFill(0, 1) leaves only "Second" with ads. A test that passes 0 has to play a
// fixed time: PlayUntilStarted waits for both networks to load and would fail.
nlohmann::json WithFill(float first, float second) {
    nlohmann::json settings = ScriptedAdSettings();
    for (const char* format : {"interstitial", "rewarded", "banner", "mrec"}) {
        settings["networks"]["max"][format]["fill"] = first;
        settings["networks"]["levelPlay"][format]["fill"] = second;
    }
    return settings;
}

// Closing the ad also plays on until the networks have reloaded, so calls can follow one another
// and a false result comes from the pacing, not from a card still open. A refused request lets no
// time pass.
bool ShowsAfterPacedRequest(AdRun& ads) {
    AdsManager::Interstitial_Ad();
    const bool shown = ads.Screen().IsFullScreenOpen();
    if (shown) ads.CloseAd();
    return shown;
}

// A budget of 2 swallows two requests; the third shows its ad and sets Show_Ads to 1. The inner
// block ends the first run before the second opens the same data folder, as a restart of the game
// would.
TEST(AddsCalling, TheMissBudgetHoldsBackANewInstallationsFirstRequestsAndThenNeverAgain) {
    const TemporaryFolder folder;
    {
        AdRun ads(ScriptedAdSettings(), "- prefab: Ads", folder.Path());
        ads.PlayUntilStarted();
        Adds::AdsMissCount() = 2;
        EXPECT_FALSE(ShowsAfterPacedRequest(ads));
        EXPECT_FALSE(ShowsAfterPacedRequest(ads));
        EXPECT_EQ(Prefs::GetInt("Show_Ads"), 0);
        EXPECT_TRUE(ShowsAfterPacedRequest(ads));
        EXPECT_EQ(Prefs::GetInt("Show_Ads"), 1);
    }
    AdRun ads(ScriptedAdSettings(), "- prefab: Ads", folder.Path());
    ads.PlayUntilStarted();
    // The budget is filled again on purpose: only the Show_Ads flag kept in the shared folder can
    // explain why the first request now shows.
    Adds::AdsMissCount() = 2;
    EXPECT_TRUE(ShowsAfterPacedRequest(ads));
}

// The budget of 1 takes the first request. From then on the mode alternates, starting with a show:
// show, skip, show, skip, show, skip.
TEST(AddsCalling, TheFiftyPercentModeShowsEveryOtherPacedRequestAfterTheBudget) {
    AdRun ads(ScriptedAdSettings(), "- { prefab: Ads, Adds: { Ads: P50 } }");
    ads.PlayUntilStarted();
    Adds::AdsMissCount() = 1;
    std::vector<bool> shown;
    for (int request = 0; request < 7; ++request) shown.push_back(ShowsAfterPacedRequest(ads));
    EXPECT_THAT(shown, testing::ElementsAre(false, true, false, true, false, true, false));
}

TEST(AddsCalling, DuringTheTimerAdsCoolDownOnlyThePersistentRoadShows) {
    AdRun ads(ScriptedAdSettings());
    ads.PlayUntilStarted();
    // Set by hand, so the test need not wait for a timer ad. It stays set for both requests below,
    // which is what separates the two roads.
    TolvTimer::Instance->IsInCoolDown = true;
    EXPECT_FALSE(ShowsAfterPacedRequest(ads));
    EXPECT_TRUE(ads.Sent("Ad_Skiped_Due_To_Timer_Ad"));
    AdsManager::PresistAdCalling();
    EXPECT_TRUE(ads.Screen().IsFullScreenOpen());
}

// Five misses are left in each case, enough to refuse a paced request, yet the persistent call
// gets through. Only the fifty percent mode stops it, and mustCall overrides even that.
// DisableAds, in the last case, does not hold it back either.
TEST(AddsCalling, ThePersistentRoadGoesRoundThePacingButNotTheFiftyPercentMode) {
    struct Case {
        const char* scene;
        bool mustCall, shows;
    };
    const Case cases[] = {
        {"- { prefab: Ads, Adds: { Ads: P50 } }", false, false},
        {"- { prefab: Ads, Adds: { Ads: P50 } }", true, true},
        {"- { prefab: Ads, Adds: { DisableAds: Yes } }", false, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.scene);
        AdRun ads(ScriptedAdSettings(), each.scene);
        ads.PlayUntilStarted();
        Adds::AdsMissCount() = 5;
        AddsCalling::Instance->PersistentShowAds(0, false, each.mustCall);
        EXPECT_EQ(ads.Screen().IsFullScreenOpen(), each.shows);
        // Only the paced roads send it.
        EXPECT_FALSE(ads.Sent("ad_impression"));
    }
}

// The first two cases fill both networks, so the preference alone decides. The last two empty the
// preferred one, and the request must reach the other within the same call, since the screen is
// checked before any more time is played.
TEST(AddsCalling, TheNetworkAskedFirstIsTheOneThatThePreferenceNames) {
    struct Case {
        const char* scene;
        float firstFill, secondFill;
        const char* shows;
    };
    const Case cases[] = {
        {"- { prefab: Ads, Adds: { PrefKey: Max } }", 1, 1, "First"},
        {"- { prefab: Ads, Adds: { PrefKey: IronSource } }", 1, 1, "Second"},
        {"- { prefab: Ads, Adds: { PrefKey: Max } }", 0, 1, "Second"},
        {"- { prefab: Ads, Adds: { PrefKey: IronSource } }", 1, 0, "First"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", each.scene, each.firstFill, each.secondFill));
        AdRun ads(WithFill(each.firstFill, each.secondFill), each.scene);
        ads.run.Play(6);
        AdsManager::Interstitial_Ad();
        ASSERT_TRUE(ads.Screen().IsFullScreenOpen());
        EXPECT_EQ(ads.Screen().OpenNetwork(), each.shows);
        // Once, by the network that showed it, with its parameters.
        ads.run.Frames(3);
        EXPECT_EQ(ads.Count("ad_impression"), 1);
    }
}

TEST(AddsCalling, WithNoNetworkAdTheRewardComesAtOnceAndNothingIsCountedAsShown) {
    AdRun ads(WithFill(0, 0));
    ads.run.Play(6);
    // With in-house ads on, none of which has anything to show.
    Adds::Instance->DisableInhouse = Adds::Status::No;
    int rewards = 0;
    AdsManager::Rewarded_Ad([&] { ++rewards; });
    // Checked before any time is played: the callback runs inside the request itself. The same
    // count after three more seconds shows that it is not run a second time.
    EXPECT_EQ(rewards, 1);
    AdsManager::Interstitial_Ad();
    ads.run.Play(3);
    EXPECT_FALSE(ads.Screen().IsFullScreenOpen());
    EXPECT_EQ(rewards, 1);
    // Counts the request rather than an ad seen, so it is 1 although no card ever opened.
    EXPECT_EQ(ads.Count("ad_reward"), 1);
    EXPECT_FALSE(ads.Sent("ad_impression"));
    EXPECT_FALSE(ads.Sent("Inhouse_Ad_Shown"));
}

TEST(AddsCalling, WithNoNetworkAdTheInhouseFullScreenAdShowsInstead) {
    LocalWebServer server;
    AdRun ads(WithFill(0, 0), fmt::format("- prefab: Ads\n- prefab: InhouseAds\n  with: {{ fullScreen: '{}' }}",
                                          server.Url("/games.json")));
    // The scene needs the descriptor's address, so the server comes before the run; the picture
    // needs the run, so it is made after it. Both are served before the first frame is played.
    server.Serve("/red.png", Png(ads.run, {1, 0, 0, 1}));
    server.Serve("/games.json", Descriptor({{"Red Racer", server.Url("/red.png"), "com.example.red"}}));
    // Without a configuration link the ad layer switches in-house ads off as it starts; they are wanted here.
    ads.run.Frames(2);
    Adds::Instance->DisableInhouse = Adds::Status::No;
    ads.run.Play(3.2f);
    const auto loaded = [] {
        return std::ranges::none_of(FindAll<CrossPromoController>(), &CrossPromoController::IsLoading);
    };
    ASSERT_TRUE(PlayUntilReal(ads.run, loaded, 10));
    // Cleared so that finding it true below proves that showing the in-house ad set it again. The
    // refusal after that can then only come from the slot being up, not from this flag.
    AddsCalling::Instance->CanShowAppOpen = false;
    AdsManager::Interstitial_Ad();
    ads.run.Frames(1);
    EXPECT_TRUE(IH_AdsManager::IsShowing(InHouseSlot::InHouseAd));
    EXPECT_FALSE(ads.Screen().IsFullScreenOpen());
    EXPECT_EQ(ads.Count("Inhouse_Ad_Shown"), 1);
    EXPECT_FALSE(ads.Sent("ad_impression"));
    // The app-open test itself refuses while the slot is up.
    EXPECT_TRUE(AddsCalling::Instance->CanShowAppOpen);
    EXPECT_FALSE(AddsCalling::Instance->CanShowAppOpenAd());
}

TEST(AddsCalling, TheConfigurationsSwitchKeepsAwayAllButThePersistentAndRewardedAds) {
    nlohmann::json settings = ScriptedAdSettings();
    settings["Disable_Ads"] = "yes";
    AdRun ads(settings);
    ads.PlayUntilStarted();
    // With the budget marked as spent, a missing paced or app-open ad can only be the work of the
    // configuration's switch.
    Prefs::SetInt("Show_Ads", 1);
    // Plays well past the timer's first wait, so a timer ad would have had its chance to come.
    ads.run.Play(TolvTimer::kFirstWait + 30);
    EXPECT_EQ(ads.Screen().BannersShown(), 0);
    EXPECT_FALSE(AdLoadingPrompt::Instance->Panel->IsActiveSelf() || ads.Sent("Timer_Ad"));
    EXPECT_FALSE(ShowsAfterPacedRequest(ads));
    Application::SetPaused(true);
    Application::SetPaused(false);
    ads.run.Play(1);
    EXPECT_FALSE(ads.Screen().IsFullScreenOpen());

    AdsManager::PresistAdCalling();
    EXPECT_TRUE(ads.Screen().IsFullScreenOpen());
    ads.CloseAd();
    int rewards = 0;
    AdsManager::Rewarded_Ad([&] { ++rewards; });
    EXPECT_EQ(ads.Screen().OpenFormat(), AdFormat::Rewarded);
    ads.run.Play(AdScreen::kRewardAfter + .2f);
    EXPECT_EQ(rewards, 1);
}

// Follows two callbacks through three ads: the first is watched, the second is left after one
// second, and the third is watched with no callback of its own.
TEST(AddsCalling, ARewardedAdRewardsOnceWhenWatchedAndNotWhenLeftEarly) {
    AdRun ads(ScriptedAdSettings());
    ads.PlayUntilStarted();
    int first = 0, second = 0;
    AdsManager::Rewarded_Ad([&] { ++first; });
    ASSERT_EQ(ads.Screen().OpenFormat(), AdFormat::Rewarded);
    ads.run.Play(AdScreen::kRewardAfter + .2f);
    EXPECT_EQ(first, 1);
    ads.Screen().CloseFullScreen();
    ads.run.Play(3);

    // Left early, the reward waits for the next rewarded ad that is watched, and is given once.
    AdsManager::Rewarded_Ad([&] { ++second; });
    ads.run.Play(1);
    ads.Screen().CloseFullScreen();
    ads.run.Play(3);
    EXPECT_EQ(second, 0);
    // Each request is counted, whether or not its ad rewards: the game mostly grants as it asks, with no callback.
    EXPECT_EQ(ads.Count("ad_reward"), 2);
    // The empty callback does not displace the one still waiting: watching this ad raises second
    // to 1, while first stays at 1 because its reward was already given.
    AdsManager::Rewarded_Ad({});
    ads.run.Play(AdScreen::kRewardAfter + .2f);
    ads.Screen().CloseFullScreen();
    ads.run.Play(1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(ads.Count("ad_reward"), 3);
}

// The networks are ready in both rounds, so only the Show_Ads value set before the start differs.
// The second trip to the background follows with no frame between, and must neither leave the
// network paused nor cost the ad.
TEST(AddsCalling, AReturnFromTheBackgroundShowsAnAppOpenAdOnceTheBudgetIsSpent) {
    for (const int showAds : {0, 1}) {
        SCOPED_TRACE(showAds);
        AdRun ads(ScriptedAdSettings());
        Prefs::SetInt("Show_Ads", showAds);
        ads.PlayUntilStarted();
        Application::SetPaused(true);
        EXPECT_TRUE(LevelPlayAdsManager::Instance->Network().IsPaused());
        Application::SetPaused(false);
        Application::SetPaused(true);
        Application::SetPaused(false);
        EXPECT_FALSE(LevelPlayAdsManager::Instance->Network().IsPaused());
        ads.run.Play(.5f);
        EXPECT_EQ(ads.Screen().IsFullScreenOpen(), showAds == 1);
    }
}

// The second click starts the two seconds afresh. Clicks at 0 and 1.5 hold until 3.5, so the
// return at 3.0 shows nothing, though the first click alone would have run out at 2.0. The return
// at 4.0 is past the hold and gets its ad.
TEST(AddsCalling, AClickKeepsAppOpenAdsAwayForTwoSecondsOfPlay) {
    AdRun ads(ScriptedAdSettings());
    Prefs::SetInt("Show_Ads", 1);
    ads.PlayUntilStarted();
    AdsManager::RestrictAppOpen();
    ads.run.Play(1.5f);
    AdsManager::RestrictAppOpen();
    ads.run.Play(1.5f);
    Application::SetPaused(true);
    Application::SetPaused(false);
    ads.run.Play(.5f);
    EXPECT_FALSE(ads.Screen().IsFullScreenOpen());
    ads.run.Play(.5f);
    Application::SetPaused(true);
    Application::SetPaused(false);
    ads.run.Play(.5f);
    EXPECT_TRUE(ads.Screen().IsFullScreenOpen());
}

TEST(AddsCalling, AFailedBannerFallsOverToTheOtherNetworkOncePerRequest) {
    AdRun ads(WithFill(0, 0));
    ads.run.Play(6);
    ads.run.Play(Adds::kFirstBannerDelay);
    // Each request adds two such lines, one for each network: 2 after the first banner, 4 after
    // the second request. A fall-over that went back to the network it came from would push the
    // count higher.
    const auto failures = [&] {
        return std::ranges::count_if(
            ads.run.LogLines(), [](const std::string& line) { return line.find("banner did not load") != line.npos; });
    };
    EXPECT_EQ(failures(), 2);
    AddsCalling::Instance->ShowBanner();
    ads.run.Play(5);
    EXPECT_EQ(failures(), 4);
}

// In the dual layout banner-1 sits top left and banner-2 top right. If one fails, the other keeps
// its corner and stays with "First"; if both fail, "Second" puts a single banner at the top.
TEST(AddsCalling, OneBannerOfAPairThatFailsLeavesTheOtherAloneAndOnlyBothFallOver) {
    struct Case {
        const char* failing;
        std::vector<Align> shown;
        const char* network;
    };
    for (const Case& each : {Case{"banner-1", {Align::TopRight}, "First"}, Case{"banner-2", {Align::TopLeft}, "First"},
                             Case{"both", {Align::Top}, "Second"}}) {
        SCOPED_TRACE(each.failing);
        nlohmann::json settings = ScriptedAdSettings();
        for (const char* unit : {"banner-1", "banner-2"}) {
            // The string_view makes this compare the text; two plain char pointers would compare
            // addresses.
            if (each.failing == std::string_view(unit) || each.failing == std::string_view("both"))
                settings["networks"]["max"]["unitFill"][unit] = 0;
        }
        AdRun ads(settings, "- { prefab: Ads, Adds: { Banner: SmartBanner, smartType: Dual } }");
        ads.PlayUntilStarted();
        ads.run.Play(Adds::kFirstBannerDelay);
        // Asked again, as the hide-banner button does when the banner comes back: the pair starts afresh.
        for (int request = 0; request < 2; ++request) {
            SCOPED_TRACE(request);
            const List<Object*>& shown = ads.run["Banners"].Children();
            std::vector<Align> places;
            for (const Object* banner : shown) places.push_back(*Sizing::Of(*banner).anchor);
            EXPECT_EQ(places, each.shown);
            for (const Object* banner : shown) {
                EXPECT_EQ(banner->FindDescendant("Network")->Require<Text>().GetText(), each.network);
            }
            // The two networks' flags must never both be true, or two networks would claim the
            // same banner place.
            EXPECT_EQ(AppLovinAdsManager::Instance->IsBannerShowing(), each.network == std::string_view("First"));
            EXPECT_EQ(LevelPlayAdsManager::Instance->isLevelPlayBannerLoaded,
                      each.network == std::string_view("Second"));
            AddsCalling::Instance->ShowBanner();
            ads.run.Play(1);
        }
    }
}

// Failures are counted for each request separately. If the two from the first request still
// counted, the left banner's new failure would look like a failed pair and bring "Second" back,
// although the right banner fills.
TEST(AddsCalling, APairThatFellOverAsksForBothItsBannersAgainAtTheNextRequest) {
    nlohmann::json settings = ScriptedAdSettings();
    settings["networks"]["max"]["unitFill"] = {{"banner-1", 0}, {"banner-2", 0}};
    AdRun ads(settings, "- { prefab: Ads, Adds: { Banner: SmartBanner, smartType: Dual } }");
    ads.PlayUntilStarted();
    ads.run.Play(Adds::kFirstBannerDelay);
    ASSERT_TRUE(LevelPlayAdsManager::Instance->isLevelPlayBannerLoaded);
    // The right one comes back; the left one still fails, first.
    AppLovinAdsManager::Instance->Network().Settings().unitFill.erase("banner-2");
    AddsCalling::Instance->ShowBanner();
    ads.run.Play(1);
    const List<Object*>& shown = ads.run["Banners"].Children();
    ASSERT_EQ(shown.Count(), 1);
    EXPECT_EQ(Sizing::Of(*shown[0]).anchor, Align::TopRight);
    // Once "First" has a banner up again, the one that stood in for it must be gone.
    EXPECT_FALSE(LevelPlayAdsManager::Instance->isLevelPlayBannerLoaded);
}

// The first hold raises the scale from 0 to 1. The second begins while it is still 1, so if it
// saved what it found, the game would end up running; the scale saved first, 0, must win.
TEST(AddsCalling, TwoOverlappingTimeHoldsGiveBackThePausedScale) {
    AdRun ads(ScriptedAdSettings());
    ads.run.Frames(1);
    Time::SetScale(0);
    AddsCalling::Instance->SetTime();
    ads.run.Play(.2f);
    AddsCalling::Instance->SetTime();
    EXPECT_EQ(Time::Scale(), 1);
    ads.run.Play(1);
    EXPECT_EQ(Time::Scale(), 0);
}

// The game changes the scale while the ad holds the clock: the change must have no effect until
// the ad closes, and then apply. The first ad covers a stop, the second a start.
TEST(AddsCalling, AFullScreenAdHoldsThePlayAndGivesBackWhatTheGameAskedForMeanwhile) {
    AdRun ads(ScriptedAdSettings());
    ads.PlayUntilStarted();
    AdsManager::PresistAdCalling();
    // The failure panel stops the game as the ad opens; closing the ad must not start it again.
    Time::SetScale(0);
    ads.run.Play(1);
    // Compared with a small bound because the held scale need not be exactly zero; after closing,
    // the value is checked exactly.
    EXPECT_LT(Time::Scale(), 1e-3f);
    ads.CloseAd();
    EXPECT_EQ(Time::Scale(), 0);

    AdsManager::PresistAdCalling();
    // Lets the ad take hold of the clock before the game asks for full speed.
    ads.run.Frames(2);
    Time::SetScale(1);
    ads.run.Play(1);
    EXPECT_LT(Time::Scale(), 1e-3f);
    ads.CloseAd();
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace tiptoe
