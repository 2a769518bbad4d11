/*
 * Checks how a room's hints are handed out, counted, finished and advertised by a reminder. A
 * scene text sets up furniture, markers and the manager; the fixture loads it and prepares the
 * hints, and the tests then ask for a hint and open or close furniture to finish it. What the
 * player would see is read back from the marker objects and the counter text. A hint on show
 * blocks the next one, so a test that wants several has to finish each before it asks again.
 */
#include "core/interactions/Interactable.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Text.h"
#include "frontend/guide/HintForEasyMode.h"
#include "frontend/guide/HintManagerV2.h"
#include "frontend/guide/PathManager.h"
#include "support/TestRun.h"

namespace tiptoe {
namespace {

// A cupboard that finishes two hints when it opens, a drawer that finishes one when it closes, and a shelf whose
// hint goes when the shelf is put away before the hints are prepared.
const std::string kRoom = R"(
- { prefab: Usable, name: Cupboard }
- { prefab: Usable, name: Drawer, with: { open: true } }
- { prefab: Usable, name: Shelf }
- { for: { marker: [Cupboard Mark, Spare Mark, Drawer Mark, Shelf Mark, Lamp Mark] }, name: $marker, active: false }
- { name: Hud, Canvas:, children: [{ name: Count, Text: }] }
- { name: Button, ClipPlayer: { clips: { Hint: { length: .5, keys: { .25: { self.scale: 1.2 } } } } } }
- name: Hints
  HintManagerV2:
    countHint: /Hud/Count
    animationHint: /Button
    variations:
      - { variations: VarB, hints: [{ hintId: other, markers: [/Spare Mark] }] }
      - variations: VarA
        hints:
          - { hintId: cupboard, interactable: /Cupboard, completeOnOpen: true, markers: [/Cupboard Mark] }
          - { hintId: spare, interactable: /Cupboard, completeOnOpen: true, markers: [/Spare Mark] }
          - { hintId: shelf, interactable: /Shelf, completeOnOpen: true, markers: [/Shelf Mark] }
          - { hintId: drawer, interactable: /Drawer, completeOnClose: true, markers: [/Drawer Mark] }
          - { hintId: lamp, markers: [/Lamp Mark] }
)";

struct HintsTest : testing::Test {
    void SetUp() override {
        // The shelf has to go before Initialization, since the hint of an interactable put away by
        // then is dropped. Done later, the shelf's hint would still stand between the cupboard's
        // and the drawer's.
        run["Shelf"].SetActive(false);
        hints.Initialization();
        hints.ResetHintTimer();
    }
    bool Shown(std::string_view marker) const { return run[marker].IsActiveSelf(); }
    std::string Counter() const { return run.Get<Text>("Count").GetText(); }

    // Members are initialised in the order they are declared, so the run, which loads the scene,
    // must stay above the references looked up in it.
    TestRun run{kRoom};
    HintManagerV2& hints = run.Get<HintManagerV2>("Hints");
    Interactable& cupboard = run.Get<Interactable>("Cupboard");
    Interactable& drawer = run.Get<Interactable>("Drawer");
};

TEST_F(HintsTest, ThreeFreeHintsOnADesktopAndNoneWhileOneIsShown) {
    hints.ShowHintDesktop();
    EXPECT_TRUE(Shown("Cupboard Mark") && hints.isHintCurrentlyActive && !hints.hintTimerRunning);
    EXPECT_EQ(Counter(), "1/3");
    hints.ShowHintDesktop();
    EXPECT_TRUE(run.Logged("Cannot use more hints or hint is already activated."));
    // The refused request costs nothing: the count grows when a hint is shown, not when one is
    // asked for.
    EXPECT_EQ(hints.hintCount, 1);

    // One opening finishes both hints of the cupboard; the shelf's was dropped, so the drawer's comes next.
    cupboard.ForceOpen();
    EXPECT_FALSE(Shown("Cupboard Mark") || hints.isHintCurrentlyActive);
    EXPECT_TRUE(hints.hintTimerRunning);
    hints.ShowHintDesktop();
    EXPECT_TRUE(Shown("Drawer Mark") && !Shown("Spare Mark") && !Shown("Shelf Mark"));
    drawer.ForceClose();
    hints.ShowHintDesktop();
    // The counter counts hints shown, not hints finished. The cupboard, the drawer and now the
    // lamp were shown, which makes 3, although the spare hint was finished as well without ever
    // showing.
    EXPECT_EQ(Counter(), "3/3");
    EXPECT_FALSE(hints.hintTimerRunning) << "a desktop without free hints has no reminder";
    hints.ShowHintDesktop();
    EXPECT_EQ(hints.hintCount, 3);
}

TEST_F(HintsTest, APhoneAsksForAnAdBeyondTheFreeHints) {
    hints.ShowHintMobile();
    cupboard.ForceOpen();
    hints.ShowHintMobile();
    drawer.ForceClose();
    hints.ShowHintMobile();
    EXPECT_TRUE(Shown("Lamp Mark"));
    EXPECT_EQ(Counter(), "3/3");
    // The third free hint leaves this mark on a phone; the hint tutorial reads the same key to
    // know that its pointer is no longer needed.
    EXPECT_EQ(Prefs::GetInt("HintUsedOnMobile"), 1);
    hints.ShowHintMobile();
    EXPECT_FALSE(run.Logged("Hint called using ad")) << "nothing while a hint is shown";
    // The lamp's hint names no interactable, so opening or closing things cannot finish it and it
    // has to be finished by its id.
    hints.CompleteHintId("lamp");
    EXPECT_FALSE(Shown("Lamp Mark"));
    hints.ShowHintMobile();
    EXPECT_TRUE(run.Logged("Hint called using ad"));
    EXPECT_EQ(hints.hintCount, 3);
}

TEST_F(HintsTest, ARevivalKeepsFinishedHintsFinishedAndHandlersSingle) {
    hints.ShowHintDesktop();
    cupboard.ForceOpen();
    // Preparing twice more would add further handlers to the same furniture if the earlier ones
    // stayed, and would bring the cupboard's hint back if its finished state were lost.
    hints.Initialization();
    hints.Initialization();

    // The drawer's hint is shown; the cupboard's, finished before, must stay out of it.
    hints.ShowHintDesktop();
    ASSERT_TRUE(Shown("Drawer Mark"));
    cupboard.ForceClose();
    cupboard.ForceOpen();
    EXPECT_TRUE(Shown("Drawer Mark") && hints.isHintCurrentlyActive);

    // The drawer's hint is finished by closing it, and opening and closing it again leave the next hint shown.
    drawer.ForceClose();
    hints.ShowHintDesktop();
    ASSERT_TRUE(Shown("Lamp Mark"));
    // A drawer handler that outlived its own hint would take this second closing for the end of
    // the lamp's.
    drawer.ForceOpen();
    drawer.ForceClose();
    EXPECT_TRUE(Shown("Lamp Mark") && hints.isHintCurrentlyActive);
}

TEST_F(HintsTest, AFinishedHintIsNeverShownAgain) {
    hints.CompleteHintId("drawer");
    EXPECT_FALSE(Shown("Drawer Mark")) << "finishing an unshown hint shows nothing";
    hints.CompleteHintId("nothing");
    hints.CompleteAllHints();
    hints.ShowHint();
    EXPECT_FALSE(hints.isHintCurrentlyActive);
    // CompleteAllHints finished the hints of VarA alone, so after the switch VarB still has its
    // one hint to give, on the spare marker.
    hints.currentVariation = HintVariationsData::Variations::VarB;
    hints.ShowHint();
    EXPECT_TRUE(Shown("Spare Mark"));
}

TEST_F(HintsTest, TheReminderNudgesOnlyOutsidePracticeAndOnlyWhileNoHintShows) {
    auto& button = run.Get<ClipPlayer>("Button");
    // No difficulty is stored yet, which counts as Practice, so even a wait longer than the
    // reminder's interval starts no clip.
    run.Play(10.2f);
    EXPECT_FALSE(button.IsPlaying()) << "Practice has no reminder";
    Prefs::SetInt("Difficulty", 2);
    run.Play(10);
    EXPECT_TRUE(button.IsPlaying());
    hints.ShowHint();
    EXPECT_FALSE(button.IsPlaying());
    run.Play(12);
    EXPECT_FALSE(button.IsPlaying());
}

}  // namespace
}  // namespace tiptoe
