/*
 * Tests the difficulty choice from two sides. In a small menu scene the dropdown and the day and
 * night button change the level, and the result is read from the settings, the text, the fog and
 * the stored preferences. In the house scene, preferences stored beforehand decide the level, and
 * the levels' settings are compared with one another.
 */
#include "core/settings/DifficultyLevel.h"

#include "engine/platform/Prefs.h"
#include "engine/render/Environment.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "support/TestRun.h"

namespace tiptoe {
namespace {

TEST(DifficultyLevel, TheMenuChoosesAndStoresALevelAndANightLevelLocksTheButton) {
    TestRun run(R"(
    - name: Menu
      Environment:
      Canvas:
      Translator:
      LocalizationUtils:
      Dropdown:
      Button:
      Text:
      DifficultyLevel:
        { translator: ., difficultyDropdown: ., dayNightButton: ., difficultInfo: ., difficulty: Easy,
          easySettings: { attempts: 3 }, challengeSettings: { attempts: 1, onlyNight: true }, nightFogEndDistance: 77 }
    )");
    run.Frames();
    const auto& level = run.Get<DifficultyLevel>();
    auto& dropdown = run.Get<Dropdown>();
    EXPECT_EQ(dropdown.options.Count(), 6);
    EXPECT_EQ(dropdown.Value(), 1);
    EXPECT_EQ(level.CurrentAttempts(), 3);
    // Showing the menu with the scene's own Easy, which is option 1, stores nothing.
    EXPECT_FALSE(Prefs::Has("Difficulty"));

    dropdown.SetValue(5);
    // The click has no effect on a night-only level. The forced night shows in CurrentIsNight but
    // is not stored as the player's own, so IsNight reads 0.
    run.Get<Button>().Click();
    EXPECT_EQ(level.CurrentAttempts(), 1);
    EXPECT_EQ(run.Get<Text>().GetText(), "One try. Night only.");
    EXPECT_EQ(Environment::Current().fogEnd, 77);
    EXPECT_EQ(Prefs::GetInt("Difficulty"), 5);
    EXPECT_TRUE(level.CurrentIsNight());
    EXPECT_EQ(Prefs::GetInt("IsNight"), 0);

    // Leaving the night-only level gives back the player's own day, and the button works again.
    dropdown.SetValue(1);
    EXPECT_FALSE(level.CurrentIsNight());
    run.Get<Button>().Click();
    EXPECT_TRUE(level.CurrentIsNight());
    EXPECT_EQ(Prefs::GetInt("IsNight"), 1);
    dropdown.SetValue(5);
    dropdown.SetValue(2);
    EXPECT_TRUE(level.CurrentIsNight());
}

TEST(DifficultyLevel, InTheHouseEachLevelIsHarderThanTheLastAndDayUndoesNight) {
    TestRun run;
    Prefs::SetInt("Difficulty", 3);
    Prefs::SetInt("IsNight", 1);
    run.Open("GamePlay");
    // Taken before the first frame, when the stored night has not yet changed the fog, so it can
    // serve as the day's value.
    const Atmosphere day = Environment::Current();
    run.Frames();
    auto& level = run.Get<DifficultyLevel>();
    EXPECT_EQ(level.CurrentNpcMaxSpeed(), level.hardSettings.npcMaxSpeed);
    EXPECT_LT(Environment::Current().fogEnd, day.fogEnd);
    level.ToggleDayNight();
    EXPECT_EQ(Environment::Current().fogEnd, day.fogEnd);

    EXPECT_FALSE(level.practiceSettings.npcDetectPlayer);
    for (int i = 1; i <= static_cast<int>(Difficulty::Challenge); ++i) {
        const DifficultySettings& easier = level.GetSettingsForDifficulty(Difficulty(i - 1));
        const DifficultySettings& harder = level.GetSettingsForDifficulty(Difficulty(i));
        EXPECT_TRUE(harder.npcDetectPlayer) << i;
        EXPECT_GT(harder.npcMaxSpeed, easier.npcMaxSpeed) << i;
        EXPECT_GT(harder.playerDetectionSpeed, easier.playerDetectionSpeed) << i;
        // Attempts may stay equal but not rise, and they are at most 3 even if the easier level
        // allows more.
        EXPECT_LE(harder.attempts, std::min(easier.attempts, 3)) << i;
    }
}

}  // namespace
}  // namespace tiptoe
