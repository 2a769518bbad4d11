/*
 * Runs small scenes written as text and checks when components wake, update and die, how faults
 * and events behave, and how scenes and prefabs load. Each test opens a ProbeRun and compares the
 * log, the Probes' counters or the state of objects. Many changes take effect only once a frame
 * has passed, so where the calls to Frames() stand decides what a check may expect.
 */
#include "engine/math/Random.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/Probe.h"
#include "engine/scene/Scenes.h"

namespace tiptoe {
namespace {

using testing::ElementsAre;

constexpr auto kTwo = "[{name: A, Probe: }, {name: B, Probe: }]";

TEST(Scene, ComponentsWakeInFileOrderWithTheirReferencesInPlace) {
    ProbeRun run(R"(
- {name: A, Probe: {other: C}, children: [{name: B, Probe: {enabled: false}}]}
- {name: C, active: false, Probe: }
)");
    // C can be referred to while inactive, though it does not wake until it is switched on. B's
    // object is active but its component is disabled, so it is created without being enabled.
    EXPECT_THAT(run.News(), ElementsAre("A create with C", "A enable", "B create"));
    run.Frames();
    run["C"].SetActive(true);
    run.Frames();
    EXPECT_THAT(run.News(), ElementsAre("A start", "C create", "C enable", "C start"));

    run["A"].SetActive(false);
    EXPECT_FALSE(run["B"].IsActive());
    run["A"].SetActive(true);
    run["A"].Destroy();
    run.Frames();
    EXPECT_THAT(run.News(), ElementsAre("A disable", "A enable", "A disable", "A destroy", "B destroy"));
}

TEST(Scene, AnObjectDestroyedInsideItsOwnEventLastsTheFrame) {
    ProbeRun run(
        "[{name: A, Probe: {onPoke: [Object.Destroy, Probe.Count]}}, {name: B, Probe: {onPoke: A:Probe.Count}}]");
    const Ref<Probe> a = run("A");
    // Destroy comes first in the list, yet Count still runs on the same object, as removal waits
    // for the end of the frame.
    a->onPoke.Invoke();
    EXPECT_EQ(a->number, 1);
    run.Frames();
    EXPECT_FALSE(a);

    Object::Create("Takes the slot").Add<Probe>();
    // The reference must stay empty even if the new Probe occupies the old one's place.
    EXPECT_FALSE(a);
    run("B").onPoke.Invoke();
}

TEST(Scene, AFaultIsSurvivedCountedAndNamed) {
    ProbeRun run("[{name: A, Probe: {onPoke: [Probe.Stumble, Probe.Count]}}, {name: B, Probe: }]");
    run("A").onUpdate = [&] { run("A").steps[2]; };
    run("B").onUpdate = [&] { run("B").Count(); };
    run.Frames(2);
    run("A").onPoke.Invoke();

    // A's bad index faults once in each of two frames and Stumble once more: 2 + 1 = 3. Count
    // still runs after Stumble, and B's update after A's fault.
    EXPECT_EQ(run.TakeFaults(), 3);
    EXPECT_EQ(run("A").number, 1);
    EXPECT_EQ(run("B").number, 2);
    EXPECT_TRUE(run.Logged("fault in OnUpdate of Probe on /A: index 2 outside a list of 0"));
    EXPECT_TRUE(run.Logged("fault in Stumble of Probe on A: empty reference to Probe"));
}

TEST(Scene, AFaultThatRecursEveryFrameIsCountedEachTimeAndLoggedOnce) {
    ProbeRun run(kTwo);
    run("A").onUpdate = [&] { run("A").steps[2]; };
    // The index grows from 0 to 4 over the five frames, so each message differs. number rises
    // before the fault is raised.
    run("B").onUpdate = [&] { run("B").steps[run("B").number++]; };
    run.Frames(5);
    EXPECT_EQ(run.TakeFaults(), 10);
    const auto lines = [&](std::string_view part) {
        return std::ranges::count_if(run.LogLines(),
                                     [&](const std::string& line) { return line.find(part) != line.npos; });
    };
    EXPECT_EQ(lines("on /A: index 2 outside"), 1);
    // Faults that differ are each logged.
    EXPECT_EQ(lines("on /B: index"), 5);

    Faults::ReportRepeats();
    EXPECT_TRUE(run.Logged("on /A: index 2 outside a list of 0 (again 4 times after it was first logged)"));
    EXPECT_EQ(lines("on /B: index"), 5);
}

TEST(Scene, CodeNamesLayersAsTheProjectNumbersThem) {
    ProbeRun run(kTwo, {{"project.yaml", "layers: { Default: 0, Player: 9, Npc: 4 }"}});
    EXPECT_EQ(LayerNamed("Player"), 9);
    EXPECT_EQ(LayerMask::Named({"Default", "Npc"}), LayerMask::Of(0) | LayerMask::Of(4));
    EXPECT_THROW(LayerNamed("Attic"), Fault);
}

TEST(Scene, AComponentDisabledInMidFrameIsSkipped) {
    ProbeRun run(kTwo);
    run("A").onUpdate = [&] { run("B").SetEnabled(!run("B").IsEnabled()); };
    run("B").onUpdate = [&] { run("B").Count(); };
    run.Frames(3);
    // A switches B off, on and off again. In the second frame B comes on while updates are under
    // way and has to wait for the next frame, in which A switches it off first.
    EXPECT_EQ(run("B").number, 0);
    run("A").Destroy();
    run.Frames(3);
    // A's destroyed component gets one last update, which switches B on, and B then counts in the
    // two frames left. A's object itself stays.
    EXPECT_EQ(run("B").number, 2);
    EXPECT_EQ(run["A"].Get<Probe>(), nullptr);
}

TEST(Event, SubscribersMayComeAndGoDuringARaise) {
    ProbeRun run(kTwo);
    Probe &a = run("A"), &b = run("B");
    const auto count = Overload<int>(&Probe::Count);
    a.onPing.Add(&a, [&] {
        a.onPing.RemoveAll(&a);
        a.onPing.Remove(&b, count);
        a.onPing.Add(&a, count);
    });
    a.onPing.Add(&b, count);
    a.onPing.Add(&b, count);
    a.onPing.Raise(1);
    // The subscription added during the raise waits for the next one, and Remove took away just
    // one of B's two.
    EXPECT_EQ(a.number, 0);
    EXPECT_EQ(b.number, 1);

    run["B"].Destroy();
    run.Frames();
    a.onPing.Raise(10);
    EXPECT_EQ(a.number, 10);

    auto shortLived = std::make_unique<Event<>>();
    shortLived->Add(&a, [&] { shortLived.reset(); });
    shortLived->Add(&a, [] { FAIL() << "its event is gone"; });
    shortLived->Raise();
}

TEST(Scene, PosesComposeAndSurviveReparenting) {
    ProbeRun run(R"(
- {name: Arm, position: [1, 0, 0], rotation: [0, 90, 0], scale: 2, children: [{name: Hand, position: [0, 0, 1]}]}
- {name: Head, rotation: [30, -120, 10]}
)");
    Object& hand = run["Hand"];
    EXPECT_THAT(hand.Position(), IsNear(Vec3(3, 0, 0), 1e-5f));
    run["Arm"].SetLocalEuler({90, 0, 0});
    // The hand is 1 ahead at scale 2, so 2 from the arm. Pitching by 90 degrees turns ahead into
    // down.
    EXPECT_THAT(hand.Position(), IsNear(Vec3(1, -2, 0), 1e-5f));
    EXPECT_THAT(run["Head"].WorldEuler(), IsNear(Vec3(30, -120, 10), 1e-3f));

    hand.SetParent(&run["Head"]);
    EXPECT_THAT(hand.Position(), IsNear(Vec3(1, -2, 0), 1e-5f));
    EXPECT_THAT(hand.Forward(), IsNear(-kUp, 1e-5f));
    EXPECT_THAT(hand.WorldScale(), IsNear(Vec3(2), 1e-5f));
    EXPECT_THROW(run["Head"].SetParent(&hand), Fault);
    EXPECT_THROW(hand.SetPosition(Vec3(NAN)), Fault);
}

TEST(Scenes, LoadAtTheEndOfTheFrameAndKeepPersistentObjects) {
    ProbeRun run(
        "[{name: Keeper, persistent: true, Probe: }, {name: A}]",
        {{"scenes/Next.yaml", "[{name: Keeper, persistent: true, Probe: }, {name: B, Probe: {other: Keeper}}]"},
         {"scenes/Extra.yaml", "[{name: C}]"}});
    run("Keeper").number = 7;
    Scenes::Load("Next");
    Scenes::LoadAdditive("Extra");
    EXPECT_TRUE(FindObject("A"));
    run.Frames();
    EXPECT_FALSE(FindObject("A"));
    EXPECT_TRUE(FindObject("C"));
    EXPECT_EQ(Scenes::ActiveName(), "Next");
    // The second Keeper, which Next brings along, gives way to the persistent one, so B's
    // reference finds the Keeper whose number is 7.
    EXPECT_EQ(FindAll<Probe>().Count(), 2);
    EXPECT_EQ(run("B").other->number, 7);

    Scenes::Unload("Extra");
    Scenes::Load("Nowhere");
    run.Frames();
    EXPECT_FALSE(FindObject("C"));
    EXPECT_TRUE(FindObject("B"));
    EXPECT_TRUE(run.Logged("no scene \"Nowhere\""));
    EXPECT_EQ(run.TakeFaults(), 1);
}

TEST(Scenes, ABackgroundLoadWaitsForActivation) {
    ProbeRun run(kTwo, {{"scenes/Next.yaml", "[]"}});
    const auto load = Scenes::LoadInBackground("Next");
    load->allowActivation = false;
    run.Play(1);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_EQ(Scenes::ActiveName(), "Test");
    load->allowActivation = true;
    run.Frames();
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(Scenes::ActiveName(), "Next");
}

TEST(Prefabs, TemplatesSleepAndTheirCopiesReferToThemselves) {
    ProbeRun run("[{name: A, Probe: {other: {prefab: TestToy}}}]",
                 {{"prefabs/test.yaml",
                   "TestToy: {resource: true, Probe: {other: Wheel}, children: [{name: Wheel, Probe: }]}"}});
    // The template does not count as part of the scene, so A's Probe is the one found.
    EXPECT_EQ(FindAll<Probe>(true).Count(), 1);
    EXPECT_THAT(Prefabs::Resources<Probe>(), ElementsAre(run("A").other.Get()));

    Object& copy = Instantiate(run("A").other->Owner(), {1, 2, 3}, {});
    EXPECT_TRUE(copy.IsActive());
    // Wheel has no offset of its own, so this position shows that the copy refers to its own Wheel
    // and not to the template's.
    EXPECT_EQ(copy.Require<Probe>().other->Owner().Position(), Vec3(1, 2, 3));
}

TEST(Run, TheSameSeedGivesTheSameRunAndNothingCarriesOver) {
    const auto play = [](uint64_t seed) {
        ProbeRun run(kTwo, {}, seed);
        run("A").onUpdate = [&] { run("A").Say(fmt::format("{} {}", Time::Now(), Random::Range(0, 1000))); };
        run.Frames(20);
        // If the next run inherited the stopped time, it would log other times than this one did.
        Time::SetScale(0);
        return run.News();
    };
    EXPECT_EQ(play(5), play(5));
    EXPECT_NE(play(5), play(6));
}

}  // namespace
}  // namespace tiptoe
