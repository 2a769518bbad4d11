/*
 * Runs the computer's game inside a full scene and checks its flow: title, play, pause, console,
 * endings and restart. Several things can hold Vuvi still at once, and the tests watch that each
 * lets go only of its own hold. Fixtures derived from the basic one append objects to the scene
 * before it is loaded, up to the house computer on which the game is shown. The last tests leave
 * the flow aside and take the developer mode, the lift and the door relay alone.
 */
#include "core/interactions/Interactable.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/InputFeed.h"
#include "engine/physics/Colliders.h"
#include "engine/platform/Cursor.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "engine/render/MeshRenderer.h"
#include "minigame/characters/VuviState.h"
#include "minigame/game/VeskControlPanel.h"
#include "minigame/game/VeskGameController.h"
#include "minigame/game/VeskHelpers.h"
#include "minigame/interactions/VeskCompanions.h"
#include "minigame/interactions/VeskInteractable.h"
#include "minigame/interactions/VeskInteractionRaycaster.h"
#include "minigame/inventory/VeskInventory.h"
#include "minigame/player/VeskPlayer.h"
#include "support/TestRun.h"
#include "world/props/Computer.h"

namespace tiptoe {
namespace {

/// Vuvi with his flow, his story and his pockets, and nobody else: the computer's game without Zozev.
constexpr std::string_view kGame = R"(
- { name: Floor, BoxCollider: { center: [0, -.5, 0], size: [20, 1, 20] } }
- name: Vuvi
  layer: Player
  position: [0, .7, 0]
  CharacterController: { height: 1.3, radius: .25 }
  VeskFP_Control: { enableMobileInput: false, _scriptFP_Head: ., _scriptFP_Body: ., _scriptInteractionRaycaster: . }
  VeskInteractionRaycaster:
    raycastOrigin: Head/Eye
    raycastDistance: 2
    raycastMask: [Default, Items]
    _scriptFP_Control: .
    veskCamera: Head/Eye
    veskFP_Lookpad: /Screen/Pad
    LookPadImage: /Screen/View
  VeskFP_Body:
  VeskFP_Head: { playerHead: Head, lookAtTransform: Look At, headBob: { MainCamera: Head/Eye } }
  VeskFP_Foots: { audioSource: Head }
  VeskFP_Audio: { audioSourceHead: Head, audioSourceBody: Head }
  VeskFP_Mode:
  children:
    - { name: Look At }
    - name: Head
      position: [0, .45, 0]
      AudioSource: { spatial: false }
      children: [{ name: Eye, Camera: }]
- { name: Respawn, position: [1, .7, 1], children: [{ name: Look, position: [1, .7, 5] }] }
- { name: Switch, VeskInteractable: }
- name: Cage Door
  children:
    - { name: Door A, BoxCollider: { size: [1, 2, .1] }, MeshRenderer: { parts: [{ box: [1, 2, .1] }] } }
    - { name: Door B, BoxCollider: { size: [1, 2, .1] }, MeshRenderer: { parts: [{ box: [1, 2, .1] }] } }
    - { name: Door C, BoxCollider: { size: [1, 2, .1] }, MeshRenderer: { parts: [{ box: [1, 2, .1] }] } }
- name: Story
  AudioSource: { spatial: false }
  VuviState:
    fP_Control: /Vuvi
    veskGameController: /Vesk
    fpCamera: /Vuvi/Head/Eye
    respawnPoint: /Respawn
    respawnLookAt: /Respawn/Look
    switchElectric: /Switch
    electricityShockEffect: Spark
    vuviMouthSoruce: .
    panelEnds: /Screen/Ends
    panelDefaultEnd: /Screen/Ends/Way Out
    panelAdeleEnd: /Screen/Ends/Roof
    panelYouLose: /Screen/Lost
    doorA: /Cage Door/Door A
    doorB: /Cage Door/Door B
    doorC: /Cage Door/Door C
  children: [{ name: Spark, active: false }]
- name: Screen
  Canvas:
  children:
    - { name: View, Widget:, Image: }
    - { name: Window, children: [{ name: Title }, { name: Menu }, { name: Loading }, { name: Paused }, { name: Console }, { name: Clock, Text: }] }
    - { name: Ends, active: false, children: [{ name: Way Out }, { name: Roof }] }
    - { name: Lost, active: false }
    - name: Bag
      VeskInventoryUI: { itemsRoot: Slots, SelectedImg: /Screen/Bag/Selection }
      VeskInventory: { itemsUIRoot: Slots, itemContainersRoot: /Carried, itemThrowRoot: /Vuvi/Head/Eye }
      VeskInventoryMessageController: { itemInfoMessage: Message, scriptTranslator: /Screen }
      children:
        - { name: Message, Text: }
        - { name: Selection, active: false }
        - name: Slots
          children:
            - for: { slot: 2 }
              name: Slot $slot
              Widget: { size: 50 }
              Image:
              VeskItemUI: { frame: ., icon: ./Icon }
              children: [{ name: Icon, Image: }]
    - { name: Pad, Widget:, CanvasGroup:, EventTrigger:, VeskFP_Lookpad: }
  Translator:
- { name: Carried }
- { prefab: VeskWire, name: Wire Template, position: [2, .1, 2], active: false }
- name: Vesk
  VeskGameController:
    veskInteractionRaycaster: /Vuvi
    fP_Control: /Vuvi
    veskFpCamera: /Vuvi/Head/Eye
    vuviState: /Story
    panelVesk: /Screen/Window
    panelLoadingVesk: /Screen/Window/Title
    panelMenu: /Screen/Window/Menu
    panelLoadingLevel: /Screen/Window/Loading
    panelPause: /Screen/Window/Paused
    panelControl: /Screen/Window/Console
    inventoryUI: /Screen/Bag
    veskInteraction: .
    veskInventory: /Screen/Bag
    veskSpawnedItems: .
    veskPauseController: .
    veskAudioManager: .
    gameTimer: .
  VeskPauseController:
  VeskAudioManager:
  VeskSpawnedItems:
  VeskInteractionController:
  GameTimer: { timerText: /Screen/Window/Clock }
  VeskAds: { adScreen: Ad }
  children: [{ name: Ad, active: false }]
)";

// Brings the game to the point where it is being played before a test begins. A derived fixture
// adds its own objects by setting extra in its constructor, which runs before SetUp reads it.
class VeskFlow : public testing::Test {
protected:
    void SetUp() override {
        run.OpenText(std::string(kGame) + std::string(extra));
        run.Frames(2);
        // The game passes through its title as it does for a player; StartGame then places him at
        // the respawn point and frees him.
        flow().LoadingVesk();
        flow().StartGame();
        run.Frames(2);
    }

    VeskGameController& flow() { return run.Get<VeskGameController>("Vesk"); }
    VuviState& vuvi() { return run.Get<VuviState>("Story"); }
    VeskFP_Control& control() { return run.Get<VeskFP_Control>("Vuvi"); }
    bool Walks() { return control().enableController; }

    // This is only a view, so it must point at text that outlives the constructor setting it, such
    // as a literal or a constexpr string.
    std::string_view extra;
    TestRun run;
};

// What he carried of the last game goes with it: a new game has one wire, not two.
TEST_F(VeskFlow, ANewGameTakesBackWhatHeCarried) {
    VeskSpawnedItems& items = run.Get<VeskSpawnedItems>("Vesk");
    // The list was empty when SetUp started the game, so nothing has been spawned yet and the next
    // start lays out the first wire.
    items.itemsForSpawn = {run.Get<VeskInteractable>("Wire Template")};
    flow().StartGame();
    run.Frames();
    ASSERT_EQ(items.spawnedItems.Count(), 1);
    items.spawnedItems[0]->Interact();
    run.Frames();
    EXPECT_EQ(run.Get<VeskInventory>("Screen/Bag").Items()[0]->id, "VeskWire");
    flow().StartGame();
    run.Frames(2);
    // The inactive template counts too, so 2 means the template and one new wire. A wire left over
    // in his pocket would make it 3.
    EXPECT_EQ(FindAll<VeskItem>(true).Count(), 2);
    EXPECT_FALSE(run.Get<VeskInventory>("Screen/Bag").Items()[0]);
}

TEST_F(VeskFlow, TheConsoleOpensOnlyInAGameUnderWayAndUnpaused) {
    flow().OpenUIPanel();
    EXPECT_TRUE(run["Screen/Window/Console"].IsActiveSelf());
    EXPECT_FALSE(Walks());
    // Pausing also shuts the console, and Continue does not bring it back, so he can walk again
    // afterwards.
    flow().PauseGame();
    EXPECT_FALSE(run["Screen/Window/Console"].IsActiveSelf());
    flow().OpenUIPanel();
    EXPECT_FALSE(run["Screen/Window/Console"].IsActiveSelf());
    flow().ContinueGame();
    EXPECT_TRUE(Walks());

    // After an ending the game is no longer under way: the console stays shut and he stays still,
    // though nothing is paused.
    vuvi().EndDefault();
    flow().OpenUIPanel();
    EXPECT_FALSE(run["Screen/Window/Console"].IsActiveSelf());
    EXPECT_FALSE(Walks());
}

// Closing the console in the middle of a shock does not free him before the shock is over.
TEST_F(VeskFlow, EachFreezeGivesBackOnlyWhatItTook) {
    vuvi().ElectricDischarge();
    run.Frames();
    // The console was never opened here, so closing it has no hold to release and the one of the
    // shock must remain. The pause and its end below must leave it alone likewise.
    flow().CloseUIPanel();
    EXPECT_FALSE(Walks());
    flow().PauseGame();
    flow().ContinueGame();
    EXPECT_FALSE(Walks());
    // The shock is over within 3.3 seconds. It cost one health, and the cage shows its second door
    // in place of the first as the trace of it.
    run.Play(3.3f);
    EXPECT_TRUE(Walks());
    EXPECT_EQ(vuvi().health, 2);
    EXPECT_TRUE(run.Get<MeshRenderer>("Cage Door/Door B").IsEnabled());
    EXPECT_FALSE(run.Get<MeshRenderer>("Cage Door/Door A").IsEnabled());
}

TEST_F(VeskFlow, APauseHoldsTheShockWhereItIs) {
    vuvi().ElectricDischarge();
    // Of the shock's own time 0.5 seconds pass here and 1.4 after the pause, 1.9 in all, and it
    // still sparks; at 3.3 it is over. Had the 5 seconds of the pause counted, the spark would be
    // out before Continue.
    run.Play(0.5f);
    flow().PauseGame();
    run.Play(5);
    EXPECT_TRUE(run["Story/Spark"].IsActiveSelf());
    flow().ContinueGame();
    run.Play(1.4f);
    EXPECT_TRUE(run["Story/Spark"].IsActiveSelf());
    run.Play(1.4f);
    EXPECT_FALSE(run["Story/Spark"].IsActiveSelf());
    EXPECT_TRUE(Walks());
}

// A shock that was running when a new game began neither shows a second door nor loses the new game.
TEST_F(VeskFlow, ANewGameEndsTheShockOfTheLast) {
    vuvi().ElectricDischarge();
    vuvi().ElectricDischarge();
    run.Play(0.5f);
    flow().StartGame();
    EXPECT_TRUE(Walks());
    EXPECT_FALSE(run["Story/Spark"].IsActiveSelf());
    // Longer than a whole shock, so anything still pending from the old game would have struck by
    // now and cost health, changed the door or shown the lost panel.
    run.Play(4);
    EXPECT_EQ(vuvi().health, VuviState::kHealth);
    EXPECT_TRUE(run.Get<MeshRenderer>("Cage Door/Door A").IsEnabled());
    EXPECT_FALSE(run.Get<MeshRenderer>("Cage Door/Door B").IsEnabled());
    EXPECT_FALSE(run["Screen/Lost"].IsActiveSelf());
    EXPECT_TRUE(Walks());
}

TEST_F(VeskFlow, ThreeShocksLoseTheGameAndAnEndingIsFinal) {
    for (int shock = 0; shock < 3; ++shock) {
        vuvi().ElectricDischarge();
        // Each shock is given time to run out before the next, so three separate ones are counted
        // and the third takes the last health.
        run.Play(3.2f);
    }
    EXPECT_TRUE(run["Screen/Lost"].IsActiveSelf());
    EXPECT_FALSE(flow().isGameStarted);
    // A pause after the end is harmless, and the next game is his to play.
    flow().PauseGame();
    flow().ContinueGame();
    flow().StartGame();
    EXPECT_TRUE(Walks());
    EXPECT_FALSE(run["Screen/Lost"].IsActiveSelf());
}

TEST_F(VeskFlow, EscapePausesOnlyAGameUnderWay) {
    // The key is held for a frame and released for another, so the frame sees a press that is new,
    // and the later one counts as a press of its own.
    InputFeed::SetKey(Key::Escape, true);
    run.Frames();
    InputFeed::SetKey(Key::Escape, false);
    run.Frames();
    EXPECT_TRUE(flow().isGamePaused);
    EXPECT_TRUE(run["Screen/Window/Paused"].IsActiveSelf());
    flow().ContinueGame();
    // Back at the title no game is under way, so the same key that paused before must now change
    // nothing.
    flow().LoadingVesk();
    InputFeed::SetKey(Key::Escape, true);
    run.Frames();
    InputFeed::SetKey(Key::Escape, false);
    EXPECT_FALSE(flow().isGamePaused);
    EXPECT_FALSE(run["Screen/Window/Paused"].IsActiveSelf());
}

// The developer keys are the game's: at its pause, its title or its console they do nothing.
TEST_F(VeskFlow, TheDeveloperKeysActOnlyWhileTheGameIsPlayed) {
    auto& mode = run.Get<VeskFP_Mode>("Vuvi");
    // The keys are unlocked directly, without the code, so what keeps F1 from working below is the
    // state of the game alone.
    mode.isUpdateEnabled = true;
    const auto pressF1 = [&] {
        InputFeed::SetKey(Key::F1, true);
        run.Frames();
        InputFeed::SetKey(Key::F1, false);
        run.Frames();
    };
    flow().PauseGame();
    pressF1();
    // This call comes during the pause and is refused, so the console opens only by the second
    // one, after Continue. The presses thus fall once in the pause, once at the console and once
    // at the title.
    flow().OpenUIPanel();
    flow().ContinueGame();
    flow().OpenUIPanel();
    pressF1();
    flow().CloseUIPanel();
    flow().LoadingVesk();
    pressF1();
    EXPECT_FALSE(mode.fP_Mode);
    // The same press works as soon as the game is played, which shows that the three before were
    // held back and not lost on the way.
    flow().StartGame();
    pressF1();
    EXPECT_TRUE(mode.fP_Mode);
}

class VeskTaps : public VeskFlow {
protected:
    VeskTaps() {
        // The button stands 1.2 units beyond the respawn point along z and a little to the side,
        // well inside the ray's reach of 2, so a tap in the middle of the view can land on it.
        extra = "- { name: Button, position: [1.2, 1, 2.2], BoxCollider: { size: [.6, .6, .2] }, VeskInteractable: }";
    }

    // Keeps the finger down for the given time at the first point, then moves it and lifts it.
    // With both points equal it is a still press; the frames after the lift let the tap be worked
    // out.
    void Tap(Vec2 from, Vec2 to, float seconds) {
        InputFeed::FingerDown(0, from);
        run.Play(seconds);
        InputFeed::FingerMove(0, to);
        run.Frames();
        InputFeed::FingerUp(0);
        run.Frames(2);
    }
};

// A game started again and again still listens to the look pad once; a long press or a swipe is looking around.
TEST_F(VeskTaps, AShortStillTapOnTheViewUsesWhatItLandsOnOnce) {
    const Vec2 middle = Device::Current().ScreenSize() / 2.f;
    // With the start in SetUp the game has begun four times. A listener added at each start would
    // use the button several times for one tap.
    for (int again = 0; again < 3; ++again) flow().StartGame();
    run.Frames(2);
    const auto& button = run.Get<VeskInteractable>("Button");
    // Two touches that must not count: one is still but lasts 0.6 seconds, the other is short but
    // travels 120 pixels. The 0.2 second still tap after them passes both limits.
    Tap(middle, middle, 0.6f);
    Tap(middle - Vec2(120, 0), middle, 0.1f);
    EXPECT_FALSE(button.IsOpened());
    Tap(middle, middle, 0.2f);
    EXPECT_TRUE(button.IsOpened());
    // Paused, the view takes no taps.
    flow().PauseGame();
    Tap(middle, middle, 0.2f);
    EXPECT_TRUE(button.IsOpened());
}

/// With the mouse captured for the view, and something to turn toward on his right.
class VeskLooks : public VeskFlow {
protected:
    // The CursorLock captures the mouse, without which its motion would not turn the view. Aside
    // has the z of the respawn point, so it lies exactly along x from where he stands.
    VeskLooks() { extra = "- { name: Lock, CursorLock: }\n- { name: Aside, position: [6, .7, 1] }"; }
};

TEST_F(VeskLooks, HeLooksRoundOnlyWhileFreeAndEasesRoundToAPoint) {
    Object& vuvi = run["Vuvi"];
    auto& head = run.Get<VeskFP_Head>("Vuvi");
    // At speed 2 a step takes twice the frame time's share of the way: the first frame leaves most of it.
    const Quat aside = LookRotation(Vec3(1, 0, 0));
    ASSERT_GT(Angle(vuvi.Rotation(), aside), 75);
    head.StartLookAtPoint(run["Aside"], 2);
    run.Frames();
    EXPECT_GT(Angle(vuvi.Rotation(), aside), 65);
    // While he is being turned his own looking is switched off, so the mouse cannot fight the
    // turn; it comes back once he has arrived.
    EXPECT_FALSE(head.localLook);
    run.Play(4);
    EXPECT_LT(Angle(vuvi.Rotation(), aside), 1);
    EXPECT_TRUE(head.localLook);

    const Quat before = vuvi.Rotation();
    control().enableController = false;
    // The same ten motions are sent twice, first with control taken away and then with it given
    // back. The second round proves that the motions do reach him, so the stillness of the first
    // means something.
    for (int frame = 0; frame < 10; ++frame) {
        InputFeed::MouseMotion({40, 0});
        run.Frames();
    }
    EXPECT_LT(Angle(vuvi.Rotation(), before), 0.1f);
    control().enableController = true;
    for (int frame = 0; frame < 10; ++frame) {
        InputFeed::MouseMotion({40, 0});
        run.Frames();
    }
    EXPECT_GT(Angle(vuvi.Rotation(), before), 1);
}

// Each notch toward him takes the next slot, each away the one before, round the row; a nudge under a notch, none.
TEST_F(VeskLooks, TheWheelTurnsTheRowRound) {
    const auto& bag = run.Get<VeskInventoryUI>("Screen/Bag");
    ASSERT_EQ(bag.SelectedSlot(), 0);
    // Steps add up from one entry to the next. The row has two slots, so a notch toward him goes
    // from 0 to 1 and the next wraps to 0; one away from slot 0 wraps to 1 as well. The 0.05 is
    // less than a notch and moves nothing.
    constexpr std::pair<float, int> kTurns[] = {{-1, 1}, {-1, 0}, {1, 1}, {1, 0}, {0.05f, 0}, {-3, 0}};
    for (const auto& [notches, slot] : kTurns) {
        InputFeed::Wheel(notches);
        run.Frames();
        EXPECT_EQ(bag.SelectedSlot(), slot) << notches;
    }
}

// E held at nothing uses nothing, and nothing goes wrong.
TEST_F(VeskFlow, EAtNothingIsNothing) {
    InputFeed::SetKey(Key::E, true);
    run.Play(0.3f);
    InputFeed::SetKey(Key::E, false);
    run.Frames();
    // There is no state to compare: the test passes if holding the key with nothing in front of
    // him runs through its frames.
    SUCCEED();
}

// Shown twice, the picture show closes to the time that ran before it, not to its own stop.
TEST_F(VeskFlow, ASecondShowOfTheAdKeepsTheTimeScaleOfTheFirst) {
    VeskAds& ad = run.Get<VeskAds>("Vesk");
    ad.ShowAd();
    run.Frames();
    // The first show has already changed the time scale. If this second call remembered the scale
    // it finds, closing would put that one back instead of 1.
    ad.ShowAd();
    run.Frames();
    // Closing this early is refused and the show stays up; after a further 5.2 seconds the same
    // call goes through.
    ad.Close();
    EXPECT_TRUE(run["Vesk/Ad"].IsActiveSelf());
    run.Play(5.2f);
    ad.Close();
    run.Frames(2);
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(run["Vesk/Ad"].IsActiveSelf());
}

// Adds a timer of 2 seconds that opens a parcel at its end, so the parcel tells from outside
// whether the time has run out.
class VeskCourier : public VeskFlow {
protected:
    VeskCourier() {
        extra = R"(
- { name: Parcel, VeskInteractable: }
- { name: Courier, VeskEvent_Timer: { timer: 2, onTimerEnd: [/Parcel:VeskInteractable.ForceOpen] } }
)";
    }
};

// The courier keeps the game's time: a pause, like the title between games, holds him back.
TEST_F(VeskCourier, TheLevelsTimerStandsStillWhileTheGameIsNotPlayed) {
    auto& courier = run.Get<VeskEvent_Timer>("Courier");
    auto& parcel = run.Get<VeskInteractable>("Parcel");
    courier.StartTimer();
    run.Play(1.5f);
    flow().PauseGame();
    run.Play(5);
    EXPECT_FALSE(parcel.IsOpened());
    flow().ContinueGame();
    // Only time in play counts: 1.5 seconds before the pause and 0.4 after it make 1.9, just short
    // of 2. The next 0.2 bring it to 2.1, and the parcel opens.
    run.Play(0.4f);
    EXPECT_FALSE(parcel.IsOpened());
    run.Play(0.2f);
    EXPECT_TRUE(parcel.IsOpened());

    parcel.ForceClose();
    courier.StartTimer();
    // The timer was started in play and then the title came up. The 3 seconds there do not count,
    // so the whole 2 are still to run once the game starts.
    flow().LoadingVesk();
    run.Play(3);
    EXPECT_FALSE(parcel.IsOpened());
    flow().StartGame();
    run.Play(2.1f);
    EXPECT_TRUE(parcel.IsOpened());
}

// Puts a house computer around the game: its screen is the game's window, and closing it calls the
// game's pause. A second computer has no speakers and no events, for what must work without them.
// Of the cursor objects only the child's lock is enabled at first; a test turns the others to use.
constexpr std::string_view kComputer = R"(
- name: Desk Computer
  Interactable:
  BoxCollider: { size: [.4, .4, .4] }
  Computer:
    systemBlock: .
    loading: Boot
    monitorBoxCollider: .
    monitorEvidence: Monitor
    speekersEvidence: Speakers
    sourceSpeekers: Speakers
    computerUI: /Screen/Window
    onClosed: [/Vesk:VeskGameController.PauseGame]
    onMusicHeard: [/Heard:VeskInteractable.ForceOpen]
  children:
    - { name: Boot, Interactable: }
    - { name: Monitor, Interactable: }
    - { name: Speakers, Interactable:, AudioSource: { clip: KettleLoop, spatial: false } }
- { name: Heard, VeskInteractable: }
- { name: Child, CursorLock: }
- { name: House Panel, CursorUnlock: { enabled: false } }
- { name: Vuvi Mouse, CursorLock: { enabled: false } }
- { name: Bare Computer, Computer: { systemBlock: /Desk Computer, loading: /Desk Computer/Boot, monitorBoxCollider: /Desk Computer, monitorEvidence: /Desk Computer/Monitor, computerUI: /Screen/Lost } }
)";

class HouseComputer : public VeskFlow {
protected:
    HouseComputer() { extra = kComputer; }
    Computer& computer() { return run.Get<Computer>("Desk Computer"); }
};

TEST_F(HouseComputer, SwitchedOffWhileBootingItStaysOff) {
    computer().TogglePowerComputer(true);
    run.Play(3);
    computer().TogglePowerComputer(false);
    // 3 seconds on and 8 off come to more than the 9.1 that a boot needs, so a boot that ran on
    // after the switch would be finished by now.
    run.Play(8);
    EXPECT_FALSE(computer().isLoaded);
    EXPECT_FALSE(run.Get<BoxCollider>("Desk Computer").IsEnabled());
    computer().TogglePowerComputer(true);
    run.Play(9.1f);
    EXPECT_TRUE(computer().isLoaded);
    // One with no game to stop switches off all the same.
    run.Get<Computer>("Bare Computer").TogglePowerComputer(false);
}

// Switched off before the parents could hear it, the music brings nobody.
TEST_F(HouseComputer, PowerOffTakesBackTheMusicsNoise) {
    const auto& heard = run.Get<VeskInteractable>("Heard");
    computer().TogglePowerComputer(true);
    run.Play(9.1f);
    computer().ToggleMusic(true);
    // The music has to play for a while before it counts as heard: 0.5 seconds is too short, and
    // 1.3 further down is enough. The 2 seconds with the power off would carry a forgotten timer
    // past that point.
    run.Play(0.5f);
    computer().TogglePowerComputer(false);
    run.Play(2);
    EXPECT_FALSE(heard.IsOpened());
    computer().TogglePowerComputer(true);
    run.Play(9.1f);
    computer().ToggleMusic(true);
    run.Play(1.3f);
    EXPECT_TRUE(heard.IsOpened());
}

TEST_F(HouseComputer, ClosingItPausesTheGameOnItsScreen) {
    computer().TogglePowerComputer(true);
    run.Play(9.1f);
    // The screen can be opened only on a computer that has finished its boot, hence the 9.1
    // seconds before it.
    computer().ToggleOpenUIComputer(true);
    EXPECT_TRUE(flow().IsInPlay());
    // The pause arrives through the onClosed event of the scene; the computer itself is given no
    // link to the game's controller.
    computer().ToggleOpenUIComputer(false);
    EXPECT_TRUE(flow().isGamePaused);
    EXPECT_FALSE(Walks());
}

// The house's panel frees the mouse and yields it to the game while the game is played. A parent's catch closes the
// panel during play: once the game lets go, the mouse goes back to the child's view, and is not left free for good.
TEST_F(HouseComputer, TheMouseFollowsTheHousePanelOnceTheGameLetsGo) {
    auto& house = run.Get<CursorUnlock>("House Panel");
    // The controller is told by hand about its own lock and about the panels that must yield, as
    // the common scene sets neither.
    flow().cursorLock = &run.Get<CursorLock>("Vuvi Mouse");
    flow().cursorUnlocks = {&house};
    computer().TogglePowerComputer(true);
    run.Play(9.1f);
    computer().ToggleOpenUIComputer(true);
    house.SetEnabled(true);
    flow().PauseGame();
    EXPECT_FALSE(Cursor::IsCaptured());
    // In play the game takes the mouse even though the house's panel is still open, so the panel's
    // claim has to be set aside, not forgotten.
    flow().ContinueGame();
    ASSERT_TRUE(flow().IsInPlay());
    EXPECT_TRUE(Cursor::IsCaptured());

    // The panel stays open and the game pauses: its menu wants the mouse.
    flow().PauseGame();
    EXPECT_FALSE(Cursor::IsCaptured());
    flow().ContinueGame();

    // The panel closes while its claim is set aside. When the game lets go, it must not enable the
    // panel again from memory, which would leave the mouse free with nothing open; the child's
    // lock gets it back.
    house.SetEnabled(false);
    computer().ToggleOpenUIComputer(false);
    EXPECT_TRUE(flow().isGamePaused);
    EXPECT_FALSE(house.IsEnabled());
    EXPECT_TRUE(Cursor::IsCaptured());
}

TEST_F(HouseComputer, SleepBeforeTheBootHasEndedDoesNothing) {
    computer().TogglePowerComputer(true);
    run.Play(2);
    // Going to sleep would close the screen and so pause the game. Two seconds into the boot there
    // is nothing to put to sleep, and the monitor stays on.
    computer().ToggleSleepComputer(true);
    EXPECT_FALSE(flow().isGamePaused);
    EXPECT_TRUE(run.Get<Interactable>("Desk Computer/Monitor").IsOpened());
}

TEST(VeskFP_ModeCode, UnlocksOnlyOnTheSetCodeAndWithoutOneNever) {
    constexpr std::string_view kPlayer = R"(
- { name: Coded, CharacterController:, VeskFP_Control: { enableMobileInput: false }, VeskFP_Mode: { code: [3, 1, 4, 1, 5, 9, 2, 6, 5] } }
- { name: Uncoded, CharacterController:, VeskFP_Control: { enableMobileInput: false }, VeskFP_Mode: }
)";
    TestRun run(kPlayer);
    run.Frames();
    VeskFP_Mode& coded = run.Get<VeskFP_Mode>("Coded");
    // The first nine digits go wrong at the last, 7 in place of 5, and the next eight begin the
    // code anew. Seventeen digits thus hold no full match, and the 5 that follows completes the
    // second attempt.
    for (int digit : {3, 1, 4, 1, 5, 9, 2, 6, 7, 3, 1, 4, 1, 5, 9, 2, 6}) coded.EnterDigit(digit);
    EXPECT_FALSE(coded.isUpdateEnabled);
    coded.EnterDigit(5);
    EXPECT_TRUE(coded.isUpdateEnabled);
    EXPECT_EQ(Prefs::GetInt("isUpdateEnabled"), 1);

    // The coded player has just stored the unlock under a key that both share, so it is cleared
    // before the other is tried.
    Prefs::SetInt("isUpdateEnabled", 0);
    VeskFP_Mode& uncoded = run.Get<VeskFP_Mode>("Uncoded");
    // An empty code must not count as entered, neither at once nor after any number of digits; ten
    // zeros are more than the set code is long.
    for (int digit : {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}) uncoded.EnterDigit(digit);
    EXPECT_FALSE(uncoded.isUpdateEnabled);

    uncoded.EndComplite("Gate");
    uncoded.EndComplite("Roof");
    uncoded.EndComplite("Window");
    EXPECT_EQ(Prefs::GetInt("endGateComplite"), 1);
    EXPECT_EQ(Prefs::GetInt("endRoofComplite"), 1);
    // Window is none of the known endings, so it records nothing for the door. The default of -1
    // tells a stored 0 from a key that was never written.
    EXPECT_EQ(Prefs::GetInt("endDoorComplite", -1), 0);
}

// A new game reads the record of each ending back from the key it was stored under.
TEST(VeskFP_ModeCode, TheRecordOfEachEndingIsReadBackFromItsOwnKey) {
    for (const std::string_view stored : {"endGateComplite", "endRoofComplite", "endDoorComplite"}) {
        TestRun run;
        // The key is stored before the scene opens, because the records are read as the player
        // starts. Just one is set in each round, so two records swapped in reading would show.
        Prefs::SetInt(stored, 1);
        run.OpenText(
            "- { name: Vuvi, CharacterController:, VeskFP_Control: { enableMobileInput: false }, VeskFP_Mode: }");
        run.Frames();
        const VeskFP_Mode& mode = run.Get<VeskFP_Mode>("Vuvi");
        EXPECT_EQ(mode.endGateComplite, stored == "endGateComplite") << stored;
        EXPECT_EQ(mode.endRoofComplite, stored == "endRoofComplite") << stored;
        EXPECT_EQ(mode.endDoorComplite, stored == "endDoorComplite") << stored;
    }
}

TEST(VeskLift, EachWaySoundsFromWhereTheLiftIsOnItsWay) {
    TestRun run(R"(
- name: Lift
  ClipPlayer: { clips: { Vesk LiftUp: { wrap: Hold, keys: { 0: { pose: [] }, 1: { Door.move: [1, 0, 0] } } } } }
  Controller_Animation: { _animation: . }
  AudioSource:
  VeskLiftController: { controller_Animation: ., audioSource: ., liftUp: VeskLiftUp, liftDown: VeskLiftDown }
  children: [{ name: Door }]
)");
    VeskLiftController& lift = run.Get<VeskLiftController>("Lift");
    auto& sound = run.Get<AudioSource>("Lift");
    // Down already, it goes nowhere and stays quiet.
    lift.LiftDown();
    EXPECT_FALSE(sound.IsPlaying());

    lift.LiftUp();
    EXPECT_NEAR(sound.PlaybackTime(), 0, 0.01f);
    // The clip lasts 1 second and holds its last pose, so after 1.5 the door stands at x = 1 and
    // the lift counts as up.
    run.Play(1.5f);
    EXPECT_NEAR(run["Lift/Door"].LocalPosition().x, 1, 0.01f);
    // Up already: its sound from the end is no sound.
    lift.LiftUp();
    EXPECT_FALSE(sound.IsPlaying());

    // Stopped at 30 percent of its way, it sounds down from 70 percent of the clip, and up again from 30.
    ClipState& clip = run.Get<ClipPlayer>("Lift").State("Vesk LiftUp");
    // Setting the clip's time puts the lift at 30 percent of its way without waiting for it to
    // travel there.
    clip.time = 0.3f * clip.Length();
    lift.LiftDown();
    EXPECT_EQ(sound.clip.Name(), "VeskLiftDown");
    // The way down starts at the top, so at a height of 30 percent 70 percent of it already lies
    // behind, and the sound begins there. No time passes before the next call, so the way up
    // begins at 30 again.
    EXPECT_NEAR(sound.PlaybackTime(), 0.7f * lift.trackLength, 0.01f);
    lift.LiftUp();
    EXPECT_EQ(sound.clip.Name(), "VeskLiftUp");
    EXPECT_NEAR(sound.PlaybackTime(), 0.3f * lift.trackLength, 0.01f);

    // Going down eases in, as every clip of the controller does.
    lift.LiftDown();
    run.Play(3);
    EXPECT_NEAR(run["Lift/Door"].LocalPosition().x, 0, 0.01f);
}

// Enabled again after Zozev moved the door, Vuvi's relay still hears Vuvi, and only once.
TEST(VeskRelay, ListensAfterACharactersMoveAndNeverTwice) {
    TestRun run(R"(
- { prefab: VeskWire, name: Wire, active: false }
- { name: Spawner, VeskSpawnedItems: { itemsForSpawn: [Wire] } }
- { name: Door, VeskInteractable:, VeskEventInteractionPlayer: { onOpenBeginEvent: [Spawner:VeskSpawnedItems.AddItemId: VeskWire] } }
)");
    auto& door = run.Get<VeskInteractable>("Door");
    auto& relay = run.Get<VeskEventInteractionPlayer>("Door");
    // Opened by the other character, the door must not set off the player's relay: this opening
    // adds no wire to the count at the end.
    door.NpcForceOpen();
    // Switching the relay off and on twice would leave it listening more than once if it did not
    // let go each time.
    for (int twice = 0; twice < 2; ++twice) {
        relay.SetEnabled(false);
        relay.SetEnabled(true);
    }
    run.Play(0.1f);
    door.NpcForceClose();
    door.Interact();
    // One wire means that his own opening was heard once. None would mean the relay went deaf
    // after the other's move, and two that it listens twice.
    EXPECT_EQ(run.Get<VeskSpawnedItems>("Spawner").spawnedItems.Count(), 1);
}

}  // namespace
}  // namespace tiptoe
