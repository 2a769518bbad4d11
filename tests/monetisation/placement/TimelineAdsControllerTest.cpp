/*
 * Checks whether skipping a cutscene opens an interstitial, in the full share of ads and in the
 * half share. Scene writes the share into the YAML, and SkipShowsAnAd plays and skips the cutscene
 * once. The outcome depends on earlier skips, so the calls made on one AdRun belong together and
 * in order.
 */
#include "../ads/AdsFixture.h"
#include "monetisation/placement/TimelineAdsController.h"

namespace tiptoe {
namespace {

constexpr std::string_view kScene = R"(
- { prefab: Ads, Adds: { Ads: $share } }
- { name: Cutscene, Director: { duration: 10 }, TolvPlayable: }
- name: Overlay
  Canvas:
  TimelineAdsController: { timelinePanel: Bars, DurationTxt: Running Time, SkipBtn: Skip, Toturial: Hint, BgImage: Hint }
  children:
    - { name: Bars, active: false }
    - { name: Running Time, Text: }
    - { name: Skip, Image: , Button: }
    - { name: Hint, Image: }
)";

std::string Scene(std::string_view share) {
    std::string scene(kScene);
    scene.replace(scene.find("$share"), 6, share);
    return scene;
}

/// Plays the cutscene, skips it and says whether an ad came of it.
bool SkipShowsAnAd(AdRun& ads) {
    ads.run.Get<TolvPlayable>("Cutscene").playCutscene();
    ads.run.Play(1);
    TimelineAdsController::Instance->SkipCutscene();
    // Read before another frame passes, so the ad has to open within SkipCutscene itself. It is
    // closed again so that the next skip starts with an empty screen.
    const bool shown = ads.Screen().IsFullScreenOpen();
    if (shown) ads.CloseAd();
    ads.run.Play(1);
    return shown;
}

TEST(TimelineAdsController, ASkipCostsAnInterstitialAfterTheFirstOneInTheFullShareOnly) {
    {
        // Kept in its own scope so that this run ends before the next one opens, as both are
        // reached through the same static Instance.
        AdRun ads(ScriptedAdSettings(), Scene("P100"));
        ads.PlayUntilStarted();
        EXPECT_FALSE(SkipShowsAnAd(ads));
        EXPECT_FALSE(ads.Sent("Timeline_Skipped"));
        EXPECT_TRUE(SkipShowsAnAd(ads));
        EXPECT_EQ(ads.Count("Timeline_Skipped"), 1);
    }
    AdRun ads(ScriptedAdSettings(), Scene("P50"));
    ads.PlayUntilStarted();
    EXPECT_FALSE(SkipShowsAnAd(ads));
    // The second skip is the one that counts, since the first is free in the full share as well.
    EXPECT_FALSE(SkipShowsAnAd(ads));
    EXPECT_FALSE(ads.Sent("Timeline_Skipped"));
}

}  // namespace
}  // namespace tiptoe
