/*
 * Checks the screen on which a difficulty is picked from a row of cards. The stored age decides
 * which card opens and keeps the glow, opening another card moves the outline and details, and
 * only the start button writes the choice to Prefs. Stored values are read as the screen opens, so
 * the tests set them before they load the scene.
 */
#include "frontend/menus/DifficultyScreens.h"

#include "core/localisation/Localization.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "support/TestRun.h"

namespace tiptoe {
namespace {

constexpr std::string_view kCards = R"(
- { prefab: Session }
- name: Screen
  Canvas:
  DiffcultySelection:
    HeaderText: Heading
    StartBtn: Start
    OutLines: [{ for: { c: [Practice, Easy, Normal] }, HeaderString: $c, OutLines: $c/Outline, Inlines: $c/Glow, Details_part: $c/Details }]
  children:
    - { name: Heading, Text: }
    - { name: Start, Button: }
    - for: { c: [Practice, Easy, Normal] }
      name: $c
      children: [{ name: Outline }, { name: Glow }, { name: Details }]
)";

// The run starts without a scene, so a test can store its preferences first and then call Open, as
// often as it needs.
struct DifficultyScreensTest : testing::Test {
    void Open(std::string_view scene = kCards) {
        run.OpenText(scene);
        run.Frames();
    }
    bool Shown(std::string_view name) { return run[name].IsActiveSelf(); }
    std::string Heading() { return run.Get<Text>("Heading").GetText(); }

    TestRun run;
};

TEST_F(DifficultyScreensTest, TheCardOfThePlayersAgeOpensFirstAndAnAgeWithoutACardGetsTheFirst) {
    // The age serves as an index into the three cards: 1 is Easy, while 7 lies past the end and -1
    // before the start, so both fall back to card 0, Practice.
    for (const auto& [age, card] : {std::pair{1, "Easy"}, {7, "Practice"}, {-1, "Practice"}}) {
        Prefs::SetInt("Age", age);
        Open();
        EXPECT_EQ(Heading(), Localization::Translate(card)) << age;
        EXPECT_TRUE(Shown(std::string(card) + "/Outline") && Shown(std::string(card) + "/Glow")) << age;
    }
}

TEST_F(DifficultyScreensTest, AnotherCardKeepsTheGlowOnTheRecommendedOneAndStartChoosesTheOpenOne) {
    Prefs::SetInt("Age", 1);
    // The stored difficulty differs from the card opened below, so reading 2 at the end proves
    // that Start wrote it.
    Prefs::SetInt("Difficulty", 1);
    Open();
    run.Get<DiffcultySelection>().OpenByIndex(2);
    // The glow marks the recommended card and the outline the open one. Both sit on the same card
    // until another is opened, and here they part.
    EXPECT_TRUE(Shown("Normal/Outline") && Shown("Normal/Details") && !Shown("Normal/Glow"));
    EXPECT_TRUE(Shown("Easy/Glow") && !Shown("Easy/Outline") && !Shown("Easy/Details"));
    EXPECT_EQ(Heading(), Localization::Translate("Normal"));
    run.Get<Button>("Start").Click();
    EXPECT_EQ(Prefs::GetInt("Difficulty"), 2);
    EXPECT_TRUE(run.Logged("Difficulty Selected 2"));
}

TEST_F(DifficultyScreensTest, ACardScreenWithoutCardsShowsNothingAndChoosesNothing) {
    Prefs::SetInt("Difficulty", 4);
    Open(R"(
- name: Screen
  Canvas:
  DiffcultySelection: { HeaderText: Heading, StartBtn: Start }
  children: [{ name: Heading, Text: { text: Title } }, { name: Start, Button: }]
)");
    // The heading was written as Title in the scene, so an empty one shows that the screen cleared
    // it.
    EXPECT_EQ(Heading(), "");
    run.Get<Button>("Start").Click();
    run.Get<DiffcultySelection>().OpenByIndex(3);
    // With no card open, neither the button nor an index past the empty list may touch the stored
    // 4.
    EXPECT_EQ(Prefs::GetInt("Difficulty"), 4);
}

}  // namespace
}  // namespace tiptoe
