/*
 * Tries the small moving things of a scene, each in a scene of its own: a figure that turns
 * towards whoever is near, a spinning pinwheel and cart wheels, a clip that repeats, and a caption
 * that takes its width from a picture. The tests move an object, replace a sprite or call a
 * method, and then let frames pass before they measure the result.
 */
#include "frontend/props/SceneProps.h"

#include "engine/animation/Animator.h"
#include "engine/cinematics/TrackCart.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "support/TestRun.h"

namespace tiptoe {
namespace {

// The heading in degrees about the vertical axis: 0 looks along +z and 90 along +x.
float Yaw(const Object& object) { return object.WorldEuler().y; }

struct LookoutTest : testing::Test {
    // Both targets are within the activation distance of 4, and the mother is the nearer at 2
    // against 3. Choosing the child thus shows a preference, not a search for the closest.
    TestRun run{R"(
- { name: Child, position: [0, 0, 3] }
- { name: Mother, position: [2, 0, 0] }
- name: Lookout
  Animator: { controller: { triggers: [Wave], states: { Idle: {} } } }
  Shukher: { animators: [.], target: /Child, targetMom: /Mother, nameAnimTrigger: Wave, distanceActivate: 4 }
)"};
    // Refers into the scene, so it has to be declared after the run that opens it.
    Shukher& lookout = run.Get<Shukher>("Lookout");
};

TEST_F(LookoutTest, TakesThePlayerBeforeTheMotherAndRestsOnceFacingHim) {
    run.Frames(1);
    EXPECT_EQ(lookout.currentTarget.Get(), &run["Child"]);
    EXPECT_TRUE(lookout.isNeedBodyLookAtTarget);
    // Still within reach at 3, but now at a heading of 90 degrees.
    run["Child"].SetPosition(Vec3(3, 0, 0));
    run.Play(3);
    EXPECT_NEAR(Yaw(run["Lookout"]), 90, 1.5f);
    EXPECT_FALSE(lookout.isNeedBodyLookAtTarget);
    // Having finished its turn, the component switches itself off.
    EXPECT_FALSE(lookout.IsEnabled());
}

TEST_F(LookoutTest, ComesToTheMotherWhenThePlayerIsFarAndNeverTurnsWhenForced) {
    // At 30 the child is out of reach, which leaves the mother.
    run["Child"].SetPosition(Vec3(0, 0, 30));
    run.Frames(1);
    EXPECT_EQ(lookout.currentTarget.Get(), &run["Mother"]);

    lookout.isNeedBodyLookAtTarget = false;
    // No rotation, so a turn made after the forced trigger would show as a heading other than 0.
    run["Lookout"].SetRotation(Quat(1, 0, 0, 0));
    lookout.ForceActivateAnimTrigger();
    run["Mother"].SetPosition(Vec3(0, 0, 30));
    run.Play(1);
    EXPECT_NEAR(Yaw(run["Lookout"]), 0, 0.01f);
}

TEST(SpinningPropsTest, SpinAtAHundredDegreesASecondAndWheelsTurnOnlyWhileMoving) {
    TestRun run(R"(
- { name: Pinwheel, Rotate: }
- name: Road
  CartTrack: { points: [[0, 0, 0], [0, 0, 100]] }
- name: Car
  TrackCart: { track: /Road }
  RotateWheels: { CarWheels: [Wheel], Cart: . }
  children: [{ name: Wheel }]
)");
    run.Play(0.5f);
    // Half a second at 100 degrees a second.
    EXPECT_NEAR(Yaw(run["Pinwheel"]), 50, 2);

    EXPECT_EQ(run.Get<TrackCart>("Car").speed, 0);
    EXPECT_NEAR(run["Wheel"].LocalEuler().x, 0, 0.01f);
    run.Get<RotateWheels>("Car").Handlestate(true);
    run.Frames(1);
    EXPECT_EQ(run.Get<TrackCart>("Car").speed, 5);
    // Speed 5 means five full turns a second, so a frame of 1/60 second would give 30 degrees. The
    // angle is taken from the quaternion, because an Euler x angle can fold over at 90 degrees.
    EXPECT_NEAR(glm::degrees(glm::angle(run["Wheel"].LocalRotation())), 5 * 360 * TestRun::kFrame, 0.5f);
}

TEST(DisplayAnimationTest, PlaysAgainFromWhereItStood) {
    TestRun run(R"(
- name: Figure
  position: [1, 0, 0]
  Animator:
  DisplayAnimation: { animationClip: { length: 1, keys: { 0: { self.move: 0 }, 1: { self.move: [0, 0, 2] } } } }
)");
    // The clip moves the figure 2 along z in one second. At 0.9 it is well past 1, and at 1.05 the
    // second round has just begun, so z is small again. That x stays at 1 shows that the clip
    // counts from where the figure stood.
    run.Play(0.9f);
    EXPECT_GT(run["Figure"].Position().z, 1);
    run.Play(0.15f);
    EXPECT_LT(run["Figure"].Position().z, 0.5f);
    EXPECT_NEAR(run["Figure"].Position().x, 1, 0.01f);
}

TEST(DisplayAnimationTest, WithoutAClipSaysSoAndStaysStill) {
    TestRun run;
    run.OpenText("- { name: Figure, Animator: , DisplayAnimation: }");
    run.Play(1);
    EXPECT_TRUE(run.Logged("Animator or AnimationClip is not assigned!"));
    // One fault for a whole second of frames: the complaint is not repeated each frame.
    EXPECT_EQ(run.TakeFaults(), 1);
    EXPECT_THAT(run["Figure"].Position(), IsNear(Vec3(0), 1e-4f));
}

TEST(AdjustWidthToImageTest, TakesTheNarrowerOfTheBoxAndThePicture) {
    TestRun run(R"(
- name: Screen
  Canvas:
  children:
    - { name: Picture, Widget: { anchor: BottomLeft, size: [100, 50] }, Image: }
    - { name: Caption, Widget: { anchor: TopLeft, size: [10, 20] }, AdjustWidthToImage: { targetImage: /Screen/Picture } }
)");
    // Scaled to the box's height of 50, a 400 by 100 picture would be 200 wide, so the box's width
    // of 100 is the limit.
    run.Get<Image>("Picture").sprite = Sprite::Of(Texture::Blank(400, 100));
    run.Frames(2);
    EXPECT_EQ(run.Get<Widget>("Caption").GetSizing().size.x, 100);

    // A square picture at height 50 is 50 wide, narrower than the box.
    run.Get<Image>("Picture").sprite = Sprite::Of(Texture::Blank(100, 100));
    run.Frames(2);
    EXPECT_EQ(run.Get<Widget>("Caption").GetSizing().size.x, 50);
}

}  // namespace
}  // namespace tiptoe
