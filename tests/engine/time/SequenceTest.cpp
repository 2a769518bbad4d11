/*
 * Checks when sequences resume, what ends them, how named delayed calls keep time, and how long
 * one frame may last. The coroutines at the top add 1, 100 and 1000 to a Probe's counter at
 * different points, so one number tells which steps ran. The tests start a sequence or a call,
 * advance the run by frames or seconds, and compare that number.
 */
#include "engine/scene/Probe.h"
#include "engine/scene/Scenes.h"

namespace tiptoe {
namespace {

constexpr auto kOne = "[{name: A, Probe: }]";

Sequence CountEvery(Probe& probe, Wait wait) {
    while (true) {
        probe.Count();
        co_await wait;
    }
}

// The call is part of a running step: unless it throws, the count of 1 after it still follows, and
// a stop takes hold at the next co_await.
Sequence CallBetweenWaits(Probe& probe, std::function<void()> call) {
    co_await NextFrame();
    call();
    probe.Count();
    co_await NextFrame();
    probe.Count(100);
}

Sequence Nested(Probe& probe, std::function<void()> call) {
    co_await CallBetweenWaits(probe, call);
    probe.Count(1000);
}

TEST(Sequence, WaitsFollowTheirOwnClocks) {
    struct Case {
        Wait wait;
        float scale;
        int stepsInASecond;
    };
    // One second holds 60 frames or 50 physics steps. At scale 0.5 it holds half a second of game
    // time, so a quarter-second wait ends twice.
    for (const auto& [wait, scale, steps] :
         {Case{Seconds(0.25f), 1, 4}, Case{Seconds(0.25f), 0.5f, 2}, Case{Seconds(0.25f), 0, 0},
          Case{RealSeconds(0.25f), 0, 4}, Case{NextFrame(), 0, 60}, Case{EndOfFrame(), 1, 60},
          Case{NextPhysicsStep(), 1, 50}, Case{NextPhysicsStep(), 0, 0}}) {
        ProbeRun run(kOne);
        Time::SetScale(scale);
        run("A").StartSequence(CountEvery(run("A"), wait));
        // StartSequence runs the body up to its first co_await at once, so the count is 1 before
        // any frame; the check below takes that 1 off.
        EXPECT_EQ(run("A").number, 1);
        run.Play(1);
        EXPECT_EQ(run("A").number - 1, steps) << "kind " << EnumName(wait.kind) << " at scale " << scale;
    }
}

TEST(Sequence, OneStartedInAnUpdateDoesNotResumeInThatFrame) {
    ProbeRun run(kOne);
    run("A").onUpdate = [&] { run("A").StartSequence(CountEvery(run("A"), NextFrame())); };
    run.Frames();
    EXPECT_EQ(run("A").number, 1);
}

TEST(Sequence, OneThatStopsItselfFinishesItsStepAndNoMore) {
    ProbeRun run(kOne, {{"scenes/Next.yaml", "[]"}});
    Probe& probe = run("A");
    SequenceSlot slot;
    // A full pass gives 1 + 100 + 1000 = 1101. A restart keeps the old sequence's 1 and adds the
    // new one's 1 + 100, hence 102. The inactive case has to come last, as nothing switches A on
    // again.
    const std::pair<std::function<void()>, int> cases[] = {
        {[] {}, 1101},
        {[&] { slot.Stop(); }, 1},
        {[&] { probe.StopAllSequences(); }, 1},
        {[&] { slot.Restart(probe, CallBetweenWaits(probe, [] {})); }, 102},
        {[&] { probe.SetEnabled(false); }, 1101},
        {[&] { probe.Owner().SetActive(false); }, 1},
    };
    for (const auto& [call, count] : cases) {
        probe.number = 0;
        slot.Restart(probe, Nested(probe, call));
        run.Frames(5);
        EXPECT_EQ(probe.number, count);
        EXPECT_FALSE(slot.IsRunning());
    }
}

TEST(Sequence, AFaultEndsOnlyThatSequence) {
    ProbeRun run(kOne);
    run("A").StartSequence(Nested(run("A"), [&] { run("A").other->Count(); }));
    run("A").StartSequence(CountEvery(run("A"), NextFrame()));
    run.Frames(4);
    EXPECT_EQ(run.TakeFaults(), 1);
    // One count at the start and one in each of 4 frames; the faulting sequence ends before its
    // own count.
    EXPECT_EQ(run("A").number, 5);
}

struct Errand : std::enable_shared_from_this<Errand> {
    Sequence LeaveAndWait() {
        Scenes::Load("Next");
        co_await Seconds(1);
        ADD_FAILURE() << "its scene is gone";
    }
};

TEST(Sequence, KeepsItsStateAliveUntilASceneLoadEndsIt) {
    ProbeRun run(kOne, {{"scenes/Next.yaml", kOne}});
    auto errand = std::make_shared<Errand>();
    const std::weak_ptr<Errand> watched = errand;
    run("A").StartSequence(errand->LeaveAndWait());
    run("A").CallLater("Count", 0.5f);
    // From here only the sequence can keep the Errand alive; its body takes no shared pointer
    // itself.
    errand.reset();
    EXPECT_FALSE(watched.expired());
    run.Play(2);
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(run("A").number, 0);
}

TEST(DelayedCalls, GoOnWhileInactiveAndAreCancelledByName) {
    ProbeRun run(kOne);
    Probe& probe = run("A");
    probe.CallRepeating("Count", 0.01f, 0.11f);
    probe.CallLater("Stumble", 0.5f);
    probe.CancelCall("Stumble");
    run["A"].SetActive(false);
    run.Play(10);
    // Calls fall at 0.01 + 0.11n seconds: n runs from 0 to 90 within 10 seconds. Rounding each
    // 6.6-frame interval up to 7 frames would give only 86.
    EXPECT_EQ(probe.number, 91);
    EXPECT_TRUE(probe.IsCallPending("Count"));
    probe.CancelCall("Count");
    run.Play(1);
    EXPECT_EQ(probe.number, 91);
    EXPECT_THROW(probe.CallLater("Unheard", 1), Fault);
}

TEST(Time, ALongFrameIsCapped) {
    ProbeRun run(kOne);
    Run::Current().Frame(10);
    EXPECT_FLOAT_EQ(Time::Now(), 1.f / 3);
    // A third of a second at 50 steps a second is 16.7, and only whole steps run.
    EXPECT_EQ(run("A").physicsSteps, 16);
}

}  // namespace
}  // namespace tiptoe
