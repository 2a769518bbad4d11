/*
 * Checks the feedback around a prank: camera shakes, the burn on the parent, sounds fired by
 * animation events, and slow motion. Shakes set noise gains on the cameras listed in the shaker, a
 * burn sets a value on the parent's renderers, and slow motion changes the global time scale and
 * physics step. Most tests share one small stage, trigger an effect and then play measured
 * stretches of time to sample it during and after its run, so the lengths of the Play calls carry
 * the meaning.
 */
#include "prank/Feedback.h"

#include "engine/cinematics/VirtualCamera.h"
#include "engine/render/MeshRenderer.h"
#include "prank/PrankManager.h"
#include "support/TestRun.h"

namespace tiptoe {
namespace {

// Two renderers are there to stay unburnt: Bones lies below the parent but on the layer that Eye
// leaves out, and Bystander has the same material as Body but is outside the parent.
constexpr std::string_view kStage = R"(
- { name: Wide, VirtualCamera: }
- { name: Close, VirtualCamera: }
- { name: Feedback, LenswayCameraShaker: { _virtualCamera: [/Wide, /Close] }, SlowMotionManager: }
- { name: Eye, Camera: { cullingMask: { except: Skeleton } } }
- name: Parent
  Animator: { controller: { bools: { Stun: false, ActionPerform: false }, states: { Idle: {} } } }
  Teacher: { camera: /Eye }
  PrankManager:
  children:
    - { name: Body, MeshRenderer: { material: Red, parts: [{ box: .2 }] } }
    - { name: Bones, layer: Skeleton, MeshRenderer: { material: White, parts: [{ box: .1 }] } }
- { name: Bystander, MeshRenderer: { material: Red, parts: [{ box: .2 }] } }
)";

struct FeedbackTest : testing::Test {
    FeedbackTest() {
        run.Frames(2);
        run.TakeFaults();  // the bare stage lacks a tap manager and the bar's templates
    }
    CameraNoise& Noise(std::string_view camera) { return run.Get<VirtualCamera>(camera).noise; }
    float Burn(std::string_view renderer) { return run.Get<MeshRenderer>(renderer).burn; }

    // The run has to be declared before the two references, because members are initialised in
    // this order and the references point into the scene it builds.
    TestRun run{kStage};
    LenswayCameraShaker& shaker = run.Get<LenswayCameraShaker>();
    PrankManager& manager = run.Get<PrankManager>();
};

TEST_F(FeedbackTest, ShakesJumpToTheirGainsAndSettleToTheIdleSway) {
    struct Row {
        const char* what;
        std::function<void()> shake;
        // The gains expected during the shake, how long they hold, and how long they then take to
        // settle.
        float amplitude, frequency, seconds, settled;
    };
    AnimationEventSound& events = run["Parent"].Add<AnimationEventSound>();
    const Row rows[] = {
        {"an animation event's shake", [&] { events.CameraShake(); }, 0.1f, 5, 0.25f, 0.8f},
        {"a hit's default shake", [&] { shaker.ShakeCamera(0.2f); }, 0.5f, 10, 0.2f, 1.8f},
        {"a prank's strong shake", [&] { events.DefaultCameraShake(0.5f); }, 3, 10, 0.5f, 1.8f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Lets the row before come fully to rest; the longest takes 0.5 + 1.8 = 2.3 seconds.
        run.Play(3);
        row.shake();
        run.Frames();
        for (const char* camera : {"Wide", "Close"}) {
            EXPECT_EQ(Noise(camera).amplitudeGain, row.amplitude);
            EXPECT_EQ(Noise(camera).frequencyGain, row.frequency);
        }
        run.Play(row.seconds - 2 * TestRun::kFrame);
        // Sampled just before the shake ends. Frequency is the telling value, because the first
        // row's amplitude of 0.1 equals the amplitude at rest.
        EXPECT_EQ(Noise("Wide").frequencyGain, row.frequency);
        run.Play(row.settled + 2 * TestRun::kFrame);
        EXPECT_NEAR(Noise("Wide").amplitudeGain, 0.1f, 1e-4f);
        EXPECT_NEAR(Noise("Close").frequencyGain, 1, 1e-4f);
    }
}

TEST_F(FeedbackTest, TheEndOfAnyOverlappingShakeStartsTheReturnToRest) {
    shaker.ShakeCamera(1);
    run.Play(0.1f);
    shaker.ShakeCamera(0.2f, 2, 8);
    // The second shake began at 0.1 and ended at 0.3, and this stops at 0.4, while the first would
    // have lasted until 1.
    run.Play(0.3f);
    // The short shake is over, so the long one's gains are already on their way back.
    EXPECT_LT(Noise("Wide").amplitudeGain, 2);
    EXPECT_LT(Noise("Wide").frequencyGain, 8);
    run.Play(2);
    EXPECT_NEAR(Noise("Wide").frequencyGain, 1, 1e-4f);
}

TEST_F(FeedbackTest, ABurnCharsTheParentAloneAndANewOneStartsOver) {
    manager.Burn(2);
    run.Play(1.9f);
    EXPECT_EQ(Burn("Body"), 1);
    EXPECT_EQ(Burn("Bystander"), 0);
    EXPECT_EQ(Burn("Bones"), 0) << "the room's camera does not show them";
    // Seven seconds in all: 2 fully charred, then 5 of a ten-second fade, which leaves 1 - 5/10 =
    // 0.5.
    run.Play(5.1f);
    EXPECT_NEAR(Burn("Body"), 0.5f, 0.02f);
    // Again during the fade: fully charred once more, and one fade of ten seconds, not two at once.
    manager.Burn(1);
    manager.Burn(1);
    run.Play(0.5f);
    EXPECT_EQ(Burn("Body"), 1);
    run.Play(5.5f);
    EXPECT_NEAR(Burn("Body"), 0.5f, 0.02f);
    // Now 11.1 seconds after the restart, just past the 1 second of burning and the 10 of fading.
    run.Play(5.1f);
    EXPECT_EQ(Burn("Body"), 0);
}

TEST_F(FeedbackTest, ABurnEndsWithTheScene) {
    manager.Burn(5);
    run.Frames();
    MeshRenderer& body = run.Get<MeshRenderer>("Body");
    // No frame is played after this, so the burn has to be cleared by the deactivation itself.
    run["Parent"].SetActive(false);
    EXPECT_EQ(body.burn, 0);
}

/// Writes down the events it hears.
struct Heard : Component {
    // Scene text can bind events to Heard.Note only through this name, and only in a run that is
    // given the type, as the next test does with TypesWith.
    static void Describe(Type<Heard>& type) { type.Operation("Note", &Heard::Note); }
    void Note(const std::string& what) { lines.push_back(what); }
    std::vector<std::string> lines;
};

TEST(AnimationEvents, ARigsEventReachesEveryEntryOfThatNameOnTheFirstReceiverBelowIt) {
    TestRun run(R"(
- { name: Ears, Heard: }
- name: Rig
  AnimationEventSoundMultiple:
  children:
    - name: Speaker
      AnimationEventSound:
        Sounds:
          - { SoundName: Zap, AnyEvent: [{ /Ears:Heard.Note: zap }] }
          - { SoundName: Buzz, AnyEvent: [{ /Ears:Heard.Note: buzz }] }
          - { SoundName: Zap, AnyEvent: [{ /Ears:Heard.Note: zap again }] }
    - name: Spare Speaker
      AnimationEventSound: { Sounds: [{ SoundName: Zap, AnyEvent: [{ /Ears:Heard.Note: spare zap }] }] }
)",
                {}, TestRun::TypesWith<Heard>());
    run.Frames();
    AnimationEventSoundMultiple& rig = run.Get<AnimationEventSoundMultiple>();
    // A reference to the live list, so the later checks also see the lines added after the first
    // one.
    const std::vector<std::string>& heard = run.Get<Heard>().lines;
    rig.PlaySound("Zap");
    rig.PlaySound("Toot");
    EXPECT_THAT(heard, testing::ElementsAre("zap", "zap again"));
    // With its receiver gone it finds the next one.
    run["Speaker"].Destroy();
    run.Frames();
    rig.PlaySound("Zap");
    EXPECT_THAT(heard, testing::ElementsAre("zap", "zap again", "spare zap"));
}

TEST_F(FeedbackTest, SlowMotionShrinksThePhysicsStepAndGivesItBack) {
    SlowMotionManager& slow = run.Get<SlowMotionManager>();
    slow.UseSlowMotion = false;
    slow.DoSlowmotion();
    EXPECT_EQ(Time::Scale(), 1);
    slow.UseSlowMotion = true;
    slow.DoSlowmotion();
    EXPECT_EQ(Time::Scale(), 0.05f);
    // The step shrinks along with the scale: 0.001 at a scale of 0.05 still spans 0.02 seconds of
    // real time.
    EXPECT_NEAR(Time::PhysicsStep(), 0.001f, 1e-6f);
    run.Play(1.8f);
    EXPECT_LT(Time::Scale(), 1);
    run.Play(0.15f);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Time::PhysicsStep(), Time::kPhysicsStep);
}

TEST_F(FeedbackTest, LeavingDuringSlowMotionGivesThePhysicsStepBack) {
    run.Get<SlowMotionManager>().DoSlowmotion();
    run.Frames();
    // The physics step is global and outlasts the scene, so it has to be restored when the slowed
    // scene goes away.
    run.OpenText("- { name: Elsewhere }");
    run.Frames();
    EXPECT_EQ(Time::PhysicsStep(), Time::kPhysicsStep);
}

}  // namespace
}  // namespace tiptoe
