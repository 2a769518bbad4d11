/*
 * Puts two coin wallets in one scene and checks that the first becomes the shared instance, takes
 * the coins given for ads and shows its total.
 */
#include "prank/CoinsManager.h"

#include "engine/platform/Prefs.h"
#include "engine/ui/Text.h"
#include "prank/ParentChoice.h"
#include "support/TestRun.h"

namespace tiptoe {
namespace {

// Two wallets, each with its label, and the buttons that give coins for an ad.
constexpr std::string_view kWallets = R"(
- name: Hud
  Canvas:
  children:
    - { name: First, Text:, CoinsManager: { RewardText: . } }
    - { name: Second, Text:, CoinsManager: { RewardText: . } }
    - { name: Ad, CoinsAds: }
- { name: Room, ParentAwaker: }
)";

TEST(CoinsManager, TheFirstWalletCountsAndAnAdGivesFiftyWhetherOrNotOneWasShown) {
    TestRun run(kWallets);
    run.Frames();
    run.TakeFaults();  // a room without parents
    const auto label = [&](std::string_view wallet) { return run.Get<Text>(wallet).GetText(); };
    EXPECT_EQ(label("First"), "0");
    run.Get<CoinsAds>("Ad").Ad();
    EXPECT_EQ(label("First"), "50");
    EXPECT_EQ(label("Second"), "0");
    run.Get<ParentAwaker>().AdsCoins();
    // The ad button and the room each gave 50, and both sums reached the same stored total.
    EXPECT_EQ(Prefs::GetInt("Coins"), 100);
    CoinsManager& wallet = *CoinsManager::Instance();
    EXPECT_EQ(&wallet.Owner(), &run["Hud/First"]);
    // The checks below fit a balance of 0, which is what adding -100 to 100 gives: one coin is too
    // many to ask for, none is not.
    wallet.SetCoins(-100);
    EXPECT_FALSE(wallet.HasCoins(1));
    EXPECT_TRUE(wallet.HasCoins(0));
}

}  // namespace
}  // namespace tiptoe
