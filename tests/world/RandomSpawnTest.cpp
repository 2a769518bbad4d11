/*
 * A house with three layouts and a cup with three spots is opened many times with different seeds,
 * and what each game laid out is read back from the active objects. Chosen plays one such game and
 * also checks that the hints agree with the layout. The test then compares the results over twelve
 * seeds, with and without the guide, at difficulty 0 and difficulty 2.
 */
#include "world/props/RandomSpawn.h"

#include "engine/platform/Prefs.h"
#include "frontend/guide/HintForEasyMode.h"
#include "frontend/guide/HintManagerV2.h"
#include "support/TestRun.h"

namespace tiptoe {
namespace {

using Variations = VariationSpawn::Variations;

// Three layouts, and a cup with three spots of its own.
const std::string kHouse = R"(
- { for: { layout: [[A, VarA], [B, VarB], [C, VarC]] }, name: Layout $layout.0, VariationSpawn: { variation: $layout.1 } }
- { name: Cup Spots, LocalRandomSpawn: { items: [Shelf, Table, Floor] }, children: [{ name: Shelf }, { name: Table }, { name: Floor }] }
- name: Guide
  HintManagerV2:
  HintForEasyMode:
  RandomSpawn: { hintManager: ., EasyModeHint: ., variationsSpawn: [/Layout A, /Layout B, /Layout C] }
)";

struct Layout {
    Variations variation;
    std::string cup;
};

/// The layout and the cup's spot that a game with this difficulty and seed chooses.
Layout Chosen(int difficulty, bool guided, uint64_t seed) {
    RunOptions options;
    options.seed = seed;
    // The run starts without a scene so that the difficulty is already stored when the house opens
    // and its components first read it.
    TestRun run({}, options);
    Prefs::SetInt("Difficulty", difficulty);
    run.OpenText(kHouse);
    // Set after the scene is open but before any time is played, so the guide's flag is in place
    // when the layout is chosen.
    run.Get<HintForEasyMode>("Guide").I_am_not_required = !guided;
    run.Play(0.2f);
    const Variations variation = run.Get<HintManagerV2>("Guide").currentVariation;
    // Counts active layouts, so it catches both a house with none and one where an unchosen layout
    // was left on.
    int active = 0;
    for (const char* name : {"Layout A", "Layout B", "Layout C"}) active += run[name].IsActiveSelf();
    EXPECT_EQ(active, 1);
    // Uses the variation as an index into "ABC", which needs VarA, VarB and VarC to be 0, 1 and 2.
    // VarB, for example, leads to "Layout B".
    EXPECT_TRUE(run[fmt::format("Layout {}", "ABC"[static_cast<int>(variation)])].IsActiveSelf())
        << "the hints describe the layout that is laid out";
    // Joins the names of all active spots. Two at once would give something like "ShelfTable",
    // which matches none of the names the test accepts.
    std::string cup;
    for (const char* spot : {"Shelf", "Table", "Floor"}) {
        if (run[spot].IsActiveSelf()) cup += spot;
    }
    return {variation, cup};
}

TEST(RandomSpawn, PracticeKeepsTheFirstLayoutAndSpotsWhileOthersVary) {
    std::set<Variations> layouts;
    std::set<std::string> spots;
    // The seeds are fixed, so the same games are played on each run. Twelve are enough for all
    // three layouts and all three spots to turn up, as the sizes checked at the end require.
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        const Layout practice = Chosen(0, true, seed);
        EXPECT_EQ(practice.variation, Variations::VarA);
        EXPECT_EQ(practice.cup, "Shelf");
        const Layout normal = Chosen(2, true, seed);
        layouts.insert(normal.variation);
        EXPECT_THAT(normal.cup, testing::AnyOf("Shelf", "Table", "Floor"));
        spots.insert(normal.cup);
        // Without the guide the layout stays the first, and the cup still moves.
        EXPECT_EQ(Chosen(2, false, seed).variation, Variations::VarA);
    }
    EXPECT_EQ(layouts.size(), 3u);
    EXPECT_EQ(spots.size(), 3u);
}

}  // namespace
}  // namespace tiptoe
