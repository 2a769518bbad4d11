/*
 * Builds a small room around a first-person hand, so that tests need to describe only the things
 * they add. Open loads the room together with those things, Use and Hold drive it through
 * simulated input, and Slots and Shown turn the inventory and labels into plain text to compare.
 * Open has to come before the other helpers, which look up objects or singletons of the loaded
 * scene.
 */
#pragma once

#include "core/interactions/Interactable.h"
#include "core/interactions/TaskGuide.h"
#include "core/inventory/Inventory.h"
#include "core/inventory/InventoryUI.h"
#include "core/inventory/Item.h"
#include "engine/input/InputFeed.h"
#include "engine/ui/Text.h"
#include "support/FirstScene.h"

namespace tiptoe {

struct CountingGuide : TaskGuide {
    // Describes the type so that scene text can name it; it is also registered through TypesWith
    // below.
    static void Describe(Type<CountingGuide>& type) { type.Base<TaskGuide>(); }
    // Replaces the guide's own step with a count, so a test can read how often it was asked to
    // advance.
    void IndexIncreaser() override { ++tasksDone; }

    int tasksDone = 0;
};

/// A floor, a hand at [0, 1, 0] that looks along +Z, and the house's inventory, with three kinds of item of its own.
class Playroom : public testing::Test {
protected:
    // The text is joined directly to the room's last line, so it must begin with a line break and
    // keep the room's indent of four spaces.
    void Open(std::string_view things) {
        OpenAsFirstScene(run, std::string(kRoom).append(things));
        run.Frames(2);
    }

    Interactable& Thing(std::string_view name) { return run.Get<Interactable>(name); }
    Inventory& Pockets() { return *Inventory::Instance; }
    InventoryUI& Bar() { return *InventoryUI::Instance; }
    // A hidden label gives an empty string, just as a visible one without text does.
    std::string Shown(std::string_view label) { return run[label].IsActive() ? run.Get<Text>(label).GetText() : ""; }

    /// The identifiers in the slots, with a dot for an empty one, as the screen has them.
    std::string Slots() {
        std::string slots;
        // An identifier is followed by a space but a dot is not: a ball in the second of nine
        // slots reads ".TestBall .......".
        for (const Ref<ItemUI>& slot : Bar().Items()) slots += slot->Empty() ? "." : slot->ItemID + " ";
        return slots;
    }

    // Keeps the key down over a stretch of time, then runs on after its release so that the game
    // sees the key go up.
    void Hold(Key key, float seconds = 0.1f) {
        InputFeed::SetKey(key, true);
        run.Play(seconds);
        InputFeed::SetKey(key, false);
        run.Frames();
    }

    /// Looks at the thing and presses E.
    void Use(std::string_view name) {
        // The raycaster starts from Eyes, so turning them is enough to aim; the thing must still
        // be within 2 units and not hidden by another.
        run["Eyes"].LookAt(run[name].Position());
        Hold(Key::E);
    }

    // The items are supplied as an extra prefab file, copied from kItems, which may be declared
    // further down because it is static.
    TestRun run{
        {}, {.extraFiles = {{"prefabs/playroom.yaml", std::string(kItems)}}}, TestRun::TypesWith<CountingGuide>()};

private:
    static constexpr std::string_view kItems = R"(
Test Key: { resource: true, prefab: Pickup, with: { id: TestKey, name: Easy, uses: 2 } }
Test Ball: { resource: true, prefab: Pickup, with: { id: TestBall, name: Hard } }
Test Hose: { resource: true, prefab: Pickup, with: { id: Hose, name: Normal } }
)";
    static constexpr std::string_view kRoom = R"(
    - prefab: Services
    - { name: Language, LocalizationUtils: }
    - { name: Floor, BoxCollider: { center: [0, -.5, 0], size: [40, 1, 40] } }
    - name: Player
      position: [0, 1, 0]
      InteractionRaycaster: { raycastOrigin: Eyes, raycastDistance: 2, raycastMask: [Default, Items] }
      children:
        - { name: Eyes, Camera: , children: [{ name: Throw Root, position: [.3, -.3, 0] }] }
    - include: house/inventory)";
};

}  // namespace tiptoe
