/*
 * Uses the hiding and the silencing power in the GamePlay scene and checks what they change: the
 * player's tag, the glow's weight, the father's view mask and whether the parents ignore noises. A
 * power runs from StartUtilizingThePower to EndUtilizingThePower, or until a punishment is over.
 * The cases play some time before they look at the tag and the glow, but read the noise flags
 * straight after the call.
 */
#include "frontend/hud/Power.h"

#include "characters/dad/Dad.h"
#include "characters/dad/DadPunishments.h"
#include "characters/framework/AI_Vision.h"
#include "characters/mom/Mom.h"
#include "engine/render/Environment.h"
#include "engine/ui/controls/Button.h"
#include "frontend/hud/UiManager.h"
#include "support/TestRun.h"

namespace tiptoe {
namespace {

struct PowerTest : testing::Test {
    // The included scene brings the player and both parents. The two powers share one button,
    // filler and glow, and only Unheard has a tutorial video to be closed.
    TestRun run{R"(
- include: GamePlay
- { name: Power Glow, PostProcessVolume: { weight: 0 } }
- name: Powers
  Canvas:
  children:
    - { for: { part: [Filler, Video Panel] }, name: $part, active: false, Image: }
    - { for: { button: [Use Power, Close Video] }, name: $button, Button: }
    - { name: Video Caption, Text:, VideoPlayer: }
    - name: Unseen
      Power:
        { FillerImage: Filler, PowerButton: Use Power, GlobalVolume: /Power Glow, MaskForNon_Detection: [Default],
          MaskForDetection: [Default, Player] }
    - name: Unheard
      Power:
        { TypeofPower: Ninja, FillerImage: Filler, PowerButton: Use Power, GlobalVolume: /Power Glow, useTutthroughHere: true,
          PrefVal: Ninja, PowerMsg: menuSkip, PlayerVideo: Video Caption, PowerMsgContainer: Video Caption,
          PanelForContainingTheVideo: Video Panel, Closing_Button: Close Video }
)"};
};

TEST_F(PowerTest, InvisibilityLastsUntilItIsEnded) {
    Power& power = run.Get<Power>("Unseen");
    // The power's object is inactive once the scene has started, and the power must still work
    // when started from there.
    EXPECT_FALSE(power.Owner().IsActiveSelf());
    power.StartUtilizingThePower();
    run.Play(2);
    EXPECT_EQ(run["Player"].Tag(), "Hidden");
    EXPECT_EQ(run.Get<PostProcessVolume>("Power Glow").weight, 1);
    // A copy, so it keeps the mask of the hidden state for the comparison after the power has
    // ended.
    const LayerMask whileHidden = Dad::Instance()->vision->obstacleLayer;

    power.EndUtilizingThePower();
    run.Play(2);
    EXPECT_EQ(run["Player"].Tag(), "Player");
    EXPECT_EQ(run.Get<PostProcessVolume>("Power Glow").weight, 0);
    EXPECT_FALSE(Dad::Instance()->vision->obstacleLayer == whileHidden);
}

// A punishment that may be skipped hides the power buttons; once the father's is over they are back, and the power
// that was in use has ended.
TEST_F(PowerTest, TheFathersPunishmentTakesThePowersAwayForItsTime) {
    Object& button = run["Use Power"];
    // The power's own object is listed beside its button, so the power in use is among the things
    // taken away.
    UiManager::Instance->PowerButtons = {button, run["Unseen"]};
    run.Get<Power>("Unseen").StartUtilizingThePower();
    run.Play(1);
    // Without this the last check would also pass for a power that had never begun.
    ASSERT_EQ(run["Player"].Tag(), "Hidden");

    Dad::Instance()->NextState(std::make_shared<DadPunishmentRunningState>());
    run.Frames(2);
    EXPECT_FALSE(button.IsActiveSelf());
    // Hiding the buttons does not end the power yet: the tag changes back only once the punishment
    // is over.
    EXPECT_EQ(run["Player"].Tag(), "Hidden");
    PunishmentState::SkipCurrent();
    run.Frames(2);
    EXPECT_TRUE(button.IsActiveSelf());
    EXPECT_EQ(run["Player"].Tag(), "Player");
}

TEST_F(PowerTest, TheFirstUseWaitsForItsTutorialToBeClosed) {
    Power& power = run.Get<Power>("Unheard");
    power.StartUtilizingThePower();
    // The first start opens the panel and nothing more; closing it is what makes the parents deaf.
    EXPECT_TRUE(run["Video Panel"].IsActiveSelf() && !Mom::Instance()->ignoreNoises);
    run.Get<Button>("Close Video").onClick.Invoke();
    EXPECT_TRUE(!run["Video Panel"].IsActiveSelf() && Mom::Instance()->ignoreNoises && Dad::Instance()->ignoreNoises);

    power.EndUtilizingThePower();
    EXPECT_FALSE(Mom::Instance()->ignoreNoises);
    // The tutorial does not come back, so the second start takes effect within the call.
    power.StartUtilizingThePower();
    EXPECT_TRUE(Mom::Instance()->ignoreNoises);
}

}  // namespace
}  // namespace tiptoe
