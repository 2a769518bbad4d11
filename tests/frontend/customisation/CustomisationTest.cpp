/*
 * Follows the choice of child, outfit, colours and glasses from the customisation screen to the
 * models that wear them. The stored keys link the two sides: the screens write Gender and the item
 * keys, and the cutscene model, the glasses and the see-through effect read them. Looking at an
 * item, owning it and wearing it are separate steps with separate keys. Cases that test a start
 * from stored values write them before the scene opens.
 */
#include "engine/platform/Prefs.h"
#include "engine/render/Outline.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "frontend/customisation/CustomizationHandler.h"
#include "frontend/customisation/CustomizationItems.h"
#include "frontend/customisation/CustomizeEquiper.h"
#include "frontend/hud/UiManager.h"
#include "support/TestRun.h"

namespace tiptoe {
namespace {

/// The controller with a tab set for each child, each with one category of three items.
constexpr std::string_view kScene = R"(
- name: Shown
  children:
    - { name: Boy Body, active: false }
    - { name: Girl Body, active: false }
    - for: { n: 3 }
      name: Piece $n
      active: false
- name: Ui
  Canvas:
  CustomizationHandler:
    { Boy: /Shown/Boy Body, Girl: /Shown/Girl Body, BoyCanvas: Boy Tabs, GirlCanvas: Girl Tabs, UnlockAllCurrentCustomization: Unlock }
  children:
    - { name: Unlock, Button: }
    - for: { who: [{ look: Boy, key: outfitmale }, { look: Girl, key: outfitfemale }] }
      name: $who.look Tabs
      ItemSelector: { Panels: [$who.look Outfits], Btns: [$who.look Tab] }
      children:
        - { name: $who.look Tab, Button: { onClick: ["/Ui/$who.look Tabs:ItemSelector.TurnOnPanel": 0] } }
        - name: $who.look Outfits
          CharacterCustom: { itemName: $who.key, PlayerCloths: [/Shown/Piece 0, /Shown/Piece 1, /Shown/Piece 2], SelectBtn: Equip, UnlockCurrents: /Ui/Unlock }
          children:
            - { name: Equip, Button:, children: [{ name: Label, Text: }] }
            - for: { n: 3 }
              name: Item $n
              Button:
              CustomHandler: { index: $n, PlayerCloth: /Shown/Piece $n }
)";

// Open is apart from the run so that stored values can be written first. Calling it again reopens
// the scene with those values kept.
struct CustomisationTest : testing::Test {
    void Open() {
        run.OpenText(kScene);
        run.Frames(3);
    }
    bool Shown(std::string_view name) { return run[name].IsActiveSelf(); }
    CustomizationHandler& Handler() { return run.Get<CustomizationHandler>(); }

    TestRun run;
};

TEST_F(CustomisationTest, TheSceneStartsOnTheChildChosenBeforeAndStoresOnlyAChoice) {
    // 1 stands for the girl and 0 for the boy.
    Prefs::SetInt("Gender", 1);
    Open();
    EXPECT_EQ(Prefs::GetInt("Gender"), 1);
    EXPECT_TRUE(Shown("Girl Body") && !Shown("Boy Body") && Shown("Girl Tabs") && !Shown("Boy Tabs"));

    // Switches to the other child, so the stored 1 becomes 0.
    Handler().ChangeGender();
    EXPECT_EQ(Prefs::GetInt("Gender"), 0);
    EXPECT_TRUE(Shown("Boy Body") && !Shown("Girl Body"));
    // Anything but the girl is the boy, also from a stored value no one should have written.
    Handler().ChangeGenderManually(5);
    // An unknown number given as a choice is stored as 0, not as it came.
    EXPECT_EQ(Prefs::GetInt("Gender"), 0);
    Prefs::SetInt("Gender", 5);
    Open();
    EXPECT_TRUE(Shown("Boy Body") && !Shown("Girl Body"));
    // Opening the scene only reads the value: 5 is shown as the boy but is not corrected in
    // storage.
    EXPECT_EQ(Prefs::GetInt("Gender"), 5);
}

TEST_F(CustomisationTest, UnlockingOwnsTheOpenTabOfTheChildShown) {
    Open();
    // The boy's tabs are the ones open at first, so the girl has to be chosen, and given two
    // frames to appear, before the purchase.
    Handler().ChangeGenderManually(1);
    run.Frames(2);
    Handler().Buy();
    // Both children's categories name this one button, so a click must act for the child shown and
    // leave the other's items alone.
    run.Get<Button>("Unlock").Click();
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(Prefs::GetInt(fmt::format("outfitfemaleclothbuy{}", n)), 1) << n;
        // The boy's item 0 is left out of the check because its key may exist already; his items 1
        // and 2 must have none.
        EXPECT_FALSE(Prefs::Has(fmt::format("outfitmaleclothbuy{}", n)) && n > 0) << n;
    }
}

TEST_F(CustomisationTest, AStoredItemPastTheListWearsTheFirstAndLookingThenEquippingStoresIt) {
    // The list holds pieces 0 to 2, so 9 points past its end.
    Prefs::SetInt("outfitmalecloth", 9);
    Open();
    auto& outfits = run.Get<CharacterCustom>("Boy Outfits");
    EXPECT_EQ(outfits.Equipped(), 0);
    // Puts on the equipped piece and takes off the others.
    outfits.SetMe();
    EXPECT_TRUE(Shown("/Shown/Piece 0") && !Shown("/Shown/Piece 1") && !Shown("/Shown/Piece 2"));

    run.Get<Button>("Boy Outfits/Item 2").Click();
    EXPECT_TRUE(Shown("/Shown/Piece 2") && !Shown("/Shown/Piece 0"));
    // Clicking an item shows it and marks it as owned, but the worn item in storage remains the
    // old 9 until Equip is clicked.
    EXPECT_EQ(Prefs::GetInt("outfitmaleclothbuy2"), 1);
    EXPECT_EQ(Prefs::GetInt("outfitmalecloth"), 9);
    run.Get<Button>("Boy Outfits/Equip").Click();
    EXPECT_EQ(Prefs::GetInt("outfitmalecloth"), 2);
}

TEST(Customisation, ACategoryWithoutPiecesShowsNothing) {
    TestRun run(R"(
- { name: Panel, CharacterCustom: { itemName: hats } }
)");
    // There are no pieces and no buttons here, so the stored 3 has nothing to point at and each
    // call must do without them. Equipped still answers 0, so a caller may not take its answer as
    // proof that a piece exists.
    Prefs::SetInt("hatscloth", 3);
    auto& hats = run.Get<CharacterCustom>();
    hats.SetMe();
    hats.ClotheCheck();
    hats.TickMarker();
    EXPECT_EQ(hats.Equipped(), 0);
}

TEST(Customisation, ColourSchemesAreBoughtWithTheCoinsOfTheWallet) {
    TestRun run(R"(
- name: Colours
  TextureCustom: { itemName: shirt, textures: [KidsStripes, KidsDots], mat: KidsPrint, ConfirmBtn: Buy, SelectBtn: Select, EnoughBox: Short, CashText: Balance }
  children:
    - { name: Buy, Button: }
    - { name: Select, Button: }
    - { name: Short, active: false }
    - { name: Balance, Text: }
    - { name: Stripes, Button:, TextureCustomHandler: { index: 0 } }
    - { name: Dots, Button:, TextureCustomHandler: { index: 1, Price: 150 } }
)");
    run.Frames();
    // Written after the scene has started, so the purchase has to read the balance when Buy is
    // clicked. The 1000 under Cash would cover the price of 150, and the refusal shows that it
    // does not count.
    Prefs::SetInt("Coins", 100);
    Prefs::SetInt("Cash", 1000);
    run.Get<Button>("Dots").Click();
    run.Get<Button>("Buy").Click();
    EXPECT_TRUE(run["Short"].IsActiveSelf());
    EXPECT_EQ(Prefs::GetInt("shirttexturebuy1"), 0);
    EXPECT_TRUE(run.Logged("You DOnt Have"));

    // Exactly the price is enough and leaves 0. Dots is still selected from before, so Buy needs
    // no second click on the item.
    Prefs::SetInt("Coins", 150);
    run.Get<Button>("Buy").Click();
    EXPECT_EQ(Prefs::GetInt("Coins"), 0);
    EXPECT_EQ(Prefs::GetInt("Cash"), 1000);
    EXPECT_EQ(Prefs::GetInt("shirttexturebuy1"), 1);
    // Buying also puts the scheme on.
    EXPECT_EQ(Prefs::GetInt("shirttexture"), 1);
    EXPECT_EQ(run.Get<Text>("Balance").GetText(), "0");
}

TEST(Customisation, TheCutsceneModelIsTheChosenChildDressedAsChosen) {
    TestRun run;
    // Outfits are stored for both children, so the model must pick the one that goes with the
    // gender: 5 for the girl now, 3 for the boy later.
    Prefs::SetInt("Gender", 1);
    Prefs::SetInt("outfitfemalecloth", 5);
    Prefs::SetInt("outfitmalecloth", 3);
    run.OpenText(R"(
- { name: Head Camera, Camera: }
- prefab: PlayerChild
  name: Child
  OnOffGirlBoy: { CameraOfCharacter: /Head Camera, MakeChildOfBoyHead: Head, MakeChildOfGirlHead: Hair }
)");
    run.Frames();
    EXPECT_TRUE(run["Child/Looks/Girl"].IsActive() && !run["Child/Looks/Boy"].IsActive());
    EXPECT_TRUE(run["Child/Looks/Girl/Outfit 5"].IsActive() && !run["Child/Looks/Girl/Outfit 0"].IsActive());
    // The diver's mask covers the face but not the hair.
    EXPECT_FALSE(run["Face"].IsActive());
    EXPECT_TRUE(run["Girl Hair"].IsActive() && !run["Boy Hair"].IsActive());
    // The camera moves under the head object named for the girl, at a fixed small height above it.
    EXPECT_EQ(run["Head Camera"].Parent(), &run["Hair"]);
    EXPECT_THAT(run["Head Camera"].LocalPosition(), IsNear(Vec3(0, 0.107f, 0), 1e-5f));

    // Outfit 3 is the boy's; a girl's model is left alone by it. The model follows a choice made while it is shown.
    Prefs::SetInt("Gender", 0);
    // A frame passes so that the model can take up the new gender before the outfit is put on.
    run.Frames(1);
    run.Get<CustomizeEquiper>("Child").Equip();
    EXPECT_TRUE(run["Child/Looks/Boy/Outfit 3"].IsActive() && !run["Child/Looks/Girl"].IsActive());
    EXPECT_FALSE(run["Hair"].IsActive());
}

TEST(Customisation, TheSeekerGlassesLightUpWhatIsWithinFiveMetresOutsideAPunishment) {
    // The glasses are at the origin. Exactly 5 metres still counts as near, and 5.01 does not.
    TestRun run(R"(
- { name: Hud, UiManager: }
- { name: Glasses, GetClosestItems: { Ui: /Hud, AllHighLightEffects: [Near, Far], useNow: true } }
- { name: Near, position: [5, 0, 0], HighlightEffect: }
- { name: Far, position: [0, 0, 5.01], HighlightEffect: }
)");
    Prefs::SetInt("Gender", 0);
    // Glasses are stored for the boy alone, so the later change to the girl leaves the child
    // without them.
    Prefs::SetInt("supGlassesMalecloth", 2);
    run.Frames();
    auto& near = run.Get<HighlightEffect>("Near");
    auto& far = run.Get<HighlightEffect>("Far");
    EXPECT_TRUE(near.IsEnabled() && near.highlighted && !far.IsEnabled());
    run.Get<UiManager>().inPunishment = true;
    run.Frames();
    EXPECT_FALSE(near.IsEnabled() || far.IsEnabled());
    // The punishment ends in the same step as the gender changes, so it is the girl's lack of
    // glasses that keeps the highlight off.
    run.Get<UiManager>().inPunishment = false;
    Prefs::SetInt("Gender", 1);
    run.Frames();
    EXPECT_FALSE(near.IsEnabled());
}

TEST(Customisation, AGenderNoOneShouldHaveStoredIsTheBoyForTheSpectaclesToo) {
    TestRun run(R"(
- { name: Hud, UiManager: { EffectOfSeeThroughOnParents: [/Mom] } }
- { name: Mom, HighlightEffect: { highlighted: false } }
)");
    Prefs::SetInt("supGlassesMalecloth", 1);
    Prefs::SetInt("supGlassesfemalecloth", 0);
    // The expected answers alternate, starting from a highlight that is off, so each call has to
    // change the flag and cannot pass by leaving it alone. The boy owns the spectacles and the
    // girl does not, which makes 5 behave like 0.
    for (const auto& [gender, seen] : {std::pair{5, true}, {1, false}, {0, true}}) {
        Prefs::SetInt("Gender", gender);
        run.Get<UiManager>().ParentSeeThrough();
        EXPECT_EQ(run.Get<HighlightEffect>("Mom").highlighted, seen) << gender;
    }
}

}  // namespace
}  // namespace tiptoe
