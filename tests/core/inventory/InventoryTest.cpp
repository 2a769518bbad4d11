/*
 * Plays a small room with simulated keys and fingers and checks what becomes of carried items:
 * dropping, throwing, combining, hiding the row and loading a save. Give puts items straight into
 * the inventory; the tests then press slots or keys, let time pass and compare the row as text.
 * Input takes effect as frames run, so a press, a drag and a release need frames between them.
 */
#include "core/interactions/Playroom.h"
#include "core/saving/FileManagers.h"
#include "core/saving/SaveSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Widget.h"

namespace tiptoe {
namespace {

// Slots() shows nine slots as text: an item's id and a blank for a taken slot, a dot for an empty
// one. "TestBall TestBall ......." is two balls and seven empty slots.
class Carrying : public Playroom {
protected:
    Carrying() { Open("\n    - { prefab: Test Key, position: [0, 1, 1] }"); }

    Item& Give(std::string_view prefab) {
        Item& item = Instantiate(*Prefabs::Template(prefab)).Require<Item>();
        Pockets().AddItem(item);
        return item;
    }

    Vec2 PointOf(std::string_view slot) { return *run.Get<Widget>(slot).ScreenPoint(); }
    LineRenderer& Arc() { return run.Get<LineRenderer>("Throw Arc"); }

    /// Presses a slot, drags to a point and stays there.
    void Drag(std::string_view slot, Vec2 to, float seconds) {
        // The finger is still down on return, so a test can look at the arc before Release. How
        // long it stays decides the speed: 0.2 s ends in a drop at 1.5, 0.6 s in a throw at 6.
        InputFeed::FingerDown(0, PointOf(slot));
        run.Frames(2);
        InputFeed::FingerMove(0, to);
        run.Play(seconds);
    }
    void Release() {
        InputFeed::FingerUp(0);
        run.Frames();
    }
};

TEST_F(Carrying, AFullInventoryDropsTheSelectedItemButNeverTheHose) {
    Give("Test Hose");
    const Item& second = Give("Test Ball");
    while (Slots().ends_with('.')) Give("Test Ball");
    // The loop ended because the last slot no longer shows a dot, so the row is full from here on.
    const std::string full = Slots();

    Use("Test Key");
    EXPECT_EQ(Shown("Message"), "Your pockets are full");
    // Slot 2 holds the ball kept as `second`. While canDropItem is false, neither taking the key
    // nor pressing G may change the row.
    Hold(Key::Digit2);
    Bar().canDropItem = false;
    Use("Test Key");
    Hold(Key::G);
    EXPECT_EQ(Slots(), full);
    EXPECT_TRUE(run["Test Key"].IsActive());

    Bar().canDropItem = true;
    Use("Test Key");
    EXPECT_THAT(Slots(), testing::StartsWith("Hose TestKey TestBall "));
    EXPECT_NEAR(second.ItemRigidBody().Velocity().z, 1.5, 0.01);
    run.Play(3);
    EXPECT_NEAR(second.Owner().Position().y, 0.07, 0.02) << "it lies on the floor";
}

TEST_F(Carrying, HoldingTheDropKeyAimsAndTheItemLandsWhereTheArcEnds) {
    Hold(Key::G, 1);
    EXPECT_FALSE(Arc().IsEnabled()) << "there was nothing to throw";
    // Nothing has been given yet, so this removes from an empty slot and must do no harm.
    Pockets().RemoveItem(0, true);

    const Item& ball = Give("Test Ball");
    run["Eyes"].SetLocalEuler({-30, 90, 0});
    InputFeed::SetKey(Key::G, true);
    run.Play(0.6);
    ASSERT_TRUE(Arc().IsEnabled());
    // Copied before the release, because the arc is switched off with the throw.
    const Vec3 end = Arc().points.back();
    InputFeed::SetKey(Key::G, false);
    run.Frames();
    EXPECT_FALSE(Arc().IsEnabled());
    // The place is taken as soon as the ball nears the floor, since it may roll on afterwards.
    ASSERT_TRUE(run.PlayUntil([&] { return ball.Owner().Position().y < 0.12; }, 3));
    EXPECT_GT(end.x, 3.5);
    EXPECT_THAT(Flat(ball.Owner().Position()), IsNear(Flat(end), 0.35));
}

TEST_F(Carrying, AFingerThrowsOnlyByLettingGoOutsideTheRow) {
    const Item &first = Give("Test Ball"), &second = Give("Test Ball");
    // Letting go over another slot neither throws nor moves the ball; it just selects slot 2,
    // which has index 1.
    Drag("Slot 2", PointOf("Slot 5"), 0.6);
    Release();
    EXPECT_EQ(Slots(), "TestBall TestBall .......");
    EXPECT_EQ(Bar().SelectedSlot(), 1);

    Drag("Slot 1", {400, 300}, 0.2);
    Release();
    EXPECT_NEAR(first.ItemRigidBody().Velocity().z, 1.5, 0.01);
    run.Play(1);
    Drag("Slot 2", {400, 300}, 0.6);
    Release();
    EXPECT_NEAR(second.ItemRigidBody().Velocity().z, 6, 0.01);
    EXPECT_EQ(Slots(), ".........");
}

TEST_F(Carrying, HidingTheRowEndsTheAimAndItComesBackUpToDate) {
    Give("Test Ball");
    Give("Test Hose");
    Give("Test Hose");
    Drag("Slot 1", {400, 300}, 0.6);
    ASSERT_TRUE(Arc().IsEnabled());
    run["Inventory"].SetActive(false);
    Release();
    EXPECT_FALSE(Arc().IsEnabled());

    // Both hoses go while the row is hidden, so it has to catch up when shown again.
    Pockets().RemoveItemWithID("Hose");
    run["Inventory"].SetActive(true);
    EXPECT_EQ(Slots(), "TestBall ........");
}

TEST_F(Carrying, ItemsMoveToEmptySlotsAndCombineInEitherOrder) {
    auto config = std::make_shared<ItemCombinationConfig>();
    config->configs.push_back({{"TestBall"}, {"TestKey"}, {}, {{"NoSuchItem"}, {"Hose"}}});
    Pockets().combinationConfig = Asset(config);
    for (const auto* prefab : {"Test Key", "Test Ball", "Test Ball"}) Give(prefab);

    // A ball on a ball has no combination, so the move is refused. The key then goes onto the ball
    // although the config names the ball first.
    EXPECT_FALSE(Pockets().MoveItem(1, 2));
    EXPECT_TRUE(Pockets().MoveItem(2, 4));
    EXPECT_EQ(Slots(), "TestKey TestBall ..TestBall ....");
    EXPECT_TRUE(Pockets().MoveItem(0, 1));
    EXPECT_EQ(Slots(), "Hose ...TestBall ....");
    EXPECT_TRUE(run.Logged("no item template with the id 'NoSuchItem'"));
    EXPECT_EQ(run.TakeFaults(), 1);
}

TEST_F(Carrying, SavedSlotsFillWhatTheyCan) {
    const auto load = [this](std::vector<ItemState> slots) {
        SaveDictionary records;
        records.Set("inventory.slots", SaveData{"", std::make_shared<std::vector<ItemState>>(slots)});
        records.Set("inventory.selected", SaveData{"", 40});
        StandaloneFileManager().SaveFile(SaveSystem::SaveFilePath(), records);
        ServiceLocator::Get<ISaveSystem>()->Load();
        run.Frames(3);
    };
    // The unknown item leaves its slot empty instead of shifting the key forward, and the
    // selection of 40, outside the row, becomes 0.
    load({{"NoSuchItem", "a", 1}, {"TestKey", "gone", 5}});
    EXPECT_EQ(Slots(), ".TestKey .......");
    EXPECT_TRUE(run.Logged("holds an item 'NoSuchItem' that has no template"));
    EXPECT_EQ(Pockets().Items()[1]->usageCount.Value, 5);
    EXPECT_TRUE(run["/Test Key"].IsActive()) << "the saved key was another one, made anew from its template";
    EXPECT_EQ(Bar().SelectedSlot(), 0);

    // Twelve saved balls meet nine slots. Nine children also mean that the key of the first load
    // is gone.
    load(std::vector<ItemState>(12, {"TestBall", "", -1}));
    EXPECT_EQ(Slots().find('.'), std::string::npos);
    EXPECT_EQ(run["Carried Items"].Children().Count(), 9);
}

}  // namespace
}  // namespace tiptoe
