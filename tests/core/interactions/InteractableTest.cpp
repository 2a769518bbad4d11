/*
 * Plays out what a player and the house's characters can do to Interactables, using the room and
 * hand that Playroom supplies. Use and the finger taps go through input and the raycaster, while
 * direct calls such as Interact or NpcForceOpen skip the hand. A Witness records which events a
 * thing raises and in what order, and the slot text shows what became of the items. Time has to be
 * played between steps, because doors take time to move and a second call within one frame is
 * ignored.
 */
#include "Playroom.h"
#include "core/saving/SaveSystem.h"
#include "engine/describe/Member.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Outline.h"
#include "world/props/SteamController.h"

namespace tiptoe {
namespace {

using Interactions = Playroom;

/// Gathers the names of the events that a thing raises.
class Witness : public Tracked {
public:
    // Appends each event's name as it is raised, so the text gives both the events and their
    // order.
    explicit Witness(Interactable& thing) {
        const auto note = [this](Event<>& event, std::string name) {
            // The name is captured by value, because the handler outlives the call to note.
            event.Add(this, [this, name] { seen += name + " "; });
        };
        note(thing.OnInteract, "Interact");
        note(thing.OnOpen, "Open");
        note(thing.OnClose, "Close");
        note(thing.OnLocked, "Locked");
        note(thing.OnUnlock, "Unlock");
    }
    // Empties the record as well, so each check sees only what happened since the one before.
    std::string Take() { return std::exchange(seen, ""); }

private:
    std::string seen;
};

// The ray runs at x = 0.7 and height 1. The shut gate's box spans x from -0.1 to 0.9 at z = 1.5,
// so it blocks the ray, and a gate swung through 90 degrees does not.
bool IsWayClear() { return !Physics::Raycast({0.7f, 1, 0}, kForward, 3); }

// The ball and the key lie 1 unit to either side of the hand and the gate 1.5 in front, all within
// its reach of 2. The second message is tied to TestBall.
constexpr std::string_view kLockedDoor = R"(
    - prefab: Hinged
      name: Gate
      position: [0, 1, 1.5]
      with: { key: TestKey, angle: [0, -90, 0] }
      BoxCollider: { center: [.4, 0, 0], size: [1, 2, .05] }
      MeshRenderer: { parts: [{ box: [1, 2, .05] }] }
      MessageInteraction: { messages: [{ message: itIsLocked }, { itemId: TestBall, message: Extreme }] }
    - { prefab: Test Ball, position: [-1, 1, 0] }
    - { prefab: Test Key, position: [1, 1, 0] }
    - { name: Crate, position: [0, 0, -5], SaveableObject: { guidsFromPlace: true } }
)";

TEST_F(Interactions, ALockWantsItsKeyCarriedAndSelected) {
    Open(kLockedDoor);
    Witness witness(Thing("Gate"));
    Use("Gate");
    EXPECT_EQ(witness.Take(), "Locked Interact ") << "once, though the key was held for several frames";
    EXPECT_EQ(Shown("Message"), "It's locked.");
    EXPECT_TRUE(run.Get<Outline>("Gate").IsEnabled());

    Use("Test Ball");
    // The ball was taken first and stays selected, so the key is carried but not in hand. The gate
    // still refuses and shows the ball's message.
    Use("Test Key");
    EXPECT_FALSE(run.Get<Outline>("Gate").IsEnabled());
    EXPECT_EQ(Slots(), "TestBall TestKey .......");
    run.Play(0.5);
    Use("Gate");
    EXPECT_EQ(witness.Take(), "Locked Interact ");
    EXPECT_EQ(Shown("Message"), "Extreme");
    EXPECT_FALSE(IsWayClear());

    // Selects the second slot, which holds the key; the prompt changes before anything is used.
    Hold(Key::Digit2, 0.5);
    EXPECT_EQ(Shown("Prompt/Action"), "Unlock");
    Use("Gate");
    EXPECT_EQ(witness.Take(), "Locked Unlock Open Interact ");
    run.Play(1);
    EXPECT_TRUE(IsWayClear());
    EXPECT_EQ(Slots(), "TestBall TestKey .......");

    // The key has two uses. The first unlocking left it in its slot, and this second one must
    // empty the slot.
    Thing("Gate").LockedStateWithItem("TestKey");
    Thing("Gate").Interact();
    EXPECT_EQ(Slots(), "TestBall ........") << "the key had two uses";
}

TEST_F(Interactions, ACharacterOpensALockedDoorAndThePlayerMayToggleItUntilItIsShutAgain) {
    Open(kLockedDoor);
    Interactable& gate = Thing("Gate");
    Witness witness(gate);
    // An ordinary opening by a character respects the lock; only the forced one gets past it.
    gate.NpcOpen();
    EXPECT_FALSE(gate.IsOpened());
    gate.NpcForceOpen();
    gate.NpcForceClose();
    EXPECT_EQ(witness.Take(), "Open ") << "the second call of a frame is ignored";

    run.Play(1);
    // The gate was opened without a key, yet the player may shut it, which raises Close and no
    // Interact.
    gate.Interact();
    run.Play(1);
    EXPECT_EQ(witness.Take(), "Close ");
    EXPECT_FALSE(IsWayClear());

    gate.NpcForceClose();
    gate.Interact();
    // The gate is shut and its lock holds again, so the player is refused.
    EXPECT_EQ(witness.Take(), "Locked Interact ");
}

TEST_F(Interactions, ALockFollowsItsConditionsBothWays) {
    // The hatch unlocks when Power is open and Bolt is not, because Bolt's condition is inverted.
    // Bolt starts open, so opening Power is not enough.
    Open(R"(
    - { prefab: Switch, name: Power, position: [1, 1, 0] }
    - { prefab: Sliding, name: Bolt, position: [-1, 1, 0], with: { open: true }, BoxCollider: { size: .2 } }
    - name: Hatch
      Interactable:
        { _lockedAtStart: true, _openAfterUnlocking: true, _unlockOnce: true,
          _requiredInteractionsToUnlock: [{ Target: Power }, { Target: Bolt, Invert: true }] }
    )");
    Interactable& hatch = Thing("Hatch");
    // Reaches IsUnlockable by its described name, to show that it agrees with the lock at each
    // stage.
    const Member unlockable = Member::Find(hatch.Owner(), "Interactable.IsUnlockable");
    Use("Power");
    EXPECT_TRUE(hatch.IsLocked());
    EXPECT_EQ(unlockable.Print(), "false") << "content reads the same test";
    Use("Bolt");
    EXPECT_TRUE(hatch.IsOpened() && !hatch.IsLocked());
    EXPECT_EQ(unlockable.Print(), "true");

    // Shuts the hatch by hand first, so that the later unlocking could show whether it opens
    // again.
    hatch.Interact();
    Thing("Power").ForceClose();
    EXPECT_TRUE(hatch.IsLocked());
    Thing("Power").ForceOpen();
    EXPECT_FALSE(hatch.IsLocked() || hatch.IsOpened()) << "only the first unlock opens it";
}

TEST_F(Interactions, EvidenceIsWhatThePlayerLeftOtherwiseThanExpected) {
    // The text is appended to the room's last line, so it needs the leading line break and the
    // same indent.
    Open("\n    - { name: Tap, Interactable: }");
    Interactable& tap = Thing("Tap");
    using T = Interactable;
    // The rows run in order on one Tap, each starting from the state the row before left. A
    // character's change sets what is expected: after NpcForceOpen the open state is clean, and
    // the player's shutting it is evidence.
    const struct {
        void (T::*step)();
        bool open, evidence;
    } steps[] = {
        {&T::Interact, true, true},
        {&T::NpcForceOpen, true, true},  // no change, so no event that would clear it
        {&T::NpcForceClose, false, false},
        {&T::NpcForceOpen, true, false},
        {&T::Interact, false, true},
        {&T::ResetToDefaultState, false, false},
        {&T::ForceOpen, true, true},
        {&T::ResetToInvertDefaultState, true, false},
        {&T::ForceClose, false, true},
        {&T::ResetToDefaultState, true, false},
    };
    for (const auto& each : steps) {
        // A new frame is needed before each step, or the call would be ignored as the second of
        // its frame.
        run.Frames();
        (tap.*each.step)();
        // The pointer difference gives the row's index; it works only because each is a reference
        // into the array.
        EXPECT_EQ(std::pair(tap.IsOpened(), tap._haveEvidence), std::pair(each.open, each.evidence)) << &each - steps;
    }
    // ResetToInvertDefaultState turned the default round: the sixth row's ResetToDefaultState
    // shuts Tap, while the same call in the last row opens it.
    EXPECT_TRUE(tap._invertHaveEvidence);
}

TEST_F(Interactions, OnceOnlyMasterControlledAndDelayedThingsRefuse) {
    Open(R"(
    - { name: Once, Interactable: { _openOnce: true, masterController: true } }
    - { name: Slow, Interactable: { _lockedAtStart: true, _delayAfterUnlockItem: 1 } }
    )");
    Witness once(Thing("Once")), slow(Thing("Slow"));
    // Once opens on the first pass and then refuses both calls. Slow unlocks at 0 seconds and
    // ignores the call at 0.6, which falls within its delay of 1; at 1.2 seconds, after the loop,
    // it opens.
    for (int i = 0; i < 2; ++i) {
        Thing("Once").Interact();
        Thing("Once").NpcForceClose();
        Thing("Slow").Interact();
        run.Play(0.6);
    }
    EXPECT_EQ(once.Take(), "Open Interact ");
    EXPECT_EQ(slow.Take(), "Locked Unlock Interact ");
    Thing("Slow").Interact();
    EXPECT_EQ(slow.Take(), "Open Interact ");
}

TEST_F(Interactions, RelaysTellThePlayersDoingFromACharacters) {
    Open(R"(
    - prefab: Sliding
      name: Drawer
      tag: Untagged
      EventInteractionPlayer: { onOpenEndEvent: [Object.tag: Player] }
      EventInteractionNpc: { onCloseBeginEvent: [Object.tag: Npc], onOpenEndEvent: [Object.tag: Wrong] }
    )");
    Thing("Drawer").Interact();
    // The player's relay here answers the end of opening, so the tag must not change while the
    // drawer is still moving.
    EXPECT_EQ(run["Drawer"].Tag(), "Untagged");
    run.Play(0.5);
    EXPECT_EQ(run["Drawer"].Tag(), "Player");
    Thing("Drawer").NpcForceClose();
    // The character's relay answers the beginning of closing, so its tag is there at once. Its
    // other handler would have set Wrong if the player's opening had reached it.
    EXPECT_EQ(run["Drawer"].Tag(), "Npc");
    run.Play(0.5);
    EXPECT_THAT(run["Drawer"].Position(), IsNear(Vec3(0), 1e-6));
}

TEST_F(Interactions, TheHandStopsAtWallsAndAtItsReachAndTakesOnlyShortTapsNotSwipes) {
    Open(R"(
    - { prefab: Test Ball, name: Far, position: [-2.5, 1, 0] }
    - { prefab: Test Ball, name: Hidden, position: [1.5, 1, 0] }
    - { name: Wall, position: [1, 1, 0], BoxCollider: { size: [.1, 2, 1] } }
    - { prefab: Test Key, position: [0, 1, 1] }
    )");
    // Far is 2.5 units away with a reach of 2, and Hidden is within reach but behind the wall.
    Use("Far");
    Use("Hidden");
    run["Eyes"].LookAt({0, 1, 1});
    const auto tap = [this](Vec2 point, float seconds) {
        InputFeed::FingerDown(0, point);
        run.Play(seconds);
        InputFeed::FingerUp(0);
        run.Frames(2);
    };
    // The view is now on the key, so this press fails only by lasting too long, and the next one
    // only by landing away from the crosshair.
    tap({640, 360}, 0.7);
    tap({200, 360}, 0.1);
    // A quick swipe that ends on the key is looking around.
    InputFeed::FingerDown(0, {560, 360});
    run.Frames();
    InputFeed::FingerMove(0, {640, 360});
    run.Frames();
    InputFeed::FingerUp(0);
    run.Frames(2);
    EXPECT_EQ(Slots(), ".........");
    tap({640, 360}, 0.1);
    EXPECT_EQ(Slots(), "TestKey ........");
}

TEST_F(Interactions, ATapOffTheCrosshairTakesNothingAndSaysWhatLiesOutOfReach) {
    Open(R"(
    - { prefab: Test Key, position: [-.6, 1, 1] }
    - { prefab: Test Ball, name: Far, position: [0, 1, 4] }
    )");
    run["Eyes"].LookAt({.6f, 1, 1});
    const auto tapOn = [this](std::string_view name) {
        // Projects the object to the screen, so the finger lands on it even though the view is
        // turned elsewhere.
        const Vec3 point = run.Get<Camera>("Eyes").WorldToScreenPoint(run[name].Position());
        InputFeed::FingerDown(0, Vec2(point));
        run.Play(0.1);
        InputFeed::FingerUp(0);
        run.Frames(2);
    };
    tapOn("Far");
    EXPECT_EQ(Slots(), ".........");
    EXPECT_EQ(Shown("Message"), "Too far away");
    // The key is near enough to take, so this tap is refused only for being off the crosshair.
    tapOn("Test Key");
    EXPECT_EQ(Slots(), ".........");
    // Turned to the key, the same tap now takes it.
    run["Eyes"].LookAt(run["Test Key"].Position());
    run.Frames();
    tapOn("Test Key");
    EXPECT_EQ(Slots(), "TestKey ........");
}

TEST_F(Interactions, TheGuideOpensDoorsCountsStepsAndHasTheStoreroomTakeOnlyItsKey) {
    Open(std::string(kLockedDoor) + R"(
    - { name: Guide, CountingGuide: { foundKey: true, hasBulb: true } }
    - { prefab: Hinged, name: Hall, position: [0, 1, -1.5], Interactable: { isDoor: true } }
    - { name: Step, Interactable: { isStep_F: true } }
    - { name: Bulb, Interactable: { isStep_F: true, isBulb: true } }
    )");
    // Sets the difficulty, looks at Hall and uses both step things, then gives whether Hall opened
    // and how many tasks the guide has counted so far.
    const auto lookAndStep = [this](int difficulty) {
        Prefs::SetInt("Difficulty", difficulty);
        run["Eyes"].LookAt(run["Hall"].Position());
        run.Frames();
        for (const auto* name : {"Step", "Bulb"}) Thing(name).Interact();
        return std::pair(Thing("Hall").IsOpened(), run.Get<CountingGuide>().tasksDone);
    };
    EXPECT_EQ(lookAndStep(1), std::pair(false, 0));
    // Only at difficulty 0 does looking open the door. Two things are used, but a single task is
    // counted.
    EXPECT_EQ(lookAndStep(0), std::pair(true, 1));
    EXPECT_FALSE(Thing("Hall")._haveEvidence);

    Use("Test Key");
    Use("Test Ball");
    Thing("Gate").isStoreRoom = true;
    Witness witness(Thing("Gate"));
    Use("Gate");
    EXPECT_EQ(witness.Take(), "Locked Unlock Open ");
    // A storeroom takes the whole key although it has two uses; the ball keeps its second slot.
    EXPECT_EQ(Slots(), ".TestBall .......");
    EXPECT_TRUE(Thing("Gate").isDoor);
}

TEST_F(Interactions, SmokeRisesUnlessTheHoodRunsAndClearsOnceTheWindowIsFoundOpen) {
    Open(R"(
    - { for: { name: [Window, Hood, Pot] }, name: $name, Interactable: }
    - name: Steam
      ParticleSystem:
      Animation_Controller:
      SteamController: { steam: ., _scriptAnimationController: ., windowDoor: Window, hood: Hood, pot: Pot, pan: Pot }
    )");
    auto& steam = run.Get<SteamController>();
    steam.PlayParticles();
    run.Play(3);
    Thing("Hood").Open();
    Thing("Window").Open();
    run.Play(1);
    // Smoke gains 0.1 a second, so 3 seconds give 0.3. The running hood then holds it there, and
    // the open window alone does not yet lower it.
    EXPECT_NEAR(steam.countSmoke, 0.3, 0.01);
    // Makes the controller notice the open window, after which one second takes off 0.2.
    steam.CheckState();
    run.Play(1);
    EXPECT_NEAR(steam.countSmoke, 0.1, 0.01);
}

TEST_F(Interactions, AMovedObjectAnOpenedDoorAndACarriedItemSurviveSavingAndLoading) {
    Open(kLockedDoor);
    Use("Test Ball");
    Use("Test Key");
    Hold(Key::Digit2);
    Use("Gate");
    // Selects the ball in the first slot so that G drops it, then goes back to the key.
    Hold(Key::Digit1);
    Hold(Key::G);
    Hold(Key::Digit2);
    run["Crate"].SetPose({4, 0, 4}, Euler(0, 30, 0));
    // Lets the dropped ball come to rest, so that the position noted below is final.
    run.Play(3);
    const Vec3 ball = run["Test Ball"].Position();
    const Ref<Object> oldGate = run["Gate"];

    ServiceLocator::Get<ISaveSystem>()->Save();
    ServiceLocator::Get<ISaveSystem>()->Load();
    run.Play(0.2);

    // The reference must have gone null, which shows that loading replaced the gate instead of
    // leaving it as it was.
    ASSERT_FALSE(oldGate);
    EXPECT_FALSE(run.Logged("LoadObject"));
    EXPECT_THAT(run["Crate"].Position(), IsNear(Vec3(4, 0, 4), 1e-5));
    EXPECT_NEAR(run["Crate"].WorldEuler().y, 30, 1e-3);
    EXPECT_THAT(run["Test Ball"].Position(), IsNear(ball, 1e-3));
    EXPECT_TRUE(Thing("Gate").IsOpened() && !Thing("Gate").IsLocked());
    EXPECT_TRUE(IsWayClear());
    // The key returns to the second slot, not to the first free one.
    EXPECT_EQ(Slots(), ".TestKey .......");
    ASSERT_EQ(Pockets().SelectedItem(), &run.Get<Item>("Test Key"));
    // One of the two uses was spent on the gate before saving.
    EXPECT_EQ(Pockets().SelectedItem()->usageCount.Value, 1);
    EXPECT_FALSE(run["Test Key"].IsActive());
    // Counts inactive items too, so a duplicate made by loading would show even if hidden.
    EXPECT_EQ(FindAll<Item>(true).Count(), 2);
}

}  // namespace
}  // namespace tiptoe
