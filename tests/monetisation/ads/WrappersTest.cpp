/*
 * Tests the wrappers around the ad networks through a whole scene: the size of the MREC, the
 * revenue in impression events, and the hide button that accompanies a banner. Scene writes the
 * wanted banner network into the YAML, AdRun opens it with scripted settings, and the ads must
 * have started before a banner is asked for. Panels and buttons are read from the scene's objects,
 * impressions from the analytics file.
 */
#include <fstream>

#include "AdsFixture.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Find.h"
#include "engine/ui/Widget.h"
#include "engine/ui/controls/Button.h"
#include "monetisation/ads/Adds.h"
#include "monetisation/ads/AddsCalling.h"
#include "monetisation/ads/AdsManager.h"
#include "monetisation/ads/AppLovinAdsManager.h"
#include "monetisation/ads/LevelPlayAdsManager.h"
#include "monetisation/analytics/AnalyticsSdk.h"
#include "monetisation/placement/HideBannerHandler.h"

namespace tiptoe {
namespace {

constexpr std::string_view kWithButtons = R"(
- prefab: Analytics
- { prefab: Ads, Adds: { CanShowBannerHideBtn: Yes, BannerPrefKey: $network } }
- { prefab: HideBannerButtons, name: Buttons }
)";

// Swaps the eight characters of $network for the given name. The marker must be in the text:
// without it find gives npos and replace throws.
std::string Scene(std::string_view network) {
    std::string scene(kWithButtons);
    scene.replace(scene.find("$network"), 8, network);
    return scene;
}

/// The panels that the ad screen shows at the top edge and for the MREC.
std::vector<Object*> Shown() {
    std::vector<Object*> shown;
    for (Object* panel : FindObject("Banners")->Children()) {
        if (panel->IsActiveSelf()) shown.push_back(panel);
    }
    return shown;
}

bool ButtonShown(AdRun& ads) { return ads.run["Hide Banner Place 1"].IsActiveSelf(); }

TEST(Wrappers, TheMrecIs500WideAndAnImpressionsRevenueGoesOutAsANumber) {
    // With Banner set to None the MREC is the one panel on screen, so front() below is sure to be
    // the MREC.
    AdRun ads(ScriptedAdSettings(), "[{ prefab: Analytics }, { prefab: Ads, Adds: { Banner: None } }]");
    ads.PlayUntilStarted();
    AddsCalling::Instance->CanShowNativeAd = true;
    AppLovinAdsManager::Instance->ShowNativeBanner();
    ads.run.Play(1);
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown().front()->Require<Widget>().GetSizing().size.x, AppLovinAdsManager::kMrecWidth);
    EXPECT_EQ(AppLovinAdsManager::kMrecWidth, 500);

    AdsManager::PresistAdCalling();
    ads.run.Frames(3);
    std::ifstream file(AnalyticsSdk::File());
    int impressions = 0;
    for (std::string line; std::getline(file, line);) {
        const nlohmann::json event = nlohmann::json::parse(line);
        // Other events and impressions without a value are passed over, so the count after the
        // loop is needed: without it a file with nothing to check would pass.
        if (event["event"] != "ad_impression" || !event["parameters"].contains("value")) continue;
        ++impressions;
        EXPECT_TRUE(event["parameters"]["value"].is_number()) << line;
    }
    EXPECT_GE(impressions, 1);
}

TEST(Wrappers, AClickedLevelPlayBannerTakesItsButtonAlongOnceThePlayerIsBack) {
    AdRun ads(ScriptedAdSettings(), Scene("IronSource"));
    // Marks the banner tutorial as done, so that the button seen below belongs to the banner and
    // not to the tutorial.
    Prefs::SetInt("BannerTutorial", 1);
    ads.PlayUntilStarted();
    AddsCalling::Instance->ShowBanner();
    ads.run.Play(1);
    ASSERT_EQ(Shown().size(), 1);
    ASSERT_TRUE(ButtonShown(ads));

    LevelPlayAdsManager& levelPlay = *LevelPlayAdsManager::Instance;
    Shown().front()->Require<Button>().Click();
    ads.run.Frames(1);
    EXPECT_TRUE(levelPlay.IsBannerAdClicked);
    // One frame after the click the flag is still up. Within two more the player counts as back,
    // and the flag, the banner and its button all go.
    ads.run.Frames(2);
    EXPECT_FALSE(levelPlay.IsBannerAdClicked);
    EXPECT_FALSE(ButtonShown(ads));
    EXPECT_TRUE(Shown().empty());
}

TEST(Wrappers, AFailedBannerLeavesTheTutorialsButton) {
    for (const char* network : {"Max", "IronSource"}) {
        SCOPED_TRACE(network);
        nlohmann::json settings = ScriptedAdSettings();
        // Both fills are set to zero on each pass, whichever network the scene names, so the
        // banner asked for below cannot come.
        settings["networks"]["max"]["banner"]["fill"] = 0;
        settings["networks"]["levelPlay"]["banner"]["fill"] = 0;
        AdRun ads(settings, Scene(network));
        ads.PlayUntilStarted();
        // The tutorial puts the button up before a banner has been asked for, so the failure that
        // follows must not take down a button that is not the banner's.
        HideBannerHandler::Instance()->ShowTutorial();
        ASSERT_TRUE(ButtonShown(ads));
        AddsCalling::Instance->ShowBanner();
        ads.run.Play(1);
        EXPECT_TRUE(ButtonShown(ads)) << "the tutorial's button went with a failed banner";
    }
}

}  // namespace
}  // namespace tiptoe
