/*
 * Checks the pranks a player uses and buys, together with the bar and shop made from the manager's
 * list of items. Execute either spends a use and sets the parent dancing, or refuses and raises
 * BreakIt; Buy turns coins into a use. Stock and coins are kept in Prefs, stock under the prank's
 * name followed by Quantity, so tests store them before Open and the scene picks them up as it
 * starts. Whether the parent is free decides when a prank is accepted and when the bar can be
 * seen.
 */
#include "prank/PrankItem.h"

#include "engine/animation/Animator.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "prank/CoinsManager.h"
#include "prank/PrankManager.h"
#include "prank/Teacher.h"
#include "support/TestRun.h"

namespace tiptoe {
namespace {

// A parent who dances for a prank, a bar and a shop, and four pranks: free, a starter, and two bought ones.
constexpr std::string_view kRoom = R"(
- { name: Camera, position: [0, 1.4, 3], rotation: [0, 180, 0], Camera: }
- { name: Taps, TapManager: }
- name: Parent
  Animator:
    controller:
      bools: { Stun: false, ActionPerform: false }
      states: { Idle: {}, Dance: { clip: { length: 1 }, until: end } }
  Teacher: { camera: /Camera }
  PrankManager:
    { PrankButtonTemplate: /Hud/Bar Button, ButtonContainer: /Hud/Bar, ShopButtonTemplate: /Hud/Shop Button,
      ShopButtonContainer: /Hud/Shop/Shelf, ShopPanel: /Hud/Shop, GroupFroAllItems: /Hud/Bar, items: [/Pranks/Wave, /Pranks/Starter, /Pranks/Pie, /Pranks/Ice] }
  children:
    - { name: Busy, m_AnimatorSetBool: { states: [Dance], BoolString: ActionPerform, BoolEnterValue: true, BoolUpdate: true } }
- name: Pranks
  children:
    - { name: Wave, AnimationPrank: { AnimationName: Dance } }
    - { name: Starter, AnimationPrank: { Free: false, addAtStart: true, AnimationName: Dance } }
    - { name: Pie, AnimationPrank: { Free: false, AnimationName: Dance } }
    - { name: Ice, AnimationPrank: { Free: false, Price: 45, AnimationName: Dance } }
- name: Hud
  Canvas:
  CoinsManager: { RewardText: Coins }
  children:
    - { name: Coins, Text: }
    - name: Bar Button
      active: false
      Image:
      Button: { onClick: [PrankButton.OnClick] }
      PrankButton: { Qtext: Badge/Count, Outline: Glow, Icon: . }
      children:
        - { name: Badge, children: [{ name: Count, Text: }] }
        - { name: Glow, active: false }
    - name: Shop Button
      active: false
      Image:
      Button: { onClick: [PrankButton.OnClick] }
      PrankButton: { Qtext: Count, PriceTxt: Price, Outline: Glow }
      children:
        - { name: Count, Text: }
        - { name: Price, Text: }
        - { name: Glow, active: false }
    - { name: Bar, CanvasGroup:, children: [{ name: Home }] }
    - { name: Shop, active: false, children: [{ name: Shelf }] }
)";

struct PrankItemTest : testing::Test {
    void Open(int coins = 0) {
        // Overwrites any stored coins on every call, so an amount has to come in as the argument.
        // Stock is left as the test stored it.
        Prefs::SetInt("Coins", coins);
        run.OpenText(kRoom);
        run.Frames(2);
    }
    PrankItem& Item(std::string_view name) {
        // The full path is needed because the bar holds buttons named after the pranks too, such
        // as Hud/Bar/Pie.
        return run.Get<AnimationPrank>(std::string("Pranks/") + std::string(name));
    }
    std::string_view State() { return run.Get<Animator>("Parent").StateName(); }
    std::optional<int> Stored(std::string_view name) {
        const std::string key = std::string(name) + "Quantity";
        // Keeps a key that was never written apart from a stored 0, so the table also proves that
        // the stock was saved.
        return Prefs::Has(key) ? std::optional(Prefs::GetInt(key)) : std::nullopt;
    }

    TestRun run;
};

// Each row stores a stock (or none), opens the room with some coins, perhaps stuns the parent, and presses a button.
TEST_F(PrankItemTest, ExecuteAndBuyFollowStockCoinsAndTheParent) {
    enum class Press { Execute, Buy };
    struct Row {
        const char* what;
        const char* item;
        // Empty means that the key is absent when the room opens.
        std::optional<int> stored;
        int coins;
        bool stunned;
        Press press;
        // The stock is expected both in the item and in Prefs, and the coins both in the wallet
        // and on its label.
        int quantity, coinsAfter;
        bool refused, danced, shopShown;
    };
    // A starter without stock is raised to 1 as the room opens, so a stored 0 ends at 1 - 1 = 0,
    // while a stored 2 is not raised and ends at 1. A bought prank stored at -2 is brought up to 0
    // and still has nothing to spend.
    const Row rows[] = {
        // A free prank counts its uses below zero, and plays however far the count has gone.
        {"a free prank always plays", "Wave", {}, 0, false, Press::Execute, -1, 0, false, true, false},
        {"a free prank's count runs on", "Wave", -3, 0, false, Press::Execute, -4, 0, false, true, false},
        {"a starter's first use", "Starter", {}, 0, false, Press::Execute, 0, 0, false, true, false},
        {"a used starter has a use again on the next visit", "Starter", 0, 0, false, Press::Execute, 0, 0, false, true,
         false},
        {"a starter in stock gets no more", "Starter", 2, 0, false, Press::Execute, 1, 0, false, true, false},
        {"a negative stock opens the shop", "Pie", -2, 0, false, Press::Execute, 0, 0, true, false, true},
        {"stock is used up", "Pie", 2, 0, false, Press::Execute, 1, 0, false, true, false},
        {"no prank while stunned", "Pie", 1, 0, true, Press::Execute, 1, 0, true, false, false},
        {"no free prank while stunned, nor a use counted",
         "Wave",
         {},
         0,
         true,
         Press::Execute,
         0,
         0,
         true,
         false,
         false},
        {"30 coins buy a use at 30", "Pie", {}, 30, false, Press::Buy, 1, 0, false, false, false},
        {"29 coins buy nothing and an ad gives 50", "Pie", {}, 29, false, Press::Buy, 0, 79, false, false, false},
        {"the price is the prank's own", "Ice", 1, 45, false, Press::Buy, 2, 0, false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Stock left by one row would change the next, since all rows share the same preferences.
        Prefs::DeleteAll();
        if (row.stored) Prefs::SetInt(std::string(row.item) + "Quantity", *row.stored);
        Open(row.coins);
        if (row.stunned) {
            run.Get<Animator>("Parent").SetBool("Stun", true);
            // The stun has to be in force before the press, so the animator gets a frame first.
            run.Frames();
        }
        PrankItem& item = Item(row.item);
        // A press of Buy does one thing only. With 29 coins the ad brings 29 + 50 = 79 and no use
        // is bought, although 79 would now cover the price of 30.
        row.press == Press::Execute ? item.Execute() : item.Buy();
        run.Frames();
        EXPECT_EQ(item.Quantity(), row.quantity);
        EXPECT_EQ(Stored(row.item), row.quantity);
        EXPECT_EQ(run.Get<CoinsManager>().Coins(), row.coinsAfter);
        EXPECT_EQ(run.Get<Text>("Hud/Coins").GetText(), std::to_string(row.coinsAfter));
        // BreakIt is the outcome of Execute, so the refused column says nothing for the rows that
        // buy.
        if (row.press == Press::Execute) {
            EXPECT_EQ(item.BreakIt, row.refused);
        }
        EXPECT_EQ(State() == "Dance", row.danced);
        EXPECT_EQ(run["Hud/Shop"].IsActiveSelf(), row.shopShown);
    }
}

TEST_F(PrankItemTest, TwoPressesInOneFrameSpendOneUse) {
    Prefs::SetInt("PieQuantity", 2);
    Open();
    Item("Pie").Execute();
    // No frame has passed since the first press, so the refusal cannot wait for the animator to
    // reach the dance. One use goes, 2 - 1 = 1, and the second press spends nothing.
    Item("Pie").Execute();
    EXPECT_EQ(Item("Pie").Quantity(), 1);
    EXPECT_TRUE(Item("Pie").BreakIt);
    run.Frames();
    EXPECT_TRUE(run.Get<Teacher>().Busy());
}

TEST_F(PrankItemTest, TheBarShowsStockAndTheShopSellsOnlyWhatIsNotFree) {
    Open();
    const Object& bar = run["Hud/Bar"];
    // Four buttons and Home, which was in the bar from the start and must stay last. The buttons
    // therefore sit at 0 to 3 in the order of the items, which the badge lookup relies on.
    ASSERT_EQ(bar.Children().size(), 5u);
    EXPECT_EQ(bar.Children().back()->Name(), "Home");
    const auto badge = [&](int index) { return bar.Children()[index]->FindChild("Badge"); };
    // A free prank shows no count, since its stock limits nothing.
    EXPECT_FALSE(badge(0)->IsActiveSelf());
    EXPECT_TRUE(badge(1)->IsActiveSelf());
    EXPECT_EQ(badge(1)->FindChild("Count")->Require<Text>().GetText(), "1");
    // The starter glows while it has a use, and no longer once it is used; the next press opens the shop.
    EXPECT_TRUE(bar.Children()[1]->FindChild("Glow")->IsActiveSelf());
    Item("Starter").Execute();
    EXPECT_FALSE(bar.Children()[1]->FindChild("Glow")->IsActiveSelf());
    EXPECT_EQ(badge(1)->FindChild("Count")->Require<Text>().GetText(), "0");
    // While the parent is busy a press is refused for that reason and need not open the shop, so
    // the dance must be over before the empty stock can be tested.
    ASSERT_TRUE(run.PlayUntil([&] { return !run.Get<Teacher>().Busy(); }, 5));
    Item("Starter").Execute();
    EXPECT_TRUE(Item("Starter").BreakIt);
    EXPECT_TRUE(run["Hud/Shop"].IsActiveSelf());
    // Closed again so that the check after Ice's press shows that this press opened it.
    run["Hud/Shop"].SetActive(false);

    const Object& shelf = run["Hud/Shop/Shelf"];
    // The free prank gets a card as well, only an inactive one, which keeps the shelf's indices
    // equal to those of the bar.
    ASSERT_EQ(shelf.Children().size(), 4u);
    EXPECT_FALSE(shelf.Children()[0]->IsActiveSelf());
    EXPECT_EQ(shelf.Children()[3]->FindChild("Price")->Require<Text>().GetText(), "45");
    // Without stock a press opens the shop with that prank's card picked out.
    Item("Ice").Execute();
    EXPECT_TRUE(run["Hud/Shop"].IsActiveSelf());
    EXPECT_TRUE(shelf.Children()[3]->FindChild("Glow")->IsActiveSelf());
    EXPECT_FALSE(shelf.Children()[2]->FindChild("Glow")->IsActiveSelf());
}

TEST_F(PrankItemTest, TheBarGoesWhileThePrankPlaysAndComesBack) {
    Prefs::SetInt("PieQuantity", 1);
    Open();
    const auto usable = [&] {
        // The button template has no CanvasGroup, so the button's own group is added at run time.
        // It is separate from the group on the whole bar, which is checked further down.
        const CanvasGroup& group = run.Get<CanvasGroup>("Hud/Bar/Pie");
        return group.IsInteractable() && group.Alpha() == 1;
    };
    EXPECT_TRUE(usable());
    Item("Pie").Execute();
    run.Frames(2);
    EXPECT_FALSE(usable());
    // Unseen, the bar lets taps through to the parent and the props.
    EXPECT_EQ(run.Get<CanvasGroup>("Hud/Bar").Alpha(), 0);
    EXPECT_FALSE(run.Get<CanvasGroup>("Hud/Bar").BlocksRaycasts());
    // The dance lasts 1 second, well inside this limit. That the parent is idle by then shows that
    // the bar does not come back before the dance is over.
    EXPECT_TRUE(run.PlayUntil(usable, 10));
    EXPECT_EQ(State(), "Idle");
}

}  // namespace
}  // namespace tiptoe
