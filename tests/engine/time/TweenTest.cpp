/*
 * Checks tweens started from code and tweens written in a scene, on a single object named Box.
 * Each test starts some, plays the run for a stretch of seconds, and compares the value reached
 * with what the easing should give at that moment. Ends get exact comparisons, values on the way a
 * tolerance.
 */
#include "engine/time/Tween.h"

#include "engine/animation/TweenPlayer.h"
#include "support/TestRun.h"

namespace tiptoe {
namespace {

struct Tweens : testing::Test {
    TestRun run{R"(
- name: Box
  TweenPlayer:
    tweens:
      - { id: Open, from: 0, to: 2, duration: 1, ease: Linear }
      - { id: Close, from: 2, to: 0, duration: 3, onComplete: [Object.SetActive: false] }
)"};
    // Must stay below run: members are initialised in order, and this one is looked up in it.
    Object& box = run["Box"];
};

TEST_F(Tweens, StartsAfterItsDelayFromThePresentValueAndEndsExactly) {
    int completed = 0;
    const Tween tween = Tween::Move(box, {4, 0, 0}, 1).WithEase(Ease::Linear).WithDelay(1);
    tween.OnComplete([&] { ++completed; });
    run.Play(0.5f);
    // The box moves during the delay, so the tween has to read its start when the delay ends: from
    // 2 to 4, half done at 1.5 seconds, gives 3.
    box.SetPosition({2, 0, 0});
    run.Play(1);
    EXPECT_NEAR(box.Position().x, 3, 0.05);
    run.Play(1);
    EXPECT_EQ(box.Position().x, 4);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(Tweens, YoYoComesBackAndOnlyRealTimeRunsInAPause) {
    float paused = 0, real = 0;
    Time::SetScale(0);
    Tween::To(box, paused, 1, 1);
    Tween::To(box, real, 1, 1).WithEase(Ease::Linear).YoYo(2).InRealTime();
    run.Play(1.25f);
    // The first pass ends at 1 second, and a quarter of the way back leaves 0.75. Both passes are
    // over at 2.25 seconds.
    EXPECT_NEAR(real, 0.75, 0.02);
    run.Play(1);
    EXPECT_EQ(real, 0);
    EXPECT_EQ(paused, 0);
}

TEST_F(Tweens, EndsByIdByCompletionOrWithItsTarget) {
    float killed = 0, completed = 0, orphaned = 0;
    Tween::To(box, killed, 1, 1).WithId("pulse");
    Tween::To(box, completed, 1, 1).Complete();
    Tween::To(box, orphaned, 1, 1).OnComplete([] { FAIL(); });
    Tween::KillAll(box, "pulse");
    // The orphaned tween is still running; the one with the id has just been killed.
    EXPECT_TRUE(Tween::AnyOn(box));
    run.Play(0.5f);
    box.Destroy();
    run.Play(1);
    EXPECT_EQ(killed, 0);
    EXPECT_EQ(completed, 1);
    // The default ease is not linear: it has covered about three quarters at half time. The value
    // then stays where the box's end left it, without OnComplete.
    EXPECT_NEAR(orphaned, 0.75, 0.05);
}

TEST_F(Tweens, AShakeStaysWithinItsStrengthAndEndsWhereItBegan) {
    Tween::ShakeScale(box, 1, 0.1f, 5);
    run.Play(0.4f);
    EXPECT_NE(box.LocalScale(), Vec3(1));
    EXPECT_THAT(box.LocalScale(), IsNear(Vec3(1), 0.1f));
    run.Play(1);
    EXPECT_EQ(box.LocalScale(), Vec3(1));
}

TEST_F(Tweens, TypingKeepsCharactersAndTagsWhole) {
    std::vector<std::string> shown;
    const auto show = [&](std::string_view text) {
        // The same text may be shown for many frames, so only changes are noted.
        if (shown.empty() || shown.back() != text) shown.emplace_back(text);
    };
    Tween::TypeText(box, "д<b>а</b>!", show, 1);
    run.Play(1.1f);
    EXPECT_THAT(shown, testing::ElementsAre("", "д<b>", "д<b>а</b>", "д<b>а</b>!"));
}

TEST_F(Tweens, RestartingAWrittenTweenStopsItsRival) {
    auto& player = run.Get<TweenPlayer>();
    player.Restart("Close");
    run.Play(0.5f);
    player.Restart("Open");
    EXPECT_EQ(box.LocalScale(), Vec3(0));
    // Long enough for Close to have finished as well. Had it survived, its onComplete would have
    // switched the box off.
    run.Play(4);
    EXPECT_EQ(box.LocalScale(), Vec3(2));
    EXPECT_TRUE(box.IsActive());
    player.Restart("Close");
    run.Play(3.1f);
    EXPECT_FALSE(box.IsActive());
}

}  // namespace
}  // namespace tiptoe
