/*
 * Tests the character figures as they are seen in play: feet above the floor in every animation
 * state, feet that hold still while planted, the father's chain from drinking to waking, and a
 * mouth that moves with the voice. Each test builds a small scene from a prefab, drives its
 * animator or audio source, and reads the resulting positions, states or active flags.
 */
#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "support/TestRun.h"

namespace tiptoe {
namespace {

// Doubled braces come out of the formatting as single ones, as the scene text needs them.
std::string SceneOf(std::string_view prefab) { return fmt::format("- {{ prefab: {}, name: Figure }}", prefab); }

TEST(Figures, EveryStateOfEveryFigureKeepsItsFeetAboveTheFloor) {
    for (const char* prefab : {"MomFigure", "DadFigure", "BoyFigure", "GirlFigure", "ZavaruFigure", "FishmanFigure",
                               "VaviFigure", "RaduFigure"}) {
        TestRun run(SceneOf(prefab));
        auto& animator = run.Get<Animator>("Figure");
        for (const auto& state : animator.Controller()->layers.front().states) {
            for (int frame = 0; frame < 120; frame += 5) {
                // Its own exit may lead away at once, so it is entered anew for each look.
                animator.CrossFade(state.name, 0);
                // Kept from walking, so that movement does not lead out of the state under test;
                // not every figure need have the parameter.
                if (animator.HasParameter("isMovement")) animator.SetBool("isMovement", false);
                // The speed stands in for time: at speed 35, the single frame run below advances
                // the animation by 35 frames. This samples the poses from 0 to 115 in steps of
                // five.
                animator.speed = static_cast<float>(frame);
                run.Frames();
                const float lowest = std::min(run["FootL"].Position().y, run["FootR"].Position().y);
                ASSERT_GT(lowest, 0.04f) << prefab << " " << state.name;
            }
        }
    }
}

TEST(Figures, APlantedFootDoesNotSkate) {
    const std::pair<const char*, float> cases[] = {{"MomFigure", 0.6f}, {"MomFigure", 1}, {"DadFigure", 2},
                                                   {"DadFigure", 3},    {"MomFigure", 4}, {"ZavaruFigure", 3}};
    for (const auto& [prefab, speed] : cases) {
        TestRun run(SceneOf(prefab));
        Object &figure = run["Figure"], &foot = run["FootR"];
        // Taken before the figure moves, as the height of a foot on the ground.
        const float standing = foot.Position().y;
        // The parameter is 1 at a speed of 3, so 0.6 gives 0.2.
        run.Get<Animator>("Figure").SetFloat("MovementSpeed", speed / 3);
        // Gives the walk a second to settle before anything is measured.
        run.Play(1);

        float slid = 0, travelled = 0;
        for (int frame = 0; frame < 300; ++frame) {
            const Vec3 before = foot.Position();
            figure.SetPosition(figure.Position() + kForward * (speed * TestRun::kFrame));
            run.Frames();
            // A foot counts as planted only if it is low at both ends of the frame; lifting and
            // landing are left out.
            if (std::max(before.y, foot.Position().y) > standing + 0.01f) continue;
            slid += Length(Flat(foot.Position() - before));
            travelled += speed * TestRun::kFrame;
        }
        // Both sums cover planted frames only: over 2 units travelled, the foot may slide less
        // than 0.3. A foot that never came down would leave both at zero and fail as well.
        EXPECT_LT(slid, travelled * 0.15f) << prefab << " at " << speed;
    }
}

TEST(Figures, TheFatherDrinksSleepsWakesAndPutsHisMugAway) {
    TestRun run(R"(
- prefab: DadFigure
  name: Dad
  Animator: { events: { DrinkBeer: [Animator.SetTrue: Sleep] } }
)");
    auto& animator = run.Get<Animator>("Dad");
    const auto reaches = [&](std::string_view state) {
        return run.PlayUntil([&] { return animator.StateName() == state; }, 10);
    };
    animator.SetBool("isMovement", false);
    animator.SetTrigger("WatchTV");
    animator.SetTrigger("Drink");
    EXPECT_TRUE(reaches("Asleep"));
    // He falls asleep with the mug still out; it goes only once he walks.
    EXPECT_TRUE(run["Mug"].IsActive());
    animator.SetBool("Sleep", false);
    EXPECT_TRUE(reaches("WatchTV"));
    animator.SetBool("isMovement", true);
    EXPECT_TRUE(reaches("Blend Tree"));
    EXPECT_FALSE(run["Mug"].IsActive());
}

TEST(Figures, TheMouthMovesWhileTheVoicePlays) {
    TestRun run(R"(
- prefab: MomFigure
  overrides: { Voice: { AudioSource: { clip: GateOpen } } }
)");
    auto& voice = run.Get<AudioSource>("Voice");
    voice.Play();
    run.Frames(3);
    EXPECT_TRUE(run["Mouth"].IsActive());
    // One frame after the voice stops, the mouth must already be hidden.
    voice.Stop();
    run.Frames();
    EXPECT_FALSE(run["Mouth"].IsActive());
}

}  // namespace
}  // namespace tiptoe
