/*
 * Checks the download of the remote configuration and how its entries reach the ids, the pacing,
 * the timer and the second network's start. A local web server plays the remote side, and
 * RemoteRun starts a game pointed at it and returns once the download has ended, well or badly.
 * Tests then read AddIds, Adds, TolvTimer and the outcome text. Pages must be served before the
 * run is built, because the request goes out while the constructor waits.
 */
#include <chrono>
#include <locale>
#include <thread>

#include "AdsFixture.h"
#include "engine/ui/Text.h"
#include "monetisation/ads/AddIds.h"
#include "monetisation/ads/Adds.h"
#include "monetisation/ads/AdsProvider.h"
#include "monetisation/ads/LevelPlayAdsManager.h"
#include "monetisation/ads/TolvTimer.h"
#include "support/LocalWebServer.h"
#include "support/RealTime.h"

namespace tiptoe {
namespace {

/// A run whose configuration link points at the test's server, with short limits.
struct RemoteRun {
    RemoteRun(LocalWebServer& server, std::string_view path) : ads(Settings(server, path)) {
        // Is_JsonLoaded turns true after a failed download too, so this wait also suits the error
        // pages. EXPECT is used because a GoogleTest ASSERT returns from its function, which a
        // constructor does not allow.
        EXPECT_TRUE(PlayUntilReal(
            ads.run, [] { return AdsProvider::Is_JsonLoaded(); }, 10));
    }
    // Static, so it can supply the settings before the ads member exists, and so a test can adjust
    // them and build its own AdRun.
    static nlohmann::json Settings(LocalWebServer& server, std::string_view path) {
        nlohmann::json settings = ScriptedAdSettings();
        settings["ids"]["JsonLink"] = server.Url(std::string(path));
        // Tight enough for the failing pages to hit: a stall of 3 seconds outlasts the 0.5
        // allowed, and a value of 500 characters exceeds 400 bytes.
        settings["remote"] = {{"connectSeconds", 1}, {"totalSeconds", 0.5}, {"maxBytes", 400}};
        return settings;
    }
    AdRun ads;
};

std::string Entries(const std::string& entries) { return R"({"Android": [)" + entries + "]}"; }

// Each page fails in its own way: status, time, size, syntax, an empty list, or another platform's
// entries. The 500 page carries a valid body, so a reader that looked past the status would take
// its banner id.
TEST(AdsProvider, AnyAnswerButAUsableFileLeavesTheBuildsValuesAndTurnsInHouseAdsOff) {
    LocalWebServer server;
    server.Serve("/404", "gone", 404);
    server.Serve("/500", Entries(R"({"AppLovinBannerId": "x"})"), 500);
    server.Stall("/stall", 3);
    server.Serve("/large", Entries(R"({"AppLovinBannerId": ")" + std::string(500, 'x') + R"("})"));
    server.Serve("/broken", R"({"Android": [{"AppLovinBannerId": "x")");
    server.Serve("/empty", Entries(""));
    server.Serve("/other", R"({"iOS": [{"AppLovinBannerId": "x"}]})");
    for (const char* path : {"/404", "/500", "/stall", "/large", "/broken", "/empty", "/other"}) {
        SCOPED_TRACE(path);
        RemoteRun remote(server, path);
        // One hit means that a failed download is not tried again.
        EXPECT_EQ(server.Hits(path), 1);
        EXPECT_EQ(AddIds::Get().AppLovinBannerId, "banner-1");
        EXPECT_EQ(Adds::Instance->DisableInhouse, Adds::Status::Yes);
        EXPECT_FALSE(AdsProvider::IdsMatched());
        EXPECT_TRUE(AdsProvider::Outcome().starts_with("Json failed")) << AdsProvider::Outcome();
        // The test panel says what came of it, rather than that it came.
        remote.ads.run["Ad Test Panel"].SetActive(true);
        remote.ads.run.Frames(2);
        EXPECT_EQ(remote.ads.run.Get<Text>("Json Status").GetText(), AdsProvider::Outcome());
        // The second network waits for the download, and goes on once it has ended however it ended.
        EXPECT_TRUE(remote.ads.run.PlayUntil([] { return LevelPlayAdsManager::Instance->IsStarted(); }, 2));
        // The server's address must not appear in any log line, even when the download fails.
        for (const std::string& line : remote.ads.run.LogLines()) {
            EXPECT_EQ(line.find("127.0.0.1"), std::string::npos) << line;
        }
    }
}

// The two entries mix numbers and quoted numbers, and both forms must be read. An id that neither
// entry names, such as "inter-1", keeps the build's value.
TEST(AdsProvider, EveryEntryIsAppliedInTurnAndTheLastHasTheLastWord) {
    LocalWebServer server;
    server.Serve("/ads.json",
                 Entries(R"({"AppLovinBannerId": "", "Disable_Ads": "yes", "ad_provider": "IS", "AdsLimit": 4},
                            {"AppLovinRVId": "rewarded-9", "Ads_Percentage": "50", "TimeInSec": "45", "CoolDownTime": 2,
                             "ad_miss_count": "3", "Disable_Inhouse_Ads": null, "AdsLimit": "0"})"));
    RemoteRun remote(server, "/ads.json");
    const AddIds& ids = AddIds::Get();
    EXPECT_EQ(ids.AppLovinBannerId, "");
    EXPECT_EQ(ids.AppLovinRVId, "rewarded-9");
    EXPECT_EQ(ids.AppLovinInterstitialId, "inter-1");
    const Adds& adds = *Adds::Instance;
    // The first entry said "yes", but the last one leaves the key out, and that reads as No. The
    // provider preference, by contrast, survives from the first entry.
    EXPECT_EQ(adds.DisableAds, Adds::Status::No);
    EXPECT_EQ(adds.DisableInhouse, Adds::Status::No);
    EXPECT_EQ(adds.PrefKey, Adds::AdPrefKey::IronSource);
    EXPECT_EQ(adds.Ads, Adds::AdsPercentage::P50);
    // The last entry's "0" is not taken as a limit, so the 4 from the first stays.
    EXPECT_EQ(adds.AdsLimit, 4);
    EXPECT_EQ(Adds::AdsMissCount(), 3);
    EXPECT_EQ(TolvTimer::Instance->tempTime, 90);
    EXPECT_EQ(TolvTimer::Instance->CoolDownTime, 2);
    EXPECT_FALSE(AdsProvider::IdsMatched());
    EXPECT_TRUE(AdsProvider::Outcome().starts_with("Json is Loaded")) << AdsProvider::Outcome();
}

TEST(AdsProvider, TheIdsMatchWhenTheFileGivesTheBuildsOwnInAnyOrderOrLeavesThemOut) {
    LocalWebServer server;
    // These are four of the build's own values under each other's names: the comparison asks
    // whether a value is known, not which key holds it. "inter-2" below is unknown, so that file
    // does not match.
    server.Serve("/shuffled", Entries(R"({"AppLovinBannerId": "abc123def", "AppLovinInterstitialId": "rewarded-1",
                                          "AppLovinRVId": "banner-1", "IronSourceAppKey": "inter-1"})"));
    server.Serve("/short", Entries(R"({"TimeInSec": "30"})"));
    server.Serve("/new", Entries(R"({"AppLovinInterstitialId": "inter-2"})"));
    for (const auto& [path, matched] : {std::pair{"/shuffled", true}, {"/short", true}, {"/new", false}}) {
        SCOPED_TRACE(path);
        RemoteRun remote(server, path);
        EXPECT_EQ(AdsProvider::IdsMatched(), matched);
    }
}

TEST(AdsProvider, NumbersAreReadTheSameInEveryLocaleAndNoneIsNegative) {
    struct CommaDecimals : std::numpunct<char> {
        // A stream created under this locale would stop at the point and read "45.5" as 45, which
        // the exact checks below would catch.
        char do_decimal_point() const override { return ','; }
    };
    // The locale takes ownership of the facet, so the plain new needs no delete. The earlier
    // locale is kept to be put back at the end, since the global one is shared by every test in
    // the process.
    const std::locale earlier = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    LocalWebServer server;
    server.Serve("/decimals", Entries(R"({"TimeInSec": "45.5", "CoolDownTime": " 1.5 ", "ad_miss_count": "abc"})"));
    server.Serve("/negative", Entries(R"({"TimeInSec": "-1", "CoolDownTime": "-2", "ad_miss_count": "-5",
                                          "AdsLimit": "-3"})"));
    {
        RemoteRun remote(server, "/decimals");
        EXPECT_EQ(TolvTimer::Instance->TimeToEnd, 45.5f);
        EXPECT_EQ(TolvTimer::Instance->CoolDownTime, 1.5f);
        // Text that is not a number reads as zero.
        EXPECT_EQ(Adds::AdsMissCount(), 0);
    }
    {
        RemoteRun remote(server, "/negative");
        // A negative interval would be an ad every frame: it stops them instead.
        EXPECT_TRUE(TolvTimer::Instance->Stop);
        EXPECT_EQ(Adds::AdsMissCount(), 0);
        EXPECT_EQ(Adds::Instance->AdsLimit, 0);
        EXPECT_EQ(Adds::Instance->Ads, Adds::AdsPercentage::P100);
    }
    std::locale::global(earlier);
}

TEST(AdsProvider, ASwitchOffThatComesAfterTheFirstBannerHidesItAtOnceAndKeepsAdsAway) {
    LocalWebServer server;
    // A configuration names its own banners, as a real one does.
    server.Serve("/late", LocalWebServer::Answer{.body = Entries(R"({"AppLovinBannerId": "banner-7",
                                                                     "AppLovinBanner2Id": "banner-8",
                                                                     "Disable_Ads": "yes"})"),
                                                 .stallSeconds = 1});
    nlohmann::json settings = RemoteRun::Settings(server, "/late");
    // Raised from 0.5 so that the answer, held back for one second, still arrives instead of
    // timing out.
    settings["remote"]["totalSeconds"] = 10;
    // Built directly, since RemoteRun would wait for the file, and this test needs the time before
    // it arrives.
    AdRun ads(settings);
    ASSERT_TRUE(ads.run.PlayUntil([&ads] { return ads.Screen().BannersShown() > 0; }, 10));
    // Confirms the order the test depends on: the banner is up while the configuration is still on
    // its way.
    ASSERT_FALSE(AdsProvider::Is_JsonLoaded());
    ASSERT_TRUE(PlayUntilReal(
        ads.run, [] { return AdsProvider::Is_JsonLoaded(); }, 10));
    ads.run.Frames(1);
    EXPECT_EQ(Adds::Instance->DisableAds, Adds::Status::Yes);
    EXPECT_EQ(ads.Screen().BannersShown(), 0);
    // Long enough for a banner to be asked for again or a full-screen ad to come, if the switch
    // had only hidden the current banner.
    ads.run.Play(40);
    EXPECT_EQ(ads.Screen().BannersShown(), 0);
    EXPECT_FALSE(ads.Screen().IsFullScreenOpen());
}

TEST(AdsProvider, WithoutALinkNothingIsFetchedAndTheSecondNetworkStartsAfterTwoSeconds) {
    AdRun ads(ScriptedAdSettings());
    // Checks just before the start and then 0.8 seconds after it, so the delay is pinned from both
    // sides.
    ads.run.Play(LevelPlayAdsManager::kStartWithoutLink - .2f);
    EXPECT_FALSE(LevelPlayAdsManager::Instance->IsStarted());
    ads.run.Play(1);
    EXPECT_TRUE(LevelPlayAdsManager::Instance->IsStarted());
    EXPECT_FALSE(AdsProvider::Is_JsonLoaded());
    EXPECT_EQ(WebRequest::Pending(), 0);
    EXPECT_EQ(Adds::Instance->DisableInhouse, Adds::Status::Yes);
}

}  // namespace
}  // namespace tiptoe
