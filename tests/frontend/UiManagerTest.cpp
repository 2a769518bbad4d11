/*
 * Drives the heads-up display through its public calls and checks what the player would see or
 * hear: panels, control opacity, volume, coins, the skip button, the crouch icon and the offered
 * outfit. The main scene wires one UiManager to plain named objects, and a coin wallet sits on the
 * same object. Some effects come at once, such as pausing, while others need frames or seconds to
 * pass. The last case goes through the static Hud calls instead, which reach the same UiManager.
 */
#include "frontend/hud/UiManager.h"

#include "characters/framework/AI_Vision.h"
#include "core/player/Hud.h"
#include "core/settings/DifficultyLevel.h"
#include "engine/audio/AudioListener.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "prank/CoinsManager.h"
#include "support/TestRun.h"

namespace tiptoe {
namespace {

// The top of the range, used to push the balance past either end.
constexpr int kMostCoins = std::numeric_limits<int>::max();

struct UiManagerTest : testing::Test {
    // Lets the scene start before a case begins.
    UiManagerTest() { run.Play(0.2); }
    bool Shown(std::string_view name) { return run[name].IsActiveSelf(); }

    // The volume list holds an empty entry beside Grade, so pausing and resuming have to get past
    // it.
    TestRun run{R"(
- { name: Grade, PostProcessVolume: }
- name: Hud
  Canvas:
  CoinsManager: { RewardText: Balance }
  UiManager:
    { ControlsGroup: Controls, PausePanel: Paused, CompletePanel: Won, Setting_Panel: Settings, Global_Volumes: [/Grade, none],
      VolumeSlider: Volume, VolumeUpdateText: Percent, SkipPunishmentButton: Skip, CrouchIcon: Crouch,
      Custome_mustHave: Offer, ImageToPutDress: Dress, SpriteOFDress: [shirt, star] }
  children:
    - { for: { panel: [Paused, Won, Settings, Skip, Offer] }, name: $panel, active: false }
    - { for: { label: [Percent, Balance] }, name: $label, Text: }
    - { for: { picture: [Crouch, Dress] }, name: $picture, Image: }
    - { name: Controls, CanvasGroup: }
    - { name: Volume, Slider: }
)"};
    UiManager& hud = run.Get<UiManager>();
};

TEST_F(UiManagerTest, ACutsceneKeepsTheControlsHidden) {
    const CanvasGroup& controls = run.Get<CanvasGroup>("Controls");
    // Taking the focus away does not hide the controls by itself; the same call does so during a
    // cutscene.
    hud.Focus(false);
    run.Frames();
    EXPECT_EQ(controls.Alpha(), 1);
    hud.IsInTimeline = true;
    hud.Focus(false);
    run.Frames();
    EXPECT_EQ(controls.Alpha(), 0);
}

TEST_F(UiManagerTest, PauseStopsTimeAndEffectsUntilResumed) {
    hud.Pause();
    EXPECT_TRUE(Shown("Paused") && !Shown("Grade") && Time::Scale() == 0);
    hud.Resume();
    EXPECT_TRUE(!Shown("Paused") && Shown("Grade") && Time::Scale() == 1);
}

TEST_F(UiManagerTest, OpeningTheSettingsAppliesTheStoredVolumeOrFullVolume) {
    hud.OpenSettingPanel();
    // Nothing is stored yet, so full volume applies.
    EXPECT_EQ(AudioListener::Volume(), 1);
    // Both values lie exactly halfway, at 12.5 and 37.5 percent, and go to the even neighbour: 12
    // and 38. The listener still gets the unrounded volume.
    for (const auto& [volume, text] : {std::pair{.125f, "12 %"}, {.375f, "38 %"}}) {
        Prefs::SetFloat("Volumes", volume);
        hud.CheckSliderValue();
        EXPECT_EQ(run.Get<Text>("Percent").GetText(), text);
        EXPECT_EQ(AudioListener::Volume(), volume);
    }
}

TEST_F(UiManagerTest, CoinsStopAtTheEndsOfTheirRange) {
    CoinsManager& wallet = run.Get<CoinsManager>();
    hud.Complete();
    // SetCoins adds its argument to the balance. After Complete that is 500, so -520 leaves -20.
    wallet.SetCoins(-520);
    EXPECT_EQ(run.Get<Text>("Balance").GetText(), "-20");
    // The sum of -20 and -2147483647 lies below the smallest int, so the balance has to stop there
    // and not wrap round to a positive number.
    wallet.SetCoins(-kMostCoins);
    EXPECT_EQ(wallet.Coins(), std::numeric_limits<int>::min());
    // StoreCoins replaces the balance, here with one below the top, so the reward from Complete
    // would overflow.
    wallet.StoreCoins(kMostCoins - 1);
    hud.Complete();
    EXPECT_EQ(wallet.Coins(), kMostCoins);
    wallet.SetCoins(1);
    EXPECT_TRUE(wallet.HasCoins(kMostCoins));
}

TEST_F(UiManagerTest, TheSkipButtonComesAfterASecondButNeverAfterItsPunishment) {
    hud.PunishmentSkipper(true);
    run.Play(0.5);
    // The punishment ends halfway through the wait, which must cancel the button still to come.
    hud.PunishmentSkipper(false);
    EXPECT_FALSE(run.PlayUntil([&] { return Shown("Skip"); }, 2));
    // The second wait counts from its own start: nothing at 0.9 seconds, the button by 1.1.
    hud.PunishmentSkipper(true);
    run.Play(0.9);
    EXPECT_FALSE(Shown("Skip"));
    run.Play(0.2);
    EXPECT_TRUE(Shown("Skip"));
}

TEST_F(UiManagerTest, CrouchingLeavesNoPulseRunning) {
    // Asked twice on purpose: if a second pulse ran beside the first, stopping just one would
    // leave the icon changing size after the crouch.
    hud.IsCrouched(false);
    hud.IsCrouched(false);
    run.Play(0.5);
    EXPECT_NEAR(run["Crouch"].LocalScale().x, 1.1, 0.01);
    hud.IsCrouched(true);
    run.Play(0.3);
    EXPECT_EQ(run["Crouch"].LocalScale(), Vec3(1));
    EXPECT_EQ(run.Get<Image>("Crouch").color, (Color{0, 1, 0, 1}));
}

TEST_F(UiManagerTest, OnlyAcceptingTheOfferPutsTheOutfitOn) {
    // 1 is the girl, so accepting writes the girl's outfit key.
    Prefs::SetInt("Gender", 1);
    hud.MustHaveCustomization();
    EXPECT_TRUE(Shown("Offer") && Time::Scale() == 0);
    hud.DisableMustHaveCustomization();
    EXPECT_FALSE(hud.WearsRequiredOutfit());
    hud.OkayIGoApplyCustomization();
    EXPECT_TRUE(hud.WearsRequiredOutfit());
    // Either of two outfits meets the demand.
    EXPECT_THAT(Prefs::GetInt("outfitfemalecloth"), testing::AnyOf(4, 5));
    hud.DoubleCheck();
    EXPECT_FALSE(hud.WearsRequiredOutfit());
}

TEST(UiManager, OnlyEasyShortensTheParentsSight) {
    TestRun run(R"(
- { name: Mom, active: false, AI_Vision: , DifficultyLevel: }
- { name: Hud, UiManager: { LevelOfDiffulty: /Mom, Mom: /Mom } }
)");
    // The scene sets no sight distance. Practice is taken first, before Easy writes its .85 to the
    // same component.
    for (const auto& [difficulty, sight] : {std::pair{Difficulty::Practice, 20.f}, {Difficulty::Easy, .85f}}) {
        run.Get<DifficultyLevel>().difficulty = difficulty;
        run.Get<UiManager>().SetData();
        EXPECT_EQ(run.Get<AI_Vision>().sightDistance, sight);
    }
}

TEST_F(UiManagerTest, HearsWhatThePlayersCodeAsksOfTheHud) {
    // The static calls name no UiManager, yet the one in the scene must answer them.
    Hud::ShowCrouched(true);
    EXPECT_EQ(run.Get<Image>("Crouch").color, (Color{0, 1, 0, 1}));
    Hud::Focus(false);
    EXPECT_FALSE(hud.isFocused);
    Hud::Focus(true);
    EXPECT_TRUE(hud.isFocused);
}

}  // namespace
}  // namespace tiptoe
