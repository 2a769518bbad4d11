/*
 * Plays small YAML scenes of a parent, her props and a block of ice, taps them at the pixels where
 * they appear, and checks what each tap counts for. The fixture joins the scene text, opens it
 * through TestRun and turns object positions into screen pixels, so that taps arrive through
 * InputFeed and the frames played afterwards act on them. Frame counts matter: a check made too
 * late misses a short clip, one made too early misses the effect. The last two tests do without
 * the fixture and play a shock animation and a moving object by frames alone.
 */
#include "engine/animation/Animator.h"
#include "engine/input/InputFeed.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/ui/Widget.h"
#include "prank/PrankManager.h"
#include "prank/Props.h"
#include "support/TestRun.h"

namespace tiptoe {
namespace {

// A parent facing the camera with a head and a chest that stun and an arm that does not, a prop that waits beside
// her, a box on the props' layer, a block of ice at the side and a button at the bottom left of the screen.
constexpr std::string_view kParent = R"(
- { name: Eye, position: [0, 1.2, 4], rotation: [0, 180, 0], Camera: { fieldOfView: 60 } }
- name: Parent
  Animator:
    controller:
      bools: { Stun: false, ActionPerform: false }
      states:
        Idle: {}
        HeadHit: { clip: { length: 0.3 }, until: end }
        ChestHit: { clip: { length: 0.3 }, until: end }
        ArmHit: { clip: { length: 0.3 }, until: end }
        Stun: { clip: { length: 1 }, until: end }
  Teacher: { camera: /Eye, TeacherLayer: Body }
  PrankManager: { Tutorial: /Hud/Pointer }
  children:
    - { name: Stunned, m_AnimatorSetBool: { states: [Stun], BoolString: Stun, BoolEnterValue: true, BoolUpdate: true } }
    - { name: Head, layer: Body, position: [0, 1.6, 0], SphereCollider: { radius: 0.2 }, BodyHit: { CanStun: true } }
    - { name: Chest, layer: Body, position: [0, 1.1, 0], BoxCollider: { size: [0.5, 0.6, 0.3] }, BodyHit: { AnimationName: ChestHit, CanStun: true } }
    - { name: Arm, layer: Body, position: [0.5, 1.1, 0], BoxCollider: { size: [0.15, 0.6, 0.15] }, BodyHit: { AnimationName: ArmHit } }
- { name: Crate, layer: Prank, position: [-1.2, 1.2, 1], BoxCollider: { size: 0.3 } }
- name: Ice
  layer: Prank
  position: [1.6, 1.2, 0]
  BoxCollider: { size: [0.6, 1, 0.6] }
  IceBlock: { camera: /Eye, Crack: Crack, IceLayerMask: Prank, OnIceBroke: [/Hud/Broke:Object.SetActive: true] }
  children: [{ name: Crack, active: false }]
- name: Hud
  Canvas:
  children:
    - { name: Pointer, active: false }
    - { name: Broke, active: false }
    - { name: Corner, Widget: { anchor: BottomLeft, size: 200 }, Image: }
)";

// Joined to kParent when a test needs a prop in play. The pie hangs still, kinematic and without
// gravity, and far enough to the side that a tap on the head does not pass through it.
constexpr std::string_view kThrow = R"(
- name: Pie
  layer: Prank
  position: [0.9, 1.2, 1.2]
  Rigidbody: { isKinematic: true, useGravity: false }
  SphereCollider: { radius: 0.15 }
  InteractableThrow: { InteractableLayer: Prank, HitMask: Body, Sphereradius: 0.15, BoneTarget: Head, Power: 4, HitAttached: true }
)";

struct TapTest : testing::Test {
    // The pieces form one YAML list, so `extra` must start its items in the first column and end
    // with a line break, or the TapManager entry would run into its last line.
    void Open(std::string_view extra = {}, bool withTaps = true) {
        run.OpenText(std::string(kParent) + std::string(extra) + (withTaps ? "- { name: Taps, TapManager: }\n" : ""));
        run.Frames(2);
    }
    Vec2 Pixel(Vec3 point) { return Vec2(run.Get<Camera>("Eye").WorldToScreenPoint(point)); }
    // Press and release each get a frame of their own; set within one frame, the press would be
    // gone before any frame could see it. A click therefore costs two frames.
    void Click(Vec2 pixel) {
        InputFeed::MouseTo(pixel);
        InputFeed::SetMouseButton(kLeftMouse, true);
        run.Frames();
        InputFeed::SetMouseButton(kLeftMouse, false);
        run.Frames();
    }
    // The default wait of 0.4 s is 24 frames and outlasts the 0.3 s hit clips, so the next tap
    // finds the parent idle again. A test that wants to look during the clip passes a shorter
    // wait.
    void Tap(std::string_view part, float wait = 0.4f) {
        Click(Pixel(run[part].Position()));
        run.Play(wait);
    }
    Teacher& Parent() { return run.Get<Teacher>(); }

    TestRun run;
};

TEST_F(TapTest, FiveHitsInARowOnStunningPartsStunAndAnyOtherPartStartsTheCountAgain) {
    Open();
    struct Row {
        const char* what;
        std::vector<std::string_view> taps;
        int count;
        bool stunned;
    };
    // In the second row the arm wipes out the first four hits: 4, then 0, then 4 again, one short
    // of a stun. In the third the crate and the ice neither count nor reset, so two head hits make
    // 2.
    const Row rows[] = {
        {"five on the head and chest", {"Head", "Chest", "Head", "Chest", "Head"}, 0, true},
        {"four, the arm, four more",
         {"Head", "Head", "Head", "Head", "Arm", "Chest", "Chest", "Chest", "Chest"},
         4,
         false},
        {"taps beside her", {"Head", "Crate", "Ice", "Head"}, 2, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The rows share one scene. This outlasts the 1 s Stun clip of the row before, and the
        // count is then cleared by hand because a row may leave hits behind.
        run.Play(1.5f);
        Parent().CurrentStuntHit = 0;
        // A wait of 0.05 s is 3 frames, so with the click the taps come 5 frames apart, well
        // inside a 0.3 s hit clip. Hits in a row must count even while the last one still plays.
        for (const std::string_view part : row.taps) Tap(part, 0.05f);
        run.Frames();
        EXPECT_EQ(Parent().CurrentStuntHit, row.count);
        EXPECT_EQ(Parent().Stun, row.stunned);
    }
}

TEST_F(TapTest, TheFirstHitTakesThePointerAwayButAMissLeavesIt) {
    Open();
    EXPECT_TRUE(run["Hud/Pointer"].IsActiveSelf());
    Tap("Crate");
    EXPECT_TRUE(run["Hud/Pointer"].IsActiveSelf());
    // With no wait, only the click's two frames have passed and the 0.3 s clip is still running
    // when its state name is read below. The head's BodyHit gives no AnimationName, so HeadHit
    // comes from the component's default.
    Tap("Head", 0);
    EXPECT_FALSE(run["Hud/Pointer"].IsActiveSelf());
    EXPECT_EQ(run.Get<Animator>("Parent").StateName(), "HeadHit");
}

TEST_F(TapTest, ATapOnAWidgetIsNoTapOnTheParent) {
    Open();
    // Covers the head's pixel with the corner widget. The tap below aims at the same spot that
    // counts as a hit in the other tests, so the widget alone makes the difference.
    run["Hud/Corner"].Require<Widget>().MoveToScreenPoint(Pixel(run["Head"].Position()));
    Tap("Head");
    EXPECT_EQ(Parent().CurrentStuntHit, 0);
}

TEST_F(TapTest, OnAPhoneAHeldFingerTapsOnceAndTwoFingersTapTwice) {
    // Set before the scene opens, since TestRun wants device facts staged by then.
    Device::Current().platform = Platform::Android;
    Open();
    InputFeed::FingerDown(0, Pixel(run["Head"].Position()));
    run.Play(0.5f);
    EXPECT_EQ(Parent().CurrentStuntHit, 1);
    InputFeed::FingerUp(0);
    run.Play(0.5f);
    // Both fingers land before the same frame, on two different parts, and each must count: 1 from
    // the held finger and 2 from these make 3.
    InputFeed::FingerDown(0, Pixel(run["Head"].Position()));
    InputFeed::FingerDown(1, Pixel(run["Chest"].Position()));
    run.Frames(2);
    EXPECT_EQ(Parent().CurrentStuntHit, 3);
    InputFeed::ReleaseAll();
    Device::Current().platform = Platform::Desktop;
}

TEST_F(TapTest, WithoutATapManagerTapsAreIgnoredAndTheContentHearsOfItOnce) {
    Open({}, false);
    // Once from the parent and once from the ice.
    EXPECT_EQ(run.TakeFaults(), 2);
    Tap("Head");
    Tap("Head");
    EXPECT_EQ(Parent().CurrentStuntHit, 0);
    // TakeFaults counts from its last call, so 0 here means that the two ignored taps reported
    // nothing beyond the two faults already taken above.
    EXPECT_EQ(run.TakeFaults(), 0);
}

TEST_F(TapTest, AThrownPropLandsOnceWhereverPartsOverlapAndSticks) {
    Open(kThrow);
    InteractableThrow& pie = run.Get<InteractableThrow>("Pie");
    // Where the head and the chest meet, as one throw may land.
    run["Pie"].SetPosition({0, 1.38, 0});
    // Starts the landing check directly, without a tap or a flight. The head reaches down to y =
    // 1.6 - 0.2 = 1.4 and the chest up to 1.1 + 0.3 = 1.4, so a pie of radius 0.15 at 1.38
    // overlaps both, and must still count one hit.
    pie.startCheckingCollision();
    run.Frames(2);
    EXPECT_EQ(Parent().CurrentStuntHit, 1);
    EXPECT_EQ(pie._state, InteractableThrow::ColliderState::Closed);
    // Either part will do: the test fixes that the pie hangs on one of them, not which overlap is
    // found first.
    EXPECT_TRUE(run["Pie"].Parent() == &run["Head"] || run["Pie"].Parent() == &run["Chest"]);
}

TEST_F(TapTest, AThrownPropFliesAtItsBoneWhenTappedItselfAndHidesTheBarMeanwhile) {
    Open(kThrow);
    PrankManager& manager = run.Get<PrankManager>();
    EXPECT_TRUE(manager.HasInteractable);
    // The parent ignores taps while a prop is out, and the prop ignores taps on anything but itself.
    Tap("Head");
    Tap("Crate");
    EXPECT_FALSE(run.Get<InteractableThrow>("Pie").Used);
    Tap("Pie", 0);
    EXPECT_TRUE(run.Get<InteractableThrow>("Pie").Used);
    // Also proves that the earlier tap on the head counted nothing. Had it counted, the condition
    // would hold before the pie had flown, and the check that it is inside the head would fail.
    EXPECT_TRUE(run.PlayUntil([&] { return Parent().CurrentStuntHit == 1; }, 1));
    EXPECT_TRUE(run["Pie"].IsInside(run["Head"]));
    EXPECT_TRUE(run.PlayUntil([&] { return !manager.HasInteractable; }, 2.1f));
}

TEST_F(TapTest, APropWaitsWhileTheParentIsBusy) {
    Open(kThrow);
    // Puts the parent into the 1 s Stun state without any hits. The tap that follows takes 26
    // frames, about 0.43 s, so it falls wholly within the stun; the 1.2 s played afterwards carry
    // her past its end.
    run.Get<Animator>("Parent").CrossFade("Stun", 0);
    run.Frames(2);
    Tap("Pie");
    EXPECT_FALSE(run.Get<InteractableThrow>("Pie").Used);
    run.Play(1.2f);
    Tap("Pie");
    EXPECT_TRUE(run.Get<InteractableThrow>("Pie").Used);
}

TEST_F(TapTest, TheFifthTapBreaksTheIceAndTheSixthStartsAgain) {
    Open();
    IceBlock& ice = run.Get<IceBlock>();
    for (int tap = 1; tap <= 4; ++tap) Tap("Ice", 0.05f);
    EXPECT_EQ(ice.CurrentStuntHit, 4);
    EXPECT_EQ(ice.Cracks(), 4);
    EXPECT_FALSE(run["Hud/Broke"].IsActiveSelf());
    // The fifth tap sets off OnIceBroke, which shows Hud/Broke, and clears the count and the
    // cracks together. The sixth tap then counts as 1 on the same block.
    Tap("Ice", 0.05f);
    EXPECT_EQ(ice.CurrentStuntHit, 0);
    EXPECT_EQ(ice.Cracks(), 0);
    EXPECT_TRUE(run["Hud/Broke"].IsActiveSelf());
    Tap("Ice", 0.05f);
    EXPECT_EQ(ice.CurrentStuntHit, 1);
}

TEST(ShockEffect, TheBonesShowWhileTheShockFlashesThemAndNeverOutlastIt) {
    // The shock's clip ends on a flash, as a frame that runs past the end of a loop can.
    TestRun run(R"(
- { name: Eye, Camera: {}, children: [{ name: Bones Eye, Camera: { depth: -1, background: Keep } }] }
- name: Parent
  Animator:
    controller:
      bools: { Stun: false, ActionPerform: false }
      states:
        Idle: {}
        Shock: { clip: { length: 0.4, events: { 0.1: { Teacher.ShockEffect: 1 }, 0.2: { Teacher.ShockEffect: -1 }, 0.3: { Teacher.ShockEffect: 1 } } }, until: end }
  Teacher: { camera: /Eye, SkeletonCamera: /Eye/Bones Eye }
  children: [{ name: Acting, m_AnimatorSetBool: { states: [Shock], BoolString: ActionPerform, BoolEnterValue: true, BoolUpdate: true } }]
- { name: Taps, TapManager: }
)");
    const Camera& bones = run.Get<Camera>("Bones Eye");
    run.Frames();
    run.Get<Animator>("Parent").CrossFade("Shock", 0);
    // Each look falls midway between two events: at 0.05, 0.15, 0.25 and 0.35 s, with events at
    // 0.1, 0.2 and 0.3. The seconds are steps from the look before, not times in the clip.
    const struct { float seconds, depth; } kFlashes[] = {{0.05f, -1}, {0.1f, 1}, {0.1f, -1}, {0.1f, 1}};
    for (const auto& [seconds, depth] : kFlashes) {
        run.Play(seconds);
        EXPECT_EQ(bones.depth, depth) << run.Get<Animator>("Parent").NormalizedTime();
    }
    // Now 0.65 s in, past the 0.4 s clip, whose last event turned the bones on. No event turns
    // them off again, so the depth of -1 must come from the end of the shock itself.
    run.Play(0.3f);
    EXPECT_FALSE(run.Get<Teacher>().Busy());
    EXPECT_EQ(bones.depth, -1);
}

TEST(Move, EasesAPercentAFrameAlongItsPointsOnceAndRestsAtTheFirst) {
    // Fewer headings than points: they come round again rather than run out.
    TestRun run(R"(
- name: Flier
  Move: { points: [[1, 0, 0], [1, 1, 0], [0, 1, 0]], orients: [[0, 90, 0], [0, 0, 0]], accuracy: 0.0004 }
)");
    Object& flier = run["Flier"];
    run.Frames();
    EXPECT_NEAR(flier.Position().x, 0.01f, 1e-5f);
    run.Frames();
    // Each frame covers a hundredth of what is left: 0.01 first, then 0.01 + 0.99 * 0.01 = 0.0199.
    // Steps of a fixed size would give 0.02, which the tolerance rules out.
    EXPECT_NEAR(flier.Position().x, 0.0199f, 1e-5f);
    float highest = 0, leftmost = 1;
    // At one percent a frame a gap of 1 shrinks to 0.0004 in about 780 frames, so the way through
    // three points and back to the first needs roughly 3150 of these 3600.
    for (int frame = 0; frame < 60 * 60; ++frame) {
        run.Frames();
        highest = std::max(highest, flier.Position().y);
        // The flier starts at x = 0, so the leftmost point is only noted once it has climbed.
        // Otherwise the start would pass for a visit to the third point.
        if (highest > 0.95f) leftmost = std::min(leftmost, flier.Position().x);
    }
    EXPECT_GT(highest, 0.95f);
    EXPECT_LT(leftmost, 0.05f);
    EXPECT_LT(Distance(flier.Position(), Vec3(1, 0, 0)), 0.001f);
    EXPECT_LT(glm::angle(flier.Rotation() * glm::inverse(Euler({0, 90, 0}))), 0.01f);
    // A second round would draw it toward (1, 1, 0), and 600 frames are enough to carry it almost
    // there.
    run.Play(10);
    EXPECT_LT(Distance(flier.Position(), Vec3(1, 0, 0)), 0.001f) << "it stays where it came to rest";
}

}  // namespace
}  // namespace tiptoe
