/*
 * Checks two kinds of tutorial: one that lifts a control into a spotlight until its button is
 * pressed, and one that points at the hint button. Both are driven through small scenes, and the
 * outcome is read from which objects are active and where they hang in the tree.
 */
#include "frontend/guide/Tutorials.h"

#include "engine/platform/Prefs.h"
#include "engine/ui/controls/Button.h"
#include "support/TestRun.h"

namespace tiptoe {
namespace {

TEST(Toturial, SpotlightsAControlUntilItsButtonAndPutsItBackInItsPlace) {
    TestRun run(R"(
- name: Bar
  children:
    - { name: Left }
    - { name: Jump, Button: }
    - { name: Right }
- name: Spotlight
  active: false
  Toturial: { toturialObject: /Bar/Jump, ManualBtn: /Bar/Jump, OtherControls: [/Bar/Left, /Bar/Right], OnEventDone: [/Done:Object.SetActive: true] }
- { name: Done, active: false }
)");
    Object& spotlight = run["Spotlight"];
    spotlight.SetActive(true);
    auto& tutorial = spotlight.Require<Toturial>();
    tutorial.ShowToturial();
    // The control itself is moved under the spotlight, not copied, so its old parent and place
    // must be remembered for the way back.
    EXPECT_EQ(run["Jump"].Parent(), &spotlight);
    EXPECT_FALSE(run["Left"].IsActiveSelf() || run["Right"].IsActiveSelf());

    run.Get<Button>("Jump").Click();
    EXPECT_TRUE(run["Done"].IsActiveSelf() && !tutorial.ShowingToturial && !spotlight.IsActiveSelf());
    EXPECT_EQ(run["Jump"].Parent(), &run["Bar"]);
    // Index 1 lies between Left and Right. Hung back at the end of the bar, the control would have
    // index 2 and the buttons would change order.
    EXPECT_EQ(run["Jump"].SiblingIndex(), 1);
    EXPECT_TRUE(run["Left"].IsActiveSelf() && run["Right"].IsActiveSelf());

    // Done is switched off again so that a second run of the end event would show.
    run["Done"].SetActive(false);
    run.Get<Button>("Jump").Click();
    EXPECT_FALSE(run["Done"].IsActiveSelf()) << "the button ends it once";
}

TEST(TutorialsManager, PointsAtTheHintButtonOnlyUntilAHintIsUsedOnAPhone) {
    TestRun run(R"(
- { name: Hint Button, active: false }
- { name: Pointer, active: false, ClipPlayer: { clips: { Tutorial: { length: 1, keys: { .5: { self.scale: 1.2 } } } } } }
- { name: Tutorials, TutorialsManager: { hintTutorial: /Pointer, hintButton: /Hint Button, hintAnimation: /Pointer } }
)");
    auto& tutorials = run.Get<TutorialsManager>("Tutorials");
    tutorials.StartHintTutorialCoroutine(1);
    // The delay of 1 second is long over by now, so what still holds the pointer back is the
    // inactive hint button.
    run.Play(2);
    EXPECT_FALSE(run["Pointer"].IsActiveSelf()) << "it waits for the button";
    run["Hint Button"].SetActive(true);
    run.Frames(2);
    EXPECT_TRUE(run["Pointer"].IsActiveSelf());
    tutorials.ToggleShowHintTutorial(false);
    EXPECT_TRUE(run["Pointer"].IsActiveSelf()) << "only a phone hides it so";

    // The pointer is hidden by hand first; otherwise it would still be active from before,
    // whatever the new start did.
    run["Pointer"].SetActive(false);
    Prefs::SetInt("HintUsedOnMobile", 1);
    tutorials.StartHintTutorial();
    EXPECT_FALSE(run["Pointer"].IsActiveSelf());
}

}  // namespace
}  // namespace tiptoe
