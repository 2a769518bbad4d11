/*
 * Runs the step-by-step guide of Practice over two tasks, a cupboard and a drawer. The guide
 * enables only the current task's collider, shows its marker as a path target and puts its text on
 * a card; opening the object completes the hint and moves the guide on. The hint system and the
 * guide work on the same two objects, joined by an index that starts at 0. Both must be set up
 * before StartMakingEasyModeHint, which the fixture does by hand.
 */
#include "frontend/guide/HintForEasyMode.h"

#include "core/interactions/Interactable.h"
#include "core/localisation/Localization.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Text.h"
#include "frontend/guide/HintManagerV2.h"
#include "frontend/guide/PathManager.h"
#include "support/TestRun.h"

namespace tiptoe {
namespace {

// Two tasks, a cupboard and a drawer, each with its marker as the hint system's and the guide's.
const std::string kGuided = R"(
- { prefab: Usable, name: Cupboard, children: [{ name: Hint Marker, active: false }] }
- { prefab: Usable, name: Drawer, children: [{ name: Hint Marker, active: false }] }
- { name: Hint Button, active: false }
- name: Hud
  Canvas:
  UiManager: { Hint_Panel: Guide Panel, HintNewText: Guide Text, HintEasyModeButton: Guide Button }
  children:
    - { name: Guide Panel, active: false, children: [{ name: Guide Text, Text: }] }
    - { name: Guide Button, active: false, Button: }
- name: Guide
  HintManagerV2:
    variations:
      - variations: VarA
        hints:
          - { interactable: /Cupboard, completeOnOpen: true, markers: [/Cupboard/Hint Marker] }
          - { interactable: /Drawer, completeOnOpen: true, markers: [/Drawer/Hint Marker] }
  HintForEasyMode:
    UiManagers: /Hud
    hintV2: .
    ButtonHint: /Hint Button
    Hints: [guideTaskBulb, guideTaskStoreroomKey]
  UnlockHelperEasyMode:
)";

struct GuideTest : testing::Test {
    void SetUp() override {
        // The order matters to the cases: the lists are filled and the hints initialised before a
        // case starts the guide or opens a task.
        guide.FillUptheList();
        guide.GetHuds();
        run.Get<HintManagerV2>("Guide").Initialization();
    }
    bool Shown(std::string_view object) const { return run[object].IsActiveSelf(); }
    // The guide holds a task back by disabling its collider, so that is what tells whether the
    // player could use it.
    bool Usable(std::string_view object) const { return run.Get<Collider>(object).IsEnabled(); }
    std::string Card() const { return run.Get<Text>("Guide Text").GetText(); }

    TestRun run{kGuided};
    HintForEasyMode& guide = run.Get<HintForEasyMode>("Guide");
};

TEST_F(GuideTest, LeadsFromTaskToTaskWithMarkerPathAndCard) {
    ASSERT_EQ(guide.allHuds.size(), 2u);
    guide.StartMakingEasyModeHint();
    // At first everything is held back. The first task, its marker and its card come within the
    // 0.6 seconds played next.
    EXPECT_FALSE(Usable("Cupboard") || Usable("Drawer") || Shown("Hint Button"));
    run.Play(0.6f);
    EXPECT_TRUE(Shown("Cupboard/Hint Marker") && run["Cupboard/Hint Marker"].Get<PathTarget>());
    EXPECT_TRUE(Usable("Cupboard") && !Usable("Drawer"));
    EXPECT_TRUE(Shown("Guide Panel") && !Shown("Guide Button"));
    EXPECT_EQ(Card(), Localization::Translate("guideTaskBulb"));
    // By 3.9 seconds in all, the card has closed and its button has taken its place.
    run.Play(3.3f);
    EXPECT_TRUE(!Shown("Guide Panel") && Shown("Guide Button"));

    run.Get<Interactable>("Cupboard").ForceOpen();
    // The advance happens within the call that opens the cupboard, with no frame in between.
    EXPECT_EQ(guide.IndexgoinOn, 1);
    EXPECT_TRUE(!Shown("Cupboard/Hint Marker") && Shown("Drawer/Hint Marker") && Usable("Drawer"));
    EXPECT_TRUE(run.Logged("Task Completed 0.1 "));
    // Unlike the markers' visibility, the removal of the path target shows only after a frame.
    run.Frames();
    EXPECT_FALSE(run["Cupboard/Hint Marker"].Get<PathTarget>()) << "a finished task's marker is no target";
    // Opening the finished task a second time must not count as completing the drawer.
    run.Get<Interactable>("Cupboard").ForceClose();
    run.Get<Interactable>("Cupboard").ForceOpen();
    EXPECT_EQ(guide.IndexgoinOn, 1) << "a hint moves the guide on once";
}

TEST_F(GuideTest, AfterTheLastTaskItSaysSoAndKeepsEverythingBack) {
    guide.StartMakingEasyModeHint();
    run.Play(0.6f);
    // Two tasks have indices 0 and 1: the first call goes to 1, and the second finds no further
    // task and announces the end.
    guide.IndexIncreaser();
    guide.IndexIncreaser();
    EXPECT_EQ(guide.IndexgoinOn, 1) << "it rests on the last task";
    EXPECT_EQ(Card(), Localization::Translate("All Tasks Are Completed Exit The House Now!!!"));
    EXPECT_FALSE(Usable("Cupboard") || Usable("Drawer"));
    EXPECT_FALSE(Shown("Cupboard/Hint Marker") || Shown("Drawer/Hint Marker"));
    // The index still rests on the last task, so reopening the card shows that task's text and not
    // the closing message.
    guide.JustOpenPanel();
    EXPECT_EQ(Card(), Localization::Translate("guideTaskStoreroomKey"));
}

TEST_F(GuideTest, ACardReopenedByItsButtonLastsItsFullTimeAfterAnAdvance) {
    guide.StartMakingEasyModeHint();
    run.Play(4);
    // The card is reopened at 4 seconds and the guide advances at 6. At 8.5 the card must still be
    // open, 2.5 seconds after the advance, and at 9.5 it is gone. The advance therefore starts the
    // card's time afresh, and the earlier countdown must not close it.
    guide.JustOpenPanel();
    run.Play(2);
    guide.IndexIncreaser();
    run.Play(2.5f);
    EXPECT_TRUE(Shown("Guide Panel"));
    run.Play(1);
    EXPECT_FALSE(Shown("Guide Panel"));
}

TEST_F(GuideTest, SwitchedOffItLeavesPracticeToTheHintButton) {
    // Has to be set before the start, which then brings up the hint button and holds nothing back.
    guide.I_am_not_required = true;
    guide.StartMakingEasyModeHint();
    run.Play(1);
    EXPECT_TRUE(Shown("Hint Button") && !Shown("Guide Panel") && !Shown("Cupboard/Hint Marker"));
    // As the opening ends, the card is shown again; without the guide nothing is, and nothing is kept back.
    guide.ShowNextHint();
    EXPECT_TRUE(Usable("Cupboard") && Usable("Drawer") && !Shown("Guide Panel"));
    // While the guide is switched off, the helper passes nothing on to it and logs False.
    run.Get<UnlockHelperEasyMode>("Guide").hasBulb(true);
    EXPECT_FALSE(guide.hasBulb);
    EXPECT_TRUE(run.Logged("<color=red>False</color>"));

    guide.I_am_not_required = false;
    run.Get<UnlockHelperEasyMode>("Guide").hasBulb(true);
    EXPECT_TRUE(guide.hasBulb && run.Logged("<color=red>True</color>"));
    // With the guide switched on again, the difficulty alone must now keep both calls from
    // changing it.
    Prefs::SetInt("Difficulty", 2);
    run.Get<UnlockHelperEasyMode>("Guide").HasMeat(true);
    guide.IndexIncreaser();
    EXPECT_FALSE(guide.hasmeat || guide.IndexgoinOn != 0) << "only Practice has a guide";
}

}  // namespace
}  // namespace tiptoe
