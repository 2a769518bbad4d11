/*
 * Components that follow, move, push, animate or step a value are each tried alone in a small
 * scene. A test calls the component's public methods, lets frames or seconds pass, and compares
 * the position, clip state or text with a value worked out by hand. Tolerances are used where a
 * result depends on where a frame happens to fall, and exact equality where a component must land
 * on its end value.
 */
#include "core/settings/ChangeValue.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "support/TestRun.h"
#include "world/cutscenes/Animation_Controller.h"
#include "world/cutscenes/Controller_Animation.h"
#include "world/helpers/Followers.h"
#include "world/helpers/PhysicsHelpers.h"

namespace tiptoe {
namespace {

using testing::ElementsAre;

// Neither follower names a position axis, and both take x and z but leave y at 0. Rotation is
// copied only for the axis asked for, so the target's 20 degrees about x do not come along.
TEST(TransformFollower, CopiesOnlyTheChosenAxes) {
    TestRun run(R"(
- {name: Target, position: [1, 2, 3], rotation: [20, 40, 0]}
- {name: Rigid, CopyTransformTarget: {target: Target, copyRotationY: true}}
- {name: Smooth, CopySmoothTransformTarget: {target: Target}}
)");
    run.Frames();
    EXPECT_EQ(run["Rigid"].Position(), Vec3(1, 0, 3));
    EXPECT_THAT(run["Rigid"].WorldEuler(), IsNear(Vec3(0, 40, 0), 1e-3f));
    // After this first update the smooth follower has covered 0.005 of the gap: 1 * 0.005 in x and
    // 3 * 0.005 in z.
    EXPECT_THAT(run["Smooth"].Position(), IsNear(Vec3(0.005f, 0, 0.015f), 1e-5f));
}

// The body is kinematic while the key travels and is released on arrival, so the release serves as
// the sign that the trip is over.
TEST(TransformationToTarget, ArrivesWithoutAClimbAndLetsItsBodyGo) {
    TestRun run(R"(
- {name: Target, position: [2, 0, 0], rotation: [0, 90, 0], scale: 2}
- {name: Key, SphereCollider: , Rigidbody: {useGravity: false}, TransformationToTarget: {target: Target, speed: 4}}
)");
    run.Frames();
    run.Get<TransformationToTarget>().ToAllTransform();
    EXPECT_TRUE(run.Get<Rigidbody>().IsKinematic());
    // An ASSERT, because the exact checks below mean nothing if the key has not arrived within 3
    // seconds.
    ASSERT_TRUE(run.PlayUntil([&] { return !run.Get<Rigidbody>().IsKinematic(); }, 3));
    EXPECT_EQ(run["Key"].Position(), Vec3(2, 0, 0));
    EXPECT_EQ(run["Key"].LocalScale(), Vec3(2));
}

// Two calls must give one push. One leaves a velocity near 10 along z; two would make it about 20,
// far outside the tolerance of 2 that is left for the scatter. The body starts kinematic, so it
// moves only because disableIsKinematic frees it.
TEST(Add_Force, PushesOnceWithinItsScatter) {
    TestRun run(R"(
- name: Ball
  SphereCollider:
  Rigidbody: {useGravity: false, isKinematic: true}
  Add_Force: {rigidbodyArray: [.], disableIsKinematic: true, forceDirection: 10, forceDirectionScatter: 20}
)");
    run.Get<Add_Force>().StartAddForce();
    run.Get<Add_Force>().StartAddForce();
    run.Frames(3);
    EXPECT_THAT(run.Get<Rigidbody>().Velocity(), IsNear(Vec3(0, 0, 10), 2.f));
}

// A gate that takes four seconds to open, with the end flags set by its clip as the house's own gate does.
constexpr const char* kSlidingGate = R"(
- name: Gate
  ClipPlayer:
    clips:
      Slide:
        ease: Linear
        keys: {4: {self.move: [-4, 0, 0]}}
        events:
          0: Animation_Controller.isClosedTrue
          .02: Animation_Controller.isClosedFalse
          3.98: Animation_Controller.isOpenedFalse
          4: Animation_Controller.isOpenedTrue
  Animation_Controller: {_Animation: ., nameAnimation: Slide}
)";

TEST(Animation_Controller, ClosesFromWhereItIsAndNotWhenShut) {
    TestRun run(kSlidingGate);
    auto& gate = run.Get<Animation_Controller>();
    // A gate that has not been opened is already shut, so neither call may move it or start its
    // clip.
    gate.Play_Reverse();
    gate.Reset();
    run.Play(0.5);
    EXPECT_EQ(run["Gate"].Position(), Vec3(0));

    gate.Play();
    // The second call must not start the clip again or hurry it: 2 s into a clip of 4 s is still
    // 0.5.
    gate.Play();
    run.Play(2);
    EXPECT_TRUE(gate.isOpening && !gate.isClosed);
    EXPECT_NEAR(gate.NormalizedTime(), 0.5f, 0.02f);
    // Turns back from the middle: one second later the clip is at 0.5 - 1/4 = 0.25.
    gate.Play_Reverse();
    EXPECT_FALSE(gate.isOpening);
    run.Play(1);
    EXPECT_NEAR(gate.NormalizedTime(), 0.25f, 0.02f);
    // One second of the way back remains, so 1.5 s is enough to reach the start. Played backwards,
    // the clip passes its event at 0.02 before the one at 0, so isClosed ends up true.
    run.Play(1.5f);
    EXPECT_TRUE(gate.isClosed);
    EXPECT_THAT(run["Gate"].Position(), IsNear(Vec3(0), 1e-3f));
}

TEST(Animation_Controller, ClosesAStoppedGateFromItsEnd) {
    TestRun run(kSlidingGate);
    auto& gate = run.Get<Animation_Controller>();
    gate.Play();
    // Outlasts the 4 s clip, so the gate has come to rest before it is told to close. Closing must
    // then begin at the end of the clip: after one second it is at 0.75.
    run.Play(5);
    EXPECT_TRUE(gate.isOpened);
    EXPECT_THAT(run["Gate"].Position(), IsNear(Vec3(-4, 0, 0), 1e-3f));
    gate.Play_Reverse();
    run.Play(1);
    EXPECT_NEAR(gate.NormalizedTime(), 0.75f, 0.02f);
    // On the way back the event at 3.98 has cleared isOpened, and the one at 0 that would set
    // isClosed is still to come.
    EXPECT_FALSE(gate.isOpened || gate.isClosed);
}

TEST(Controller_Animation, RampsTheSpeedAndPauses) {
    TestRun run(R"(
- name: Lift
  ClipPlayer: {clips: {Up: {keys: {9: {self.move: [0, 3, 0]}}}}}
  Controller_Animation: {_animation: .}
)");
    auto& controller = run.Get<Controller_Animation>();
    ClipState& clip = run.Get<ClipPlayer>().State("Up");
    // Starts from 0 so that any ramp would show. The clip's only key is at 9 s, so it cannot run
    // out during the test.
    clip.speed = 0;
    controller.Open("Up");
    run.Play(0.5f);
    EXPECT_EQ(clip.speed, 0) << "a stopped player is left alone";

    // With the player running, the same call raises the speed by 1 per second: 0.5 after half a
    // second, and 1 by the time the next second has passed.
    run.Get<ClipPlayer>().Play(clip);
    controller.Open("Up");
    run.Play(0.5f);
    EXPECT_NEAR(clip.speed, 0.5f, 0.02f);
    run.Play(1);
    controller.Pause();
    EXPECT_EQ(clip.speed, 0);
    controller.UnPause();
    EXPECT_EQ(clip.speed, 1);
}

// The range here is 0 to 100 and a step is 0.25. From 99.9 a step would give 100.15, which is held
// at 100.
TEST(ChangeValue, StepsStopAtTheLimitsAndOnlyFiniteNumbersAreTaken) {
    TestRun run(R"(
- name: Canvas
  Canvas: {}
  children:
    - {prefab: InputField, name: Field}
    - {prefab: Button, name: Plus}
    - {prefab: Button, name: Minus}
- {name: Stepper, ChangeValue: {inputField: Field, buttonPlus: Plus, buttonMinus: Minus, currentValue: 99.9}}
)");
    run.Frames();
    auto& stepper = run.Get<ChangeValue>();
    std::vector<float> heard;
    stepper.OnValueChanged.Add(&run["Stepper"], [&](float value) { heard.push_back(value); });
    stepper.IncrementValue();
    stepper.IncrementValue();
    EXPECT_THAT(heard, ElementsAre(100, 100)) << "a step into the limit is still a change";
    EXPECT_EQ(run.Get<InputField>().GetText(), "100");

    // None of these may change the value or be announced. The last is a valid number but lies
    // beyond the range of a float, which ends near 3.4e38.
    for (const char* text : {"abc", "", "inf", "-inf", "nan", "1e39"}) {
        stepper.UpdateFromInputField(text);
        EXPECT_EQ(stepper.currentValue, 100) << text;
    }
    EXPECT_EQ(heard.size(), 2);
    // Spaces around a number are accepted, and typing is announced just as a step is. The step
    // down then gives 12.5 - 0.25 = 12.25.
    stepper.UpdateFromInputField(" 12.5 ");
    stepper.DecrementValue();
    EXPECT_THAT(heard, ElementsAre(100, 100, 12.5f, 12.25f));
    EXPECT_EQ(run.Get<InputField>().GetText(), "12.25");
    // A finite number outside the range is not refused but moved to the nearest limit, here 0.
    stepper.UpdateFromInputField("-3");
    EXPECT_EQ(stepper.currentValue, 0);
}

TEST(ChangeValue, WithoutLimitsGoesBelowZero) {
    TestRun run(R"(
- name: Canvas
  Canvas: {}
  children: [{prefab: InputField, name: Field}, {prefab: Button, name: Plus}, {prefab: Button, name: Minus}]
- {name: Stepper, ChangeValue: {inputField: Field, buttonPlus: Plus, buttonMinus: Minus, noLimits: true}}
)");
    run.Frames();
    // Goes through the button itself, so this also covers the link between the button and the
    // stepper.
    run.Get<Button>("Minus").Click();
    EXPECT_EQ(run.Get<ChangeValue>().currentValue, -0.25f);
    EXPECT_EQ(run.Get<InputField>().GetText(), "-0.25");
}

}  // namespace
}  // namespace tiptoe
