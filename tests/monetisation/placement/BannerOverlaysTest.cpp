/*
 * Tests two things that work around the banner: a panel that keeps it hidden while open, and
 * components that wait for a change of scene to start tutorials. The first test follows the
 * AppLovin banner through scripted ads; the second runs without ads and watches the components
 * disappear from their object.
 */
#include <gtest/gtest.h>

#include "../ads/AdsFixture.h"
#include "engine/platform/Prefs.h"
#include "monetisation/ads/AddsCalling.h"
#include "monetisation/ads/AppLovinAdsManager.h"
#include "monetisation/placement/BannerOverlays.h"

namespace tiptoe {
namespace {

// A missing manager counts as no banner, so this can be polled in any frame.
bool BannerUp() { return AppLovinAdsManager::Instance && AppLovinAdsManager::Instance->IsBannerShowing(); }

TEST(BannerOverlaysTest, APanelKeepsTheBannerAwayWhileOpenAndBringsItBackAtOnceWhenItCloses) {
    AdRun ads(ScriptedAdSettings(), "[{ prefab: Ads }, { name: Shop, active: false, HideBanner: }]");
    ads.PlayUntilStarted();
    AddsCalling::Instance->ShowBanner();
    ASSERT_TRUE(ads.run.PlayUntil(BannerUp, 10));

    // The banner goes within this call: it is checked with no frame played in between.
    ads.run["Shop"].SetActive(true);
    EXPECT_FALSE(BannerUp());
    // A banner asked for meanwhile is sent away again.
    AddsCalling::Instance->ShowBanner();
    ads.run.Play(1.5f);
    EXPECT_FALSE(BannerUp());

    ads.run.Play(0.5f);
    ads.run["Shop"].SetActive(false);
    EXPECT_TRUE(ads.run.PlayUntil(BannerUp, 1));
    // Four more seconds would expose a hiding that goes on repeating after the panel has closed.
    ads.run.Play(4);
    EXPECT_TRUE(BannerUp()) << "the hiding stopped with the panel";
}

TEST(BannerOverlaysTest, TheTutorialStartersActOnTheNextSceneAndAreGoneOnceTheTutorialIsDone) {
    // The object is persistent, so the same Starters outlives the scene opened below and its
    // components can be asked again.
    TestRun run("[{ name: Starters, persistent: true, TolvAutoBannerToturial: { Delay: 2 }, TolvAdsOnSceneChange: }]");
    Object& starters = run["Starters"];
    // The scene it comes with has tutorials of its own, which come first.
    run.Play(2.5f);
    // Still there after 2.5 seconds although Delay is 2, because the delay runs from the next
    // scene. There 1.5 seconds is too short and one more is enough.
    EXPECT_NE(starters.Get<TolvAutoBannerToturial>(), nullptr);
    run.OpenText("[{ name: Menu }]");
    run.Frames(1);
    EXPECT_TRUE(run.Logged("Scene Changed to: Test"));
    EXPECT_EQ(starters.Get<TolvAdsOnSceneChange>(), nullptr);
    run.Play(1.5f);
    EXPECT_NE(starters.Get<TolvAutoBannerToturial>(), nullptr);
    run.Play(1);
    EXPECT_EQ(starters.Get<TolvAutoBannerToturial>(), nullptr);

    Prefs::SetInt("BannerTutorial", 1);
    run.OpenText("[{ name: Later, TolvAutoBannerToturial:, TolvAdsOnSceneChange: }]");
    // With the tutorial already done both components go in their first frame, without waiting for
    // a delay or another scene.
    run.Frames(1);
    EXPECT_EQ(run["Later"].Get<TolvAutoBannerToturial>(), nullptr);
    EXPECT_EQ(run["Later"].Get<TolvAdsOnSceneChange>(), nullptr);
}

}  // namespace
}  // namespace tiptoe
