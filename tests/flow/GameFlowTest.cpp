/*
 * Checks the parts of the game that run across scenes and pauses: volume settings, screen fades,
 * skipping of cutscenes and the countdown before an advert. Each test opens a small scene or the
 * real GamePlay one, drives the component through its public calls, and plays the run on. Several
 * hold game time or show a pausing panel first, because what they test must tell real time from
 * game time.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/cinematics/Director.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "flow/GameManager.h"
#include "monetisation/placement/PracticeAds.h"
#include "support/TestRun.h"
#include "world/cutscenes/Fading.h"
#include "world/cutscenes/Timelines.h"

namespace tiptoe {
namespace {

TEST(GameManagerTest, VolumesReachTheMixerAndNoneIsSilenceNotInfinity) {
    TestRun run;
    // Stored before the scene opens, because the volumes are expected on the mixer after its first
    // frame.
    Prefs::SetFloat("Music", 0.5f);
    Prefs::SetFloat("Effects", 0);
    run.Open("GamePlay");
    run.Frames();
    // Half volume is 20 * log10(0.5) = -6.02 decibels, as Effects shows below; Music lies 5 lower.
    // The logarithm of 0 has no finite value, so silence is held at -80.
    EXPECT_NEAR(AudioMixer::Decibels("Music"), -11.02f, 0.01f);
    EXPECT_EQ(AudioMixer::Decibels("Effects"), -80);

    GameManager::instance->ChangeMusicVolume(0);
    GameManager::instance->ChangeEffectsVolume(0.5f);
    EXPECT_EQ(AudioMixer::Decibels("Music"), -80);
    EXPECT_NEAR(AudioMixer::Decibels("Effects"), -6.02f, 0.01f);
}

TEST(FadingTest, ANewFadeReplacesTheRunningOneAndEndsWhileTheGameIsPaused) {
    TestRun run("[{ prefab: ScreenFade }]");
    const CanvasGroup& cover = run.Get<CanvasGroup>("Cover");
    Time::SetScale(0);
    Fading::Instance()->DoFadingDo();
    run.Play(1.5f);
    EXPECT_NEAR(cover.Alpha(), 0.5f, 0.05f);

    // A fade is fully dark by 0.9 seconds and gone by 2.1, so at 1.5 the first is on its way out.
    // Left running, it would switch the cover off in the middle of the second.
    Fading::Instance()->DoFadingDo();
    run.Play(0.9f);
    EXPECT_EQ(cover.Alpha(), 1);
    run.Play(1.2f);
    EXPECT_FALSE(cover.Owner().IsActive() || cover.BlocksRaycasts());
}

TEST(SkipTimelineTest, SkipsOnlyTheFirstThatPlaysOrTheLastItPaused) {
    TestRun run(R"(
- { for: { name: [Idle, First, Second] }, name: $name, Director: { duration: 60 } }
- { name: Buttons, SkipTimeline: { playableDirectors: [Idle, First, Second] } }
)");
    auto& buttons = run.Get<SkipTimeline>();
    auto &first = run.Get<Director>("First"), &second = run.Get<Director>("Second");
    first.Play();
    second.Play();
    buttons.SkipNew();
    // A second skip straight after the first must not run on into Second. Idle never played, so it
    // is passed over although it heads the list.
    buttons.Skip();
    run.Play(0.2f);
    EXPECT_FALSE(first.IsPlaying());
    EXPECT_TRUE(second.IsPlaying());

    buttons.DirectorPause();
    // Nothing plays now, so the skip falls back on Second, the one DirectorPause() has just
    // paused.
    buttons.SkipNew();
    run.Play(0.2f);
    EXPECT_EQ(second.GetState(), Director::State::Stopped);
}

TEST(AdPlacementTest, TheCountdownWaitsOutAPauseAndThenRunsInRealTime) {
    TestRun run(R"(
- { name: Environment, Environment: }
- { name: Difficulty, DifficultyLevel: { practiceSettings: { showAd: true } } }
- { name: Ads, PracticeAds: { infoBeforeAds: Countdown, timerAds: Countdown } }
- { name: Countdown, active: false, Text: }
- { name: Panel, active: false, PauseOnShow: }
)");
    run.Frames();
    run.Get<PracticeAds>().StartCoroutineAds();
    run["Panel"].SetActive(true);
    // Far longer than the advert takes to come due, yet the open panel holds the countdown back.
    run.Play(310);
    EXPECT_TRUE(AudioListener::IsPaused());
    EXPECT_FALSE(run["Countdown"].IsActive());

    run["Panel"].SetActive(false);
    run.Play(0.5f);
    EXPECT_EQ(run.Get<Text>("Countdown").GetText(), "5");
    run["Panel"].SetActive(true);
    // Once it shows, the countdown no longer heeds the pause: its 5 seconds run out with the panel
    // open.
    run.Play(5);
    EXPECT_FALSE(run["Countdown"].IsActive());
}

}  // namespace
}  // namespace tiptoe
