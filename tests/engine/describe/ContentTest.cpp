/*
 * Checks how scene and prefab text becomes objects, and what is reported when the text is wrong. A
 * ProbeRun is given a scene and, where needed, a map of further files; the tests then look up
 * objects and their probes by name, or compare the reported mistakes with the file and line they
 * belong to. Faults that a test provokes are taken from the run and counted. The last two tests
 * reach fields through text paths and evaluate curves.
 */
#include "engine/describe/Member.h"
#include "engine/scene/Probe.h"

namespace tiptoe {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr auto kPrefabs = R"(
TestTable:
  params: {size: [2, 1, 4], half: $(size.z / 2), mood: , cloth: false, extras: []}
  Probe: {mood: $mood, number: 5, other: Leg 1}
  children:
    - for: {x: [-1, 1]}
      name: Leg $x
      position: [$(x * size.x), 0, $half]
      Probe: {other: TestTable}
    - {if: $cloth, name: Cloth}
    - $...extras
TestLoop: {children: [{prefab: TestLoop}]}
)";

TEST(Content, PrefabsTakeParametersAndOverrides) {
    ProbeRun run(R"(
- {prefab: TestTable, name: Plain}
- include: rooms/dining
  with: {length: 10}
)",
                 {{"prefabs/test.yaml", kPrefabs}, {"scenes/rooms/dining.yaml", R"(
params: {length: 1}
objects:
  - prefab: TestTable
    name: Grand
    with: {size: [3, 1, $length], mood: Cross, cloth: $(length > 5), extras: [{name: Vase}]}
    Probe: {number: 6}
    overrides: {Leg -1: {tag: Wobbly, Probe: none}}
    children: [{name: Bowl}]
)"}});
    EXPECT_EQ(run["Plain"].Children().Count(), 2);
    EXPECT_EQ(run("Plain").mood, Probe::Mood::Calm);
    // Both tables have a Leg 1; a reference inside a prefab finds the one in its own copy.
    EXPECT_EQ(run("Plain").other->Owner().Path(), "/Plain/Leg 1");

    // Two legs, Cloth because 10 > 5, Vase from the extras, and Bowl, which the scene adds to
    // those of the prefab.
    EXPECT_EQ(run["Grand"].Children().Count(), 5);
    EXPECT_EQ(run("Grand").mood, Probe::Mood::Cross);
    EXPECT_EQ(run("Grand").number, 6);
    // The leg refers to TestTable, and that leads to the root of its own copy although the copy is
    // named Grand.
    EXPECT_EQ(run("Grand").other->other.Get(), &run("Grand"));
    // The include passes a length of 10 over the default 1, so size is [3, 1, 10] and half is 5;
    // Leg -1 stands at (-1 * 3, 0, 5).
    EXPECT_EQ(FindWithTag("Wobbly")->Position(), Vec3(-3, 0, 5));
    EXPECT_EQ(FindWithTag("Wobbly")->Get<Probe>(), nullptr);
}

TEST(Content, EventListsCallOperationsAndSetFieldsInOrder) {
    ProbeRun run(R"(
- name: A
  Probe:
    onPoke:
      - /Room/B:Probe.number: 10
      - B:Probe.Count: 5
      - B:Probe.Count
      - B:Probe.Adopt: .
      - B:Probe.Say: hello
      - Room:Object.SetActive: true
    onNumber: [Probe.Count, {Probe.Count: 100}]
- {name: Room, active: false, children: [{name: B, Probe: }]}
)");
    // Drops the news from loading, so that the list compared below starts with the poke.
    run.News();
    run("A").onPoke.Invoke();
    run("A").onNumber.Invoke(7);
    // Set to 10, then 5 added, then 1 by the call without an argument.
    EXPECT_EQ(run("B").number, 16);
    // The entry without an argument takes the 7 of the event, the other keeps its own 100.
    EXPECT_EQ(run("A").number, 107);
    // B is still inactive when it is told to say hello and to adopt A, so both reach it before its
    // creation; that follows when the last entry switches Room on.
    EXPECT_THAT(run.News(), ElementsAre("B hello", "B create with A", "B enable"));
}

TEST(Content, AbsolutePathsStartAtTheTopOfTheScene) {
    ProbeRun run(
        R"(
- name: House
  children:
    - include: roof
- {name: A, Probe: {other: /House/South Slope/Skylight}}
- {name: B, Probe: {other: South Slope/Skylight}}
- {name: C, Probe: {other: /House/South Slope/Skylight:Probe}}
- {prefab: Pointer, name: D}
- {name: E, Probe: {other: /South Slope/Skylight}}
- {name: F, Probe: {other: /Skylight}}
- {name: G, Probe: {other: /House/Skylight}}
)",
        {{"prefabs/pointer.yaml", "Pointer: {Probe: {other: /House/South Slope/Skylight}}"}, {"scenes/roof.yaml", R"(
- for: {side: [South, North]}
  name: $side Slope
  children: [{if: $(side == 'South'), name: Skylight, Probe: }]
)"}});
    const Probe& skylight = run("Skylight");
    // A full path, a path from further down, one that names the component and one from inside a
    // prefab lead to the same probe.
    for (const char* name : {"A", "B", "C", "D"}) EXPECT_EQ(run(name).other.Get(), &skylight) << name;
    EXPECT_EQ(FindObject("/House/South Slope/Skylight"), &skylight.Owner());
    EXPECT_EQ(FindObject("/South Slope/Skylight"), nullptr);

    // Beneath the top, a path that is not absolute would have found it: the mistake says where it is.
    EXPECT_THAT(Mistakes(), ElementsAre(HasSubstr(":9: no object \"/South Slope/Skylight\" at the top of the scene; "
                                                  "expected a Probe, perhaps \"/House/South Slope/Skylight\""),
                                        HasSubstr(":10: no object \"/Skylight\" at the top of the scene"),
                                        HasSubstr(":11: no object \"/House/Skylight\"; expected a Probe")));
    EXPECT_EQ(run.TakeFaults(), 3);
}

TEST(Content, AllOfAScenesMistakesAreReportedWithTheirLines) {
    const std::pair<const char*, const char*> lines[] = {
        {"{name: A, name: B}", "duplicate key \"name\""},
        {"{Prob: }", "expected a component type, found \"Prob\""},
        {"{colour: red}", "Object has no field \"colour\""},
        {"{layer: Attic}", "expected a layer"},
        {"{position: [1, 2]}", "expected a list of 3 numbers, found a list of 2"},
        {"{Probe: {numbr: 1}}", "Probe has no field \"numbr\"; expected one of"},
        {"{Probe: {number: 1.5}}", "expected a whole number, found \"1.5\""},
        {"{Probe: {number: 1e12}}", "expected a number from"},
        {"{Probe: {mood: Glad}}", "expected one of Calm, Cross"},
        {"{Probe: {steps: [{tint: crimson}]}}", "expected a colour"},
        {"{Probe: {other: Nobody}}", "no object \"Nobody\""},
        {"{Probe: {other: A}}", "expected a Probe on \"A\""},
        {"{Probe: {other: Twin}, children: [{for: {i: 2}, name: Twin, Probe: }]}", "\"Twin\" could be"},
        {"{Probe: {onPoke: [Probe.Dance]}}", "no operation or field \"Dance\""},
        {"{Probe: {onPoke: [{Probe.Count: many}]}}", "expected a whole number"},
        {"{Probe: {onPoke: [Probe.Say]}}", "that takes no argument"},
        {"{prefab: Nothing}", "expected the name of a prefab"},
        {"{prefab: TestTable, with: {legs: 3}}", "no parameter \"legs\""},
        {"{prefab: TestTable, overrides: {Drawer: {tag: X}}}", "no object \"Drawer\" to override"},
        {"{name: $(1 +)}", "expected a value"},
        {"{for: {v: [{a: 1}]}, name: V, position: [0, $v.b, 0]}", "expected a number, found nothing"},
        {"{include: Test}", "a cycle"},
        {"just words", "expected an object"},
    };
    std::string scene;
    for (const auto& line : lines) scene += fmt::format("- {}\n", line.first);
    ProbeRun run(scene + "- {prefab: TestLoop, name: Last}", {{"prefabs/test.yaml", kPrefabs}});

    for (int number = 1; const auto& line : lines) {
        const auto place = testing::StartsWith(fmt::format("content/scenes/Test.yaml:{}: ", number++));
        EXPECT_THAT(Mistakes(), testing::Contains(testing::AllOf(place, HasSubstr(line.second))));
    }
    EXPECT_TRUE(run.Logged("content/prefabs/test.yaml:12: a cycle"));
    // The extra one is TestLoop, which contains itself. Its mistake is placed in the prefab file,
    // and the object Last is made all the same.
    EXPECT_EQ(run.TakeFaults(), std::ssize(lines) + 1);
    EXPECT_TRUE(FindObject("Last"));

    run.OpenText("- name: A\n- name: [B\n");
    EXPECT_THAT(Mistakes().back(), HasSubstr("Test.yaml:3: syntax"));
    EXPECT_EQ(run.TakeFaults(), 1);
}

TEST(Content, AnAliasBombTextThatIsNotUtf8AndAnEmptyFileAreReported) {
    // Each line repeats the one before ten times: a thousand million nodes at the end, were they all expanded.
    std::string scene = "- name: Bomb\n  Probe:\n    steps:\n      - &s0 {size: 1}\n";
    for (int level = 1; level <= 9; ++level) {
        scene += fmt::format("      - &s{} [", level);
        for (int i = 0; i < 10; ++i) scene += fmt::format("{}*s{}", i ? ", " : "", level - 1);
        scene += "]\n";
    }
    ProbeRun run(scene + "- name: \"Sp\xFFt\"\n", {{"scenes/Empty.yaml", ""}});
    EXPECT_THAT(Mistakes(), testing::Contains(testing::AllOf(testing::StartsWith("content/scenes/Test.yaml:9: "),
                                                             HasSubstr("aliases that repeat more than 100000 nodes"))));
    EXPECT_THAT(Mistakes(), testing::Contains("content/scenes/Test.yaml:14: a text that is not UTF-8"));
    EXPECT_TRUE(FindObject("Sp\uFFFDt"));
    // Clears the count, so that the 2 at the end stands for the two empty files alone.
    run.TakeFaults();

    run.OpenText("# nothing yet\n");
    EXPECT_THAT(Mistakes().back(), HasSubstr("content/scenes/Test.yaml:1: an empty scene file"));
    run.OpenText("- include: Empty\n");
    EXPECT_THAT(Mistakes().back(), HasSubstr("content/scenes/Empty.yaml:1: an empty scene file"));
    EXPECT_EQ(run.TakeFaults(), 2);
}

TEST(Member, ReachesIntoRecordsListsReferencesAndProperties) {
    ProbeRun run(
        "[{name: A, Probe: {other: B, steps: [{size: 2}, {tint: '#ff000080'}]}}, {name: B, Probe: {mood: Cross}}]");
    // The size given as 2 fills three numbers. An index past the end and a part that a vector does
    // not have both print as missing.
    for (const auto& [path, text] : {std::pair{"Probe.steps.0.size", "[2, 2, 2]"},
                                     {"Probe.steps.1.tint.g", "0"},
                                     {"Probe.steps.count", "2"},
                                     {"Probe.other.mood", "Cross"},
                                     {"Probe.other.object.name", "B"},
                                     {"active", "true"},
                                     {"Probe.steps.2.size", "missing"},
                                     {"position.w", "missing"}}) {
        EXPECT_EQ(Member::Find(run["A"], path).Print(), text) << path;
    }

    // Found before the object moves, yet writing y keeps the new x of 1, so the member works on
    // the present position and not on a copy from the time of the search.
    const Member height = Member::Find(run["B"], "position.y");
    run["B"].SetPosition({1, 0, 0});
    const float three = 3;
    height.SetFloats(&three);
    EXPECT_EQ(run["B"].Position(), Vec3(1, 3, 0));
    run["B"].Destroy();
    run.Frames();
    // The object is gone by now: the write must do no harm, and the member then counts as false.
    height.SetFloats(&three);
    EXPECT_FALSE(height);
}

TEST(Curve, PassesThroughItsKeysWithoutOvershooting) {
    EXPECT_FLOAT_EQ(Curve({{0, 1}, {2, 5}}).Evaluate(0.5f), 2);
    const Curve curve({{0, 0}, {0.1f, 1}, {1, 1.1f}, {2, 0}});
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 1.1f);
    // The middle 0.55 with this tolerance spans the keys' own range from 0 to 1.1. Times before
    // the first key and after the last are covered too.
    for (float time = -1; time < 3; time += 0.01f) EXPECT_NEAR(curve.Evaluate(time), 0.55f, 0.5501f);
}

}  // namespace
}  // namespace tiptoe
