/*
 * Tests clips, animators with blends and overlays, and two-bone limbs. The fixture opens an object
 * with two parts and whatever component a test writes as text. Some tests sample a clip at chosen
 * times without letting time run. Others run frames and compare the parts with their rest
 * position, or read the notes a probe took from events and state changes.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/StateBehaviour.h"
#include "support/TestRun.h"

namespace tiptoe {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Gives clips described fields to key, and gathers events and state changes in one list so that
// their order can be compared.
struct Probe : StateBehaviour {
    static void Describe(Type<Probe>& type) {
        type.Base<StateBehaviour>().Field("level", &Probe::level).Field("tint", &Probe::tint);
        type.Operation("Note", [](Probe& probe, std::string note) { probe.notes.push_back(note); });
    }
    void OnStateEnter(Animator&) override { notes.push_back("enter"); }
    void OnStateExit(Animator&) override { notes.push_back("exit"); }

    float level = 0;
    Color tint;
    std::vector<std::string> notes;
};

struct Animation : testing::Test {
    static RunOptions WithPoses() {
        RunOptions options;
        // The star stands for both sides: PartR moves by (1, 2, 0) and PartL by its mirror image,
        // (-1, 2, 0).
        options.extraFiles["animation/poses/test.yaml"] = "Test Raised: { Part*.move: [1, 2, 0] }";
        return options;
    }

    /// An object with two parts, a probe and the given component.
    void Open(std::string_view component) {
        // The component is put in after a two-space indent, as a key of Thing, so its further
        // lines must be indented deeper than that.
        run.OpenText(std::string(R"(
- name: Thing
  Probe: { states: [Wave] }
  children:
    - { name: PartR, position: [10, 0, 0], rotation: [0, 30, 0] }
    - { name: PartL }
  )")
                         .append(component));
    }
    Vec3 Offset() const { return run["PartR"].LocalPosition() - Vec3(10, 0, 0); }
    ClipPlayer& Player() const { return run.Get<ClipPlayer>(); }
    std::vector<std::string> TakeNotes() const { return std::exchange(run.Get<Probe>().notes, {}); }
    void SampleAt(float time) const { Player().Sample(*Player().Default(), time); }

    // Move blends by Pace: its clips carry PartL 1 unit in a second for Pace 1 and 1.5 units in
    // half a second for Pace 3. Wave lifts PartR by 1 and leaves once its second is over and Busy
    // is false.
    Animator& OpenAnimator() {
        Open(R"(Animator:
    events: { Step: [Probe.Note: step] }
    controller:
      floats: { Pace: 0 }
      bools: { Busy: false, Nodding: false }
      states:
        Move:
          blend: Pace
          clips:
            0: { wrap: Loop, length: 3, keys: { 0: { PartR: 0 } } }
            1: { wrap: Loop, ease: Linear, keys: { 0: { PartL.move: 0 }, 1: { PartL.move: [0, 0, -1] } }, events: { 0.5: Step } }
            3: { wrap: Loop, ease: Linear, keys: { 0: { PartL.move: 0 }, 0.5: { PartL.move: [0, 0, -1.5] } } }
        Wave: { trigger: Wave, fade: 0.5, until: end and not Busy, clip: { length: 1, pose: { PartR.move: [0, 1, 0] } } }
      overlay:
        None: {}
        Nod: { when: Nodding, until: not Nodding, fade: 0, clip: { pose: { PartL: [20, 0, 0] } } })");
        run.Frames();
        return run.Get<Animator>();
    }

    TestRun run{{}, WithPoses(), TestRun::TypesWith<Probe>()};
};

TEST_F(Animation, ClipsKeyPosesFromRestAndAnyDescribedValue) {
    Open(R"(ClipPlayer:
    clips:
      All:
        keys:
          0: { "self:Probe.level": 2, "self:Probe.tint": "#000000", PartL.active: true }
          2: { PartR: [0, 60, 0], "self:Probe.level": 4, "self:Probe.tint": "#ff0000", PartL.active: false })");
    // PartR rests at 30 degrees and the key at 2 adds 60, so time 1 gives 30 + 30 = 60 and a time
    // past the end stays at 90. Numbers and colours blend, but a flag keeps its earlier value
    // until the next key, as at 1.9.
    SampleAt(1);
    EXPECT_NEAR(run["PartR"].LocalEuler().y, 60, 0.01);
    EXPECT_FLOAT_EQ(run.Get<Probe>().level, 3);
    EXPECT_EQ(run.Get<Probe>().tint, (Color{0.5f, 0, 0, 1}));
    SampleAt(1.9f);
    EXPECT_TRUE(run["PartL"].IsActiveSelf());
    SampleAt(5);
    EXPECT_NEAR(run["PartR"].LocalEuler().y, 90, 0.01);
    EXPECT_FALSE(run["PartL"].IsActiveSelf());
}

TEST_F(Animation, AFlagKeyedOnlyLaterKeepsItsRestUntilThen) {
    Open("ClipPlayer: { clips: { Fit: { keys: { 1: { PartL.active: false } } } } }");
    SampleAt(0);
    EXPECT_TRUE(run["PartL"].IsActiveSelf());
    SampleAt(1);
    EXPECT_FALSE(run["PartL"].IsActiveSelf());
    // Going back in time shows that the flag follows the sampled time and does not stick.
    SampleAt(0.5f);
    EXPECT_TRUE(run["PartL"].IsActiveSelf());
}

TEST_F(Animation, NamedPosesMirrorAndWholePosesReturnTheRestToBase) {
    // The key at 2 holds a whole but empty pose, so PartL goes back to its base instead of keeping
    // (-1, 2, 0). The mirror flag turns PartL's move of 3 into a move of -3 for PartR.
    Open(
        "ClipPlayer: { clips: { A: { keys: { 1: Test Raised, 2: { pose: [], PartL.move: [3, 0, 0], mirror: true } } } "
        "} }");
    SampleAt(1);
    EXPECT_EQ(Offset(), Vec3(1, 2, 0));
    EXPECT_EQ(run["PartL"].LocalPosition(), Vec3(-1, 2, 0));
    SampleAt(2);
    EXPECT_EQ(Offset(), Vec3(-3, 0, 0));
    EXPECT_EQ(run["PartL"].LocalPosition(), Vec3(0));
}

// With a length of 2, the other side follows half a lap, 1 second, later with x negated. A smooth
// curve through the steep rise from 0.2 to 0.3 could overshoot, so y is held to the largest key,
// 1.1.
TEST_F(Animation, AnAlternatingLoopGivesTheOtherSideAndNeverOvershoots) {
    Open(R"(ClipPlayer:
    clips:
      A: { wrap: Loop, length: 2, alternate: true, keys: { 0.2: { PartR.move: 0 }, 0.3: { PartR.move: 1 }, 1.5: { PartR.move: 1.1 } } })");
    for (float time = 0; time < 4; time += 0.05f) {
        SampleAt(time);
        const Vec3 right = Offset();
        EXPECT_TRUE(right.y >= 0 && right.y <= 1.1001f) << time;
        SampleAt(time + 1);
        EXPECT_THAT(run["PartL"].LocalPosition(), IsNear(right * Vec3(-1, 1, 1), 1e-3f)) << time;
    }
}

TEST_F(Animation, AClipPlaysBothWaysWithItsEventsInTheOrderMet) {
    Open(R"(ClipPlayer:
    clips:
      Gate: { keys: { 1: { PartR.move: [0, 1, 0] } }, events: { 0: [Probe.Note: shut], 0.5: [Probe.Note: ajar], 1: [Probe.Note: open] } })");
    ClipState& gate = Player().State("Gate");
    Player().Play();
    run.Play(1.1f);
    EXPECT_THAT(TakeNotes(), ElementsAre("shut", "ajar", "open"));
    EXPECT_FALSE(Player().IsPlaying());
    // A finished clip goes back to time 0, yet its last pose stays on the object.
    EXPECT_EQ(gate.time, 0);
    EXPECT_EQ(Offset().y, 1);

    // At this speed one frame passes the whole one-second clip, and the events in between must
    // still arrive, in reverse.
    gate.speed = -1000;
    gate.SetNormalizedTime(1);
    Player().Play("Gate");
    run.Frames(2);
    EXPECT_THAT(TakeNotes(), ElementsAre("open", "ajar", "shut"));
    EXPECT_FALSE(Player().IsPlaying());
    EXPECT_EQ(Offset().y, 0);
}

TEST_F(Animation, HeldClipsRunOnAndLoopsFireOnceALap) {
    Open(R"(ClipPlayer:
    clips:
      Held: { wrap: Hold, keys: { 1: { PartR.move: 1 } }, events: { 1: [Probe.Note: end] } }
      Round: { wrap: Loop, length: 0.5, events: { 0: [Probe.Note: lap] } })");
    Player().Play();
    run.Play(2);
    // A held clip's time runs on past its end while the pose stays at the last key. Round laps
    // every half second, so 1.2 seconds meet its event at 0, 0.5 and 1.
    EXPECT_NEAR(Player().State("Held").NormalizedTime(), 2, 0.02);
    EXPECT_EQ(Offset(), Vec3(1));
    Player().Play("Round");
    run.Play(1.2f);
    EXPECT_THAT(TakeNotes(), ElementsAre("end", "lap", "lap", "lap"));
    EXPECT_EQ(Player().State("Held").time, 0);
}

TEST_F(Animation, MistakesAreReportedAndTheRestStillPlays) {
    const std::pair<const char*, const char*> cases[] = {
        {"ClipPlayer: { clips: { A: { keys: { 1: { Wing: 1 } } } } }", "has no \"Wing\""},
        {"ClipPlayer: { clips: { A: { keys: { soon: { PartL: 1 } } } } }", "expected a time"},
        {"ClipPlayer: { clips: { A: { keys: { 1: No Such Pose } } } }", "animation/poses"},
        {"Animator: { controller: { states: { A: { until: Tired } } } }", "no parameter \"Tired\""},
        {"Animator: { controller: { states: { A: { exits: { B: end } } } } }", "no state \"B\""},
        {"Animator: { controller: { states: { A: { clip: Lost } } } }", "animation/clips"},
    };
    for (const auto& [component, message] : cases) {
        Open(component);
        run.Frames(2);
        // Two frames run but one fault is expected, so a mistake must not be reported anew in each
        // frame.
        EXPECT_EQ(run.TakeFaults(), 1) << component;
        EXPECT_THAT(Mistakes().back(), HasSubstr(message));
    }
}

TEST_F(Animation, ATriggerEntersOnceAndFadesWithoutAJumpEvenWhenInterrupted) {
    Animator& animator = OpenAnimator();
    animator.SetTrigger("Wave");
    animator.SetBool("Busy", true);
    float height = 0;
    // Wave is cut off during its half-second fade and then triggered again, and the height may
    // change by no more than 0.07 a frame. Busy keeps Wave past its end: the 100 frames after the
    // second trigger are about 1.67 seconds of a one-second clip.
    for (int frame = 0; frame < 120; ++frame) {
        if (frame == 15) animator.Play("Move");
        if (frame == 20) animator.SetTrigger("Wave");
        run.Frames();
        EXPECT_NEAR(Offset().y, height, 0.07) << frame;
        height = Offset().y;
    }
    EXPECT_EQ(height, 1);
    EXPECT_EQ(animator.StateName(), "Wave");
    EXPECT_GT(animator.NormalizedTime(), 1.5);

    animator.SetBool("Busy", false);
    run.Play(0.5f);
    EXPECT_EQ(animator.StateName(), "Move");
    EXPECT_EQ(Offset(), Vec3(0));
    EXPECT_THAT(TakeNotes(), ElementsAre("enter", "exit", "enter", "exit"));
}

TEST_F(Animation, ABlendMovesTheFeetAtItsPaceBetweenAndBeyondItsClips) {
    Animator& animator = OpenAnimator();
    for (const float pace : {0.4f, 1.f, 2.f, 4.f}) {
        animator.SetFloat("Pace", pace);
        run.Play(1);
        // The foot jumps back where a lap restarts, so its speed is measured in the first half of
        // one. Pace 4 lies beyond the last clip, which has to play faster to keep up.
        ASSERT_TRUE(run.PlayUntil([&] { return Repeat(animator.NormalizedTime(), 1) < 0.5f; }, 2));
        const float before = run["PartL"].LocalPosition().z;
        run.Frames();
        EXPECT_NEAR((before - run["PartL"].LocalPosition().z) / TestRun::kFrame, pace, 0.01) << pace;
    }
    animator.SetFloat("Pace", 1);
    run.Play(1);
    // Notes taken while the blend settled are thrown away. At Pace 1 a lap lasts 1 second with one
    // step in it, so 3 seconds give three.
    TakeNotes();
    run.Play(3);
    EXPECT_THAT(TakeNotes(), ElementsAre("step", "step", "step"));
}

TEST_F(Animation, TheOverlayKeepsOtherChannelsAndAdjustmentsDoNotAddUp) {
    Animator& animator = OpenAnimator();
    animator.SetTrigger("Wave");
    animator.SetBool("Nodding", true);
    for (int frame = 0; frame < 40; ++frame) {
        // If the turns added up, 40 of 10 degrees would pile up on PartR; it has to end at its
        // rest of 30.
        run["PartR"].Rotate({0, 10, 0});
        run.Frames();
    }
    EXPECT_NEAR(run["PartR"].LocalEuler().y, 30, 0.01);
    EXPECT_NEAR(run["PartL"].LocalEuler().x, 20, 0.01);
    EXPECT_EQ(Offset().y, 1);
}

TEST_F(Animation, DisablingPausesAnAnimatorAndDeactivatingResetsIt) {
    Animator& animator = OpenAnimator();
    animator.SetEnabled(false);
    animator.Play("Wave");
    // Wave lasts one second and would be over if time ran while the animator is disabled.
    run.Play(2);
    animator.SetEnabled(true);
    run.Play(0.6f);
    EXPECT_EQ(animator.StateName(), "Wave");

    run["Thing"].SetActive(false);
    run["Thing"].SetActive(true);
    run.Frames();
    EXPECT_EQ(Offset(), Vec3(0));

    EXPECT_FALSE(animator.HasState("Fly") || animator.HasParameter("Fly"));
    animator.Play("Fly");
    animator.SetTrigger("Fly");
    EXPECT_EQ(run.TakeFaults(), 2);
}

TEST_F(Animation, ALimbReachesItsGoalOrPointsAtIt) {
    run.OpenText(R"(
- name: Hip
  position: [0, 2, 0]
  rotation: [0, 90, 0]
  scale: 2
  children:
    - name: Thigh
      children:
        - { name: Knee, position: [0, -0.5, 0], children: [{ name: Foot, position: [0, -0.4, 0] }] }
- { name: Goal, TwoBoneIk: { tip: /Hip/Thigh/Knee/Foot } }
)");
    // Hip's scale of 2 makes the bones 1 and 0.8 long, a reach of 1.8. The first goal is about
    // 1.12 away and is met; the second is 9 away, so the foot stops at 1.8. The last lies on the
    // hip itself, which gives no direction to point in, and must still yield finite numbers.
    const auto reachFor = [this](Vec3 goal) {
        run["Goal"].SetPosition(goal);
        run.Frames();
        return run["Foot"].Position();
    };
    EXPECT_THAT(reachFor({0.3f, 1, 0.4f}), IsNear(Vec3(0.3f, 1, 0.4f), 1e-3f));
    EXPECT_GT(run["Knee"].Position().x, 0.5f);
    EXPECT_THAT(reachFor({0, 2, 9}), IsNear(Vec3(0, 2, 1.8f), 1e-3f));
    EXPECT_TRUE(IsFinite(reachFor({0, 2, 0})));
}

}  // namespace
}  // namespace tiptoe
