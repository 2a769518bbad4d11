/*
 * Drives the ad layer through its static calls and singletons, then checks what comes out: texts
 * of named objects, log lines, opened pages and recorded calls. Most tests build an AdRun from a
 * JSON of scripted settings and an optional scene, and work on the TestRun it holds as `run`.
 * Settings are edited before the AdRun is built, and singletons are used only after it. Time moves
 * only when a test asks for frames or play, so a test steps the run before it reads a text that
 * depends on an update.
 */
#include <sys/stat.h>

#include <chrono>
#include <fstream>

#include "AdsFixture.h"
#include "core/localisation/Localization.h"
#include "engine/assets/Content.h"
#include "engine/platform/Application.h"
#include "engine/platform/Host.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "monetisation/ads/AddIds.h"
#include "monetisation/ads/Adds.h"
#include "monetisation/ads/AddsCalling.h"
#include "monetisation/ads/AdsManager.h"
#include "monetisation/ads/AppLovinAdsManager.h"
#include "monetisation/ads/AppstoreHandler.h"
#include "monetisation/ads/TOLVAdsTest.h"
#include "monetisation/ads/TolvTimer.h"
#include "monetisation/analytics/AttributionSdk.h"
#include "monetisation/promotion/InhouseAdsHost.h"
#include "support/Browser.h"

namespace tiptoe {
namespace {

// The log is searched only after a start, an interstitial shown and closed, and the debugger
// opened, so lines from all those paths are covered. The two equality checks show that the
// scripted values were really loaded; without them the search could succeed merely because nothing
// was read.
TEST(AdLayer, TheIdentifiersAndKeysComeFromTheConfigurationAndAreNeverLogged) {
    AdRun ads(ScriptedAdSettings());
    ads.PlayUntilStarted();
    AdsManager::Interstitial_Ad();
    ads.CloseAd();
    AppLovinAdsManager::Instance->OpenDebugger();
    EXPECT_EQ(AddIds::Get().AppLovinInterstitialId, "inter-1");
    EXPECT_EQ(SdkKeyManager::GetSdkObject()->ApplovinSdkKey, "first-key");
    for (const std::string& line : ads.run.LogLines()) {
        for (const char* secret : {"inter-1", "rewarded-1", "banner-1", "first-key", "abc123def"}) {
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
    }
}

TEST(AdLayer, AConfigurationInTheDataFolderIsReadOnlyFromARegularFile) {
    TestRun run;
    const std::filesystem::path own = run.DataFolder() / AdsSettings::kFile;
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before Read opens it.
    std::ofstream(own) << R"({"Disable_Ads": "yes"})";
    ConfigurationFile file = ConfigurationFile::Read(AdsSettings::kFile);
    EXPECT_TRUE(file.isOwn);
    EXPECT_EQ(file.text, R"({"Disable_Ads": "yes"})");

    // A named pipe in its place would wait for a writer for ever; the game's own is read instead.
    std::filesystem::remove(own);
    // mkfifo fails when the path is already taken, so the regular file has to be removed first.
    // ASSERT ends the test here if there is no pipe, since the checks below would then only
    // describe a missing file.
    ASSERT_EQ(mkfifo(own.c_str(), 0600), 0);
    const auto started = std::chrono::steady_clock::now();
    file = ConfigurationFile::Read(AdsSettings::kFile);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    EXPECT_FALSE(file.isOwn);
    EXPECT_EQ(file.text, Content::ReadFile(AdsSettings::kFile));
    EXPECT_EQ(file.path, "content/" + std::string(AdsSettings::kFile));
}

TEST(AdLayer, ABrokenConfigurationCountsAsAMistakeOfItsFile) {
    TestRun run;
    const std::filesystem::path own = run.DataFolder() / AdsSettings::kFile;
    // The text stops after the colon, leaving a key without a value, so it cannot be parsed. The
    // mistake is on the file's only line, hence the ":1:" after the path in the expected message.
    std::ofstream(own) << R"({"Disable_Ads": )";
    AdsSettings::Get();
    EXPECT_TRUE(run.Logged(own.string() + ":1: the ad configuration is broken"));
    EXPECT_EQ(run.TakeFaults(), 1);
}

TEST(AdLayer, TheKeyTableFindsAnAccountByItsNameOrItsKeyAndNothingElse) {
    nlohmann::json settings = ScriptedAdSettings();
    // In nlohmann's brace lists, a list made up of pairs that start with a string becomes an
    // object, and any other list an array. So this is an array of two objects with two keys each.
    settings["sdkKeys"] = {{{"AccountName", "North"}, {"sdkKey", "key-n"}},
                           {{"AccountName", "South"}, {"sdkKey", "key-s"}}};
    AdRun ads(settings);
    EXPECT_EQ(SdkKeyManager::GetSDKProperty("South")->sdkKey, "key-s");
    EXPECT_EQ(SdkKeyManager::GetSDKProperty("key-n")->AccountName, "North");
    // The match is case-sensitive: "North" is in the table, "north" is not. A miss gives a null
    // pointer, so callers must check the result before using it.
    EXPECT_EQ(SdkKeyManager::GetSDKProperty("north"), nullptr);
    EXPECT_EQ(SdkKeyManager::GetSDKProperty(""), nullptr);
}

TEST(AdLayer, TheTestPanelShowsTheIdentifiersMaskedAndSaysThereIsNoLink) {
    AdRun ads(ScriptedAdSettings());
    ads.run.Frames(1);
    Object& panel = ads.run["Ad Test Panel"];
    panel.SetActive(true);
    ads.run.Frames(2);
    EXPECT_EQ(ads.run.Get<Text>("Json Status").GetText(), "Json Link is Empty !");
    panel.Require<TOLVAdsTest>().Show_AddIds();
    ads.run.Frames(1);
    std::string shown;
    for (Object* row : ads.run["Id List"].Children()) shown += row->Require<Text>().GetText() + "\n";
    // A masked value keeps its last two characters and gives its full length in brackets: nine
    // characters ending in "ef" show as ******ef (9). The number of stars is not the number of
    // hidden characters.
    EXPECT_THAT(shown, testing::HasSubstr("LevelPlayAppkey </color> = ******ef (9)"));
    EXPECT_THAT(shown, testing::HasSubstr("AppName </color> = "));
    EXPECT_THAT(shown, testing::Not(testing::HasSubstr("inter-1")));
    EXPECT_THAT(shown, testing::Not(testing::HasSubstr("abc123def")));

    Object& button = ads.run["Banner Type"];
    std::vector<Adds::BannerType> types;
    // Starting from None, three presses give TopBanner, SmartBanner and TopBanner again, so the
    // button alternates between two kinds and does not come back to None.
    Adds::Instance->Banner = Adds::BannerType::None;
    for (int press = 0; press < 3; ++press) {
        panel.Require<TOLVAdsTest>().Toggle_Banner_Type(button);
        types.push_back(Adds::Instance->Banner);
    }
    using enum Adds::BannerType;
    EXPECT_THAT(types, testing::ElementsAre(TopBanner, SmartBanner, TopBanner));

    // The native-ad panel's button switches that panel on its own object on and off.
    Object& native = ads.run["Native Ads Controller"];
    // Flag and label are noted after each press because the next press overwrites both. No frame
    // runs in between, so the label has to be rewritten within the call itself.
    std::vector<std::pair<bool, std::string>> presses;
    for (int press = 0; press < 2; ++press) {
        panel.Require<TOLVAdsTest>().NativeAdsController(native);
        presses.emplace_back(AddsCalling::Instance->CanShowNativeAd,
                             ads.run.Get<Text>("Native Ads Controller/Label").GetText());
    }
    EXPECT_THAT(presses,
                testing::ElementsAre(std::pair{true, R"(Native Ads Controller :<color="green"> Enabled </color>)"},
                                     std::pair{false, R"(Native Ads Controller :<color="red"> Disabled </color>)"}));
}

TEST(AdLayer, TheTestAdsSpeakThePlayersLanguageAndTheTestPanelStaysInEnglish) {
    AdRun ads(ScriptedAdSettings());
    Localization::SetCurrentLanguage(LanguageType::ja);
    ads.PlayUntilStarted();
    // bannerKind takes the first child of "Banners", so a banner must already be up before it is
    // called.
    ads.run.Play(Adds::kFirstBannerDelay);
    // Both helpers look their object up afresh on each call, so they read what is on screen at
    // that moment, even if it was rebuilt after a change of language.
    const auto text = [&](std::string_view path) { return ads.run.Get<Text>(path).GetText(); };
    const auto bannerKind = [&] {
        return ads.run["Banners"].Children()[0]->FindDescendant("Kind")->Require<Text>().GetText();
    };
    EXPECT_EQ(bannerKind(), "テスト広告 · バナー 320");

    AdsManager::PresistAdCalling();
    ads.run.Frames(1);
    EXPECT_EQ(text("Test Ad/Card/Kind"), "全画面のテスト広告");
    EXPECT_EQ(text("Close Ad/Label"), "あと3秒でとじる");
    EXPECT_EQ(text("Test Ad/Card/Note"), "これは本物の広告ではありません。だれにもお金ははらわれず、何も開きません。");

    // A change of language reaches what is up, the count and the banner too.
    Localization::SetCurrentLanguage(LanguageType::hi);
    // Only single frames have passed since the ad came up, so the count still stands at 3 and just
    // its wording changes.
    ads.run.Frames(1);
    EXPECT_EQ(text("Test Ad/Card/Kind"), "पूरी स्क्रीन का परीक्षण विज्ञापन");
    EXPECT_EQ(text("Close Ad/Label"), "3 सेकंड में बंद करो");
    EXPECT_EQ(bannerKind(), "परीक्षण विज्ञापन · बैनर 320");
    ads.CloseAd();

    AdsManager::Rewarded_Ad([] {});
    ads.run.Frames(1);
    EXPECT_EQ(text("Reward Note"), "इनाम पाने के लिए 5 सेकंड देखो");
    // Playing a little past kRewardAfter puts the check clearly beyond the threshold. The note
    // then turns from the countdown to the reward message, and the close button loses its count.
    ads.run.Play(AdScreen::kRewardAfter + .1f);
    EXPECT_EQ(text("Reward Note"), "इनाम मिल गया!");
    EXPECT_EQ(text("Close Ad/Label"), "बंद करो");
    ads.Screen().CloseFullScreen();

    AddsCalling::Instance->ShowNativeRating();
    AddsCalling::Instance->ShowAdsWithADLoading(3, false);
    ads.run.Frames(2);
    EXPECT_EQ(text("Rate Later/Label"), "बाद में");
    EXPECT_EQ(text("Loading Note"), "विज्ञापन लोड हो रहा है...");

    // The language is still Hindi here, so English labels show that the panel does not follow the
    // player's choice.
    ads.run["Ad Test Panel"].SetActive(true);
    ads.run.Frames(1);
    EXPECT_EQ(text("ShowInterstitial/Label"), "Interstitial");
    EXPECT_EQ(text("Show_AddIds/Label"), "Identifiers");
}

TEST(AdLayer, TheCardThatSaysAnAdIsLoadingLiesOverEveryPanel) {
    AdRun ads(ScriptedAdSettings(), R"(
- prefab: Ads
- { name: Panel, Canvas: { sortingOrder: 95 }, Widget: , Image: { color: White } })");
    ads.run.Frames(1);
    const Canvas& screen = ads.run.Get<Canvas>("Ad Screen");
    // The order is copied as a number because `screen` refers to the live canvas, whose order
    // changes while the prompt is up. The prompt must lift it above the scene's panel at 95, and
    // hiding it must bring back exactly this value.
    const int own = screen.SortingOrder();
    AdLoadingPrompt::Instance->ShowPanel(true);
    ads.run.Frames(1);
    EXPECT_GT(screen.SortingOrder(), 95);
    AdLoadingPrompt::Instance->ShowPanel(false);
    ads.run.Frames(1);
    EXPECT_EQ(screen.SortingOrder(), own);
}

TEST(AdLayer, ThePrivacyPageIsTheOneGivenOrElseTheConfiguredOneOrNone) {
    // Declared before both runs, the browser outlives them while serving as their host. Its list
    // of opened pages carries over from the first run to the second.
    Browser browser;
    {
        AdRun ads(ScriptedAdSettings());
        Application::SetHost(&browser);
        AdsManager::Privacy_Policy("");
        EXPECT_TRUE(browser.opened.empty());
        EXPECT_TRUE(ads.run.Logged("No privacy page is configured"));
        // An address of the file scheme is refused even though it was passed in explicitly.
        AdsManager::Privacy_Policy("file:///etc/passwd");
        EXPECT_TRUE(browser.opened.empty());
    }
    nlohmann::json settings = ScriptedAdSettings();
    settings["privacyPolicy"] = "https://tiptoe.invalid/privacy";
    AdRun ads(settings);
    Application::SetHost(&browser);
    AdsManager::Privacy_Policy("");
    AdsManager::Privacy_Policy("https://tiptoe.invalid/menu-privacy");
    // The empty argument falls back to the configured page, while a given one takes precedence
    // over it. Exactly two entries also confirm that the first run opened nothing.
    EXPECT_THAT(browser.opened,
                testing::ElementsAre("https://tiptoe.invalid/privacy", "https://tiptoe.invalid/menu-privacy"));
}

TEST(AdLayer, TheInhouseSlotsReachTheAdLayerThroughItsHost) {
    nlohmann::json settings = ScriptedAdSettings();
    settings["storeAddress"] = "https://store.invalid";
    AdRun ads(settings);
    const InhouseAdsHost& host = InhouseAdsHost::Current();
    EXPECT_FALSE(host.AdsDisabled());
    Adds::Instance->SetAdsStatus("yes");
    // The same host reference answers differently after SetAdsStatus, so it reads the ad layer's
    // present state and not a copy taken at the start.
    EXPECT_TRUE(host.AdsDisabled());
    EXPECT_FALSE(host.HasConfigurationLink());
    EXPECT_EQ(host.StoreAddress(), "https://store.invalid");
    AddsCalling::Instance->CanShowNativeAd = true;
    EXPECT_TRUE(host.CanShowNativeAd());
}

TEST(AdLayer, EveryFacadeCallReturnsWithoutAnAdLayer) {
    // The scene holds one bare object and no Ads prefab, so each call below has to cope without
    // the layer's objects.
    TestRun run("- { name: Nothing }");
    int rewards = 0;
    AdsManager::Interstitial_Ad();
    AdsManager::Interstitial_Ad_WithAdLoading(1, true);
    AdsManager::PresistAdCalling();
    AdsManager::Rewarded_Ad([&] { ++rewards; });
    AdsManager::RestrictAppOpen();
    AdsManager::Rate_Us();
    AdsManager::ShowNativeRating(false);
    AdsManager::MoreGames();
    AdsManager::Analytics("Something");
    // Playing on gives work that a call may have put off the chance to run. The reward callback
    // must still not have fired, as no ad was watched.
    run.Play(1);
    EXPECT_EQ(rewards, 0);
}

TEST(AdLayer, QuietingTheLogKeepsWarningsErrorsAndTheTestsCapture) {
    AdRun ads(ScriptedAdSettings());
    ads.run.Frames(2);
    EXPECT_FALSE(Log::InfoEnabled());
    std::vector<std::string> printed;
    // SetSink returns the sink it replaces, here the run's own capture, which is kept so that it
    // can be put back below.
    const Log::Sink capture = Log::SetSink([&](Log::Level, std::string_view line) { printed.emplace_back(line); });
    Log::Info("a detail");
    Log::Warning("a warning");
    // With an ordinary sink "a detail" is dropped and only the warning arrives. Once the old sink
    // is installed as a capture, an info line gets through although info is still switched off.
    Log::SetCapture(capture);
    Log::Info("seen by the test");
    EXPECT_THAT(printed, testing::ElementsAre("a warning"));
    EXPECT_TRUE(ads.run.Logged("seen by the test"));
}

TEST(AdLayer, EachNetworkHandsItsImpressionsToTheAttributionServiceOnceOrGoesOnWithoutIt) {
    for (const bool attribution : {false, true}) {
        SCOPED_TRACE(attribution);
        nlohmann::json settings = ScriptedAdSettings();
        settings["ids"]["TenjinSdkId"] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";
        AdRun ads(settings, attribution ? "- prefab: Ads\n- prefab: Analytics" : "- prefab: Ads");
        ads.PlayUntilStarted();
        // Loading again after the start-up gives each network a second occasion to subscribe, and
        // the count must still be one. Without the Analytics prefab it is zero, and the run
        // carries on.
        AppLovinAdsManager::Instance->LoadAds();
        ads.run.Play(2);
        const std::vector<std::string>& calls = AttributionSdk::Calls();
        EXPECT_EQ(std::ranges::count(calls, "SubscribeImpressions AppLovin"), attribution ? 1 : 0);
        EXPECT_EQ(std::ranges::count(calls, "SubscribeImpressions ironSource"), attribution ? 1 : 0);
    }
}

TEST(AdLayer, AReloadDuringTheStartUpWaitsForItRatherThanStartingAnother) {
    AdRun ads(ScriptedAdSettings());
    ads.run.Play(1);
    // This call falls inside the start-up. By the checks below, 2.5 beyond kStartDelay has been
    // played in all: the interstitial must be loaded by then, with neither a restart nor a
    // complaint about a missing initialisation in the log.
    AppLovinAdsManager::Instance->LoadAds();
    ads.run.Play(AppLovinAdsManager::kStartDelay + 1.5f);
    EXPECT_TRUE(AppLovinAdsManager::Instance->IsInterstitialLoaded());
    EXPECT_FALSE(ads.run.Logged("Restarting"));
    EXPECT_FALSE(ads.run.Logged("Not Initialized"));
}

}  // namespace
}  // namespace tiptoe
