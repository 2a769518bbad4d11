/*
 * Checks the timed interstitial against simulated play: when its loading panel appears, when the
 * ad follows, and what holds or restarts the count. Time is driven through AdRun, and the outcome
 * is read from the prompt's panel, the events sent, the ad screen and the fields of
 * TolvTimer::Instance.
 */
#include "AdsFixture.h"
#include "monetisation/ads/AdsManager.h"
#include "monetisation/ads/TolvTimer.h"

namespace tiptoe {
namespace {

bool Announced() { return AdLoadingPrompt::Instance->Panel->IsActiveSelf(); }

TEST(TolvTimer, TheTimerAdComesAfterThirtySecondsOfPlayNotCountingAPause) {
    AdRun ads(ScriptedAdSettings());
    ads.run.Play(10);
    Time::SetScale(0);
    // At a time scale of zero these 40 seconds do not count: 10 before and 19.5 after make 29.5,
    // just short of 30, and the next second passes it.
    ads.run.Play(40);
    EXPECT_FALSE(Announced());
    Time::SetScale(1);
    ads.run.Play(19.5f);
    EXPECT_FALSE(Announced());
    EXPECT_FALSE(ads.Sent("Timer_Ad"));
    ads.run.Play(1);
    EXPECT_TRUE(Announced());
    EXPECT_TRUE(ads.Sent("Timer_Ad"));
    EXPECT_LT(Time::Scale(), .001f) << "the game runs on under the loading panel";
    EXPECT_FALSE(ads.Screen().IsFullScreenOpen());
    ads.run.Play(TolvTimer::kLoadingPanel);
    EXPECT_FALSE(Announced());
    EXPECT_TRUE(ads.Screen().IsFullScreenOpen());

    // Paced interstitials give way while it cools down. The game held still under the loading panel, so the cool-down's
    // first wait runs on after the ad.
    EXPECT_TRUE(TolvTimer::Instance->IsInCoolDown);
    ads.CloseAd();
    ads.run.Play(TolvTimer::kFirstWait);
    EXPECT_FALSE(TolvTimer::Instance->IsInCoolDown);
}

TEST(TolvTimer, AnyOtherAdStartsTheCountAgainFromTheFullInterval) {
    AdRun ads(ScriptedAdSettings());
    ads.PlayUntilStarted();
    ads.run.Play(20);
    AdsManager::PresistAdCalling();
    ads.CloseAd();
    // Without a restart, 20 and 25 seconds would have passed 30. Counted from the other ad, 25 is
    // too short and 31 is enough.
    ads.run.Play(25);
    EXPECT_FALSE(ads.Sent("Timer_Ad"));
    ads.run.Play(6);
    EXPECT_TRUE(ads.Sent("Timer_Ad"));
}

TEST(TolvTimer, TheFiftyPercentModeDoublesTheIntervalFromItsFirstReset) {
    AdRun ads(ScriptedAdSettings(), "- { prefab: Ads, Adds: { Ads: P50 } }");
    EXPECT_EQ(TolvTimer::Instance->tempTime, 30);
    TolvTimer::Instance->ResetTimer();
    EXPECT_EQ(TolvTimer::Instance->tempTime, 60);
    TolvTimer::Instance->getTimeFromJson(0, 5);
    EXPECT_TRUE(TolvTimer::Instance->Stop);
    // The new interval is taken and doubled, 45 to 90, but it does not lift the Stop that the zero
    // interval set.
    TolvTimer::Instance->getTimeFromJson(45, 5);
    EXPECT_TRUE(TolvTimer::Instance->Stop);
    EXPECT_EQ(TolvTimer::Instance->tempTime, 90);
}

}  // namespace
}  // namespace tiptoe
