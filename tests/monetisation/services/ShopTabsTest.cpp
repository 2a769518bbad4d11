/*
 * Builds a shop of two tabs and two panels from text and checks that choosing an index activates
 * the panel at that index and restyles the tabs to match.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "monetisation/services/IApCategorize.h"
#include "support/TestRun.h"

namespace tiptoe {
namespace {

TEST(ShopTabsTest, OnePanelShowsAtATimeWithItsTabChosenAndATabThatIsNotThereChangesNothing) {
    TestRun run(R"(
- name: Shop
  Canvas:
  IApCategorize:
    PanelsFor_InApps: [Coins Panel, Outfits Panel]
    AllSelectorButtons: [Coins Tab, Outfits Tab]
    SelectorSprite: { color: [1, 0.75, 0.25] }
    UnSelectorSprite: { color: [0.5, 0.5, 0.5] }
    SelectorColor: [0, 0, 0]
    UnSelectorColor: [1, 1, 1]
  children:
    - { for: { tab: [Coins, Outfits] }, name: $tab Tab, Image:, children: [{ name: Label, Text: { text: $tab } }] }
    - { for: { tab: [Coins, Outfits] }, name: $tab Panel }
)");
    run.Frames(1);
    IApCategorize& shop = run.Get<IApCategorize>("Shop");
    // Both the sprite's colour and the label's must be the chosen ones. The scene gives three
    // components, and the fourth, alpha, is expected to be 1.
    const auto chosen = [&](std::string_view tab) {
        return run.Get<Image>(fmt::format("{} Tab", tab)).sprite->color == Color{1, 0.75f, 0.25f, 1} &&
               run.Get<Text>(fmt::format("{} Tab/Label", tab)).GetColor() == Color{0, 0, 0, 1};
    };
    // No tab has been chosen by a call yet, so the shop itself opens on index 0.
    EXPECT_TRUE(run["Coins Panel"].IsActiveSelf() && !run["Outfits Panel"].IsActiveSelf());
    EXPECT_TRUE(chosen("Coins") && !chosen("Outfits"));

    shop.ActivePanelsAccordingly(1);
    EXPECT_TRUE(!run["Coins Panel"].IsActiveSelf() && run["Outfits Panel"].IsActiveSelf());
    EXPECT_TRUE(chosen("Outfits") && !chosen("Coins"));

    // With two tabs, 2 is the first index past the end.
    shop.ActivePanelsAccordingly(2);
    EXPECT_TRUE(run["Outfits Panel"].IsActiveSelf() && chosen("Outfits"));
    EXPECT_TRUE(run.Logged("The shop has no tab 2"));
}

}  // namespace
}  // namespace tiptoe
