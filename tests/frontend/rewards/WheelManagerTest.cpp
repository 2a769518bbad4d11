/*
 * Checks the wheel of prizes from the draw to the claim. A helper writes a scene around the
 * segments a test wants, and the fixture opens it and can spin until the prize is on show. Spins
 * and coins live in Prefs and outlast a reopened scene, which is how the tests tell a first visit
 * from a later one. A prize is paid when its spin ends, may be doubled while it is shown, and is
 * cleared away by claiming it.
 */
#include "frontend/rewards/WheelManager.h"

#include "engine/platform/Prefs.h"
#include "engine/ui/Text.h"
#include "support/TestRun.h"

namespace tiptoe {
namespace {

/// A wheel of the given segments, each `{ itemType, itemValue, dropChance }`, over one panel of buttons.
std::string Wheel(std::string_view segments, std::string_view extra = {}) {
    // Doubled braces stand for single ones in fmt, and the two plain pairs take the segments and
    // the extra settings. The extra text lands after the closed list, so it must begin with a
    // comma. The raw string needs its own delimiter because the rotation contains a bracket
    // followed by a quote, which would end a plain one.
    return fmt::format(R"yaml(
- name: Panel
  Canvas:
  WheelManager:
    {{ btnPlaySpin: Spin, back: Back, BgRewardImage: Prize, TwoXOffer: Prize/Buttons/Double, SpinAvailText: Spins,
      spinCurves: [[[0, 0], [1, 1]]], onReward: [/Panel:WheelManager.StartReward], wheelItems: [{}] {} }}
  children:
    - name: Wheel
      children: [{{ for: {{ n: 8 }}, name: Segment $n, rotation: [0, 0, "$(n * 45)"], children: [{{ name: Sign, position: [0, 148, 0] }}, {{ name: Amount, position: [0, 96, 0], Text: }}] }}]
    - {{ name: Spin, Button: }}
    - {{ name: Back, Button: }}
    - {{ name: Spins, Text: }}
    - {{ name: Prize, active: false, children: [{{ name: Buttons, active: false, children: [{{ name: Double }}] }}] }}
)yaml",
                       segments, extra);
}

constexpr std::string_view kCashAndPants =
    "{ itemObject: Wheel/Segment 0, itemType: Cash, itemValue: 50 }, { itemObject: Wheel/Segment 2, itemType: pants }";

struct WheelTest : testing::Test {
    void Open(std::string_view scene) {
        run.OpenText(scene);
        run.Frames();
    }
    WheelManager& Manager() { return run.Get<WheelManager>(); }
    bool Shown(std::string_view name) { return run[name].IsActiveSelf(); }
    /// Spins and waits until the prize is shown.
    void SpinToThePrize() {
        // The assertion leaves only this helper when the prize fails to appear within 10 seconds;
        // the calling test runs on after the failure is recorded.
        Manager().SpinTheWheel();
        ASSERT_TRUE(run.PlayUntil([this] { return Shown("Prize/Buttons"); }, 10));
    }

    TestRun run;
};

TEST_F(WheelTest, TheFreeSpinIsGivenOnceAndASpinWithNoneLeftIsRefusedWithoutADraw) {
    Open(Wheel("{ itemObject: Wheel/Segment 0, itemType: Cash, itemValue: 50 }"));
    // Opening the wheel for the first time gives the free spin; opening it again further down
    // leaves the count at 0.
    EXPECT_EQ(Prefs::GetInt("spin"), 1);
    SpinToThePrize();
    EXPECT_EQ(Prefs::GetInt("spin"), 0);
    EXPECT_EQ(Prefs::GetInt("Coins"), 50);
    Manager().ClaimReward();

    Open(Wheel("{ itemObject: Wheel/Segment 0, itemType: Cash, itemValue: 50 }"));
    EXPECT_EQ(Prefs::GetInt("spin"), 0);
    const Vec3 rest = run["Wheel"].LocalEuler();
    run.TakeFaults();
    // The log still holds the draw of the first spin, so the lines are counted before and after
    // the refused spins instead of being searched for.
    const size_t drawn = std::ranges::count_if(
        run.LogLines(), [](const std::string& line) { return line.find("Winning item") != std::string::npos; });
    // A negative count is refused like 0 and is not corrected: -3 is still -3 afterwards.
    for (const int stored : {0, -3}) {
        Prefs::SetInt("spin", stored);
        Manager().SpinTheWheel();
        run.Play(4);
        EXPECT_EQ(run["Wheel"].LocalEuler(), rest) << stored;
        // With no spin left the spin button is hidden, to come back with the next spin.
        EXPECT_TRUE(!Shown("Spin") && !Shown("Prize")) << stored;
        EXPECT_EQ(Prefs::GetInt("Coins"), 50) << stored;
        EXPECT_EQ(Prefs::GetInt("spin"), stored) << stored;
    }
    EXPECT_EQ(drawn, std::ranges::count_if(run.LogLines(), [](const std::string& line) {
                  return line.find("Winning item") != std::string::npos;
              }));
}

TEST_F(WheelTest, CoinsAreDoubledOnceAndATrouserPrizeOffersNoDoubling) {
    // FirstSpin marks the free spin as already given, so the wheel opens with exactly the 2 spins
    // stored here: one for the coins and one for the trousers.
    Prefs::SetInt("FirstSpin", 1);
    Prefs::SetInt("spin", 2);
    Open(Wheel("{ itemObject: Wheel/Segment 0, itemType: Cash, itemValue: 50 }"));
    SpinToThePrize();
    EXPECT_TRUE(Shown("Prize/Buttons/Double") && !Shown("Wheel") && !Shown("Spin"));
    // The sign that stood by the rim is shown in the middle, its amount under it.
    EXPECT_EQ(run["Prize Shown/Sign"].LocalPosition(), Vec3(0));
    EXPECT_LT(run["Prize Shown/Amount"].LocalPosition().y, 0);
    // The 50 coins were paid when the prize appeared, and doubling adds 50 more. The second call
    // must add nothing: 100, not 150.
    Manager().TwoXSpinReward();
    Manager().TwoXSpinReward();
    EXPECT_EQ(Prefs::GetInt("Coins"), 100);
    EXPECT_FALSE(Shown("Prize/Buttons/Double"));
    EXPECT_EQ(run.Get<Text>("Prize Shown/Amount").GetText(), "X100");
    // Claiming brings back what the prize covered.
    Manager().ClaimReward();
    run.Frames();
    EXPECT_TRUE(Shown("Wheel") && Shown("Spin") && Shown("Back") && !Shown("Prize"));
    EXPECT_FALSE(run.Logged("there is no object") || Find<Object>("Prize Shown"));

    Open(Wheel("{ itemObject: Wheel/Segment 2, itemType: pants }"));
    SpinToThePrize();
    EXPECT_FALSE(Shown("Prize/Buttons/Double"));
    Manager().TwoXSpinReward();
    // One prize unlocks eight keys, numbers 0 to 3 for each of the two key names.
    for (const char* key : {"Pantsclothbuy", "PantsFemaleclothbuy"}) {
        for (int k = 0; k < 4; ++k) EXPECT_EQ(Prefs::GetInt(fmt::format("{}{}", key, k)), 1) << key << k;
    }
    EXPECT_EQ(Prefs::GetInt("Coins"), 100);
}

TEST_F(WheelTest, ASegmentOfWeightZeroNeverWinsAndTheOthersWinByWeight) {
    Open(
        Wheel("{ itemObject: Wheel/Segment 0, dropChance: 0, itemType: Cash }, { itemObject: Wheel/Segment 1, "
              "itemType: DoubleJump }, { itemObject: Wheel/Segment 2, dropChance: 2, itemType: health }"));
    int wins[3] = {};
    WheelResults results;
    constexpr int kDraws = 3000;
    for (int i = 0; i < kDraws; ++i) {
        const WheelItem* winner = Manager().PickWinningItem(&results);
        ASSERT_TRUE(winner);
        // The type's number chooses the counter: 1 is the DoubleJump segment and 6 the health one,
        // and anything else falls to 0, where the Cash segment of weight zero must leave no win.
        ++wins[static_cast<int>(winner->itemType) == 1 ? 1 : static_cast<int>(winner->itemType) == 6 ? 2 : 0];
    }
    EXPECT_EQ(wins[0], 0);
    // A segment without a dropChance weighs 1, so health wins 2 of 3 draws. Over 3000 draws the
    // share strays by about 0.009 as a rule, so 0.04 leaves room for chance.
    EXPECT_NEAR(wins[2] / double(kDraws), 2 / 3.0, 0.04);
    EXPECT_EQ(results.itemsWon.size(), size_t{kDraws});
    Manager().SimulateTheWheel(100);
    // DoubleJump follows the heading directly, so the Cash segment, first in the list but of
    // weight zero, has no line of its own.
    EXPECT_TRUE(run.Logged("Results from 100 won items:\nFound DoubleJump "));
}

TEST_F(WheelTest, AWheelWithoutSegmentsIsReportedAndDoesNotTurn) {
    Open(Wheel(""));
    Manager().OnCheckContent();
    EXPECT_EQ(run.TakeFaults(), 1);
    EXPECT_EQ(Manager().PickWinningItem(), nullptr);
    Manager().SpinTheWheel();
    // The spin is not taken when there is nothing to win, and the button stays for another try.
    EXPECT_EQ(Prefs::GetInt("spin"), 1);
    EXPECT_TRUE(Shown("Spin"));

    // A segment whose weight is zero leaves the total at zero, which is reported just as an empty
    // wheel is.
    Open(Wheel("{ itemObject: Wheel/Segment 0, dropChance: 0 }"));
    Manager().OnCheckContent();
    EXPECT_EQ(run.TakeFaults(), 1);
    EXPECT_EQ(Manager().PickWinningItem(), nullptr);
}

TEST_F(WheelTest, TheWheelLandsTheWinnerUnderThePointer) {
    // Six empty entries bring the two real ones to eight, so that a section is 360 / 8 = 45
    // degrees.
    Open(Wheel(std::string(kCashAndPants) + ", {}, {}, {}, {}, {}, {}"));
    EXPECT_EQ(WheelManager::SectionAngle(8), 45);
    EXPECT_FLOAT_EQ(Manager().LandingAngle(3, 90), 1126);
    Open(Wheel(std::string(kCashAndPants) + ", {}, {}, {}, {}, {}, {}", ", spinDirection: CounterClockwise"));
    // The two directions end 2160 degrees apart, six whole turns, so the same winner comes to rest
    // at the same place: 1126 and -1034 both amount to 46 degrees.
    EXPECT_FLOAT_EQ(Manager().LandingAngle(3, 90), -1034);
    Manager().ResetRotation();
    EXPECT_NEAR(run["Wheel"].LocalEuler().z, -45, 1e-3);
}

}  // namespace
}  // namespace tiptoe
