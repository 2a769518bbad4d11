/*
 * Opens the launch scene with different stored preferences and checks the age panel: whether it
 * shows, which bracket it outlines, what it stores, and when the menu may load. The fixture
 * registers a menu scene so that the load asked for by Splash can finish. A test that needs a
 * stored age writes it before Launch, since the panel decides during its first frames whether to
 * ask.
 */
#include <gtest/gtest.h>

#include "core/localisation/Localization.h"
#include "engine/assets/Content.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Find.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "monetisation/services/TolvLoading.h"
#include "monetisation/services/VerificationHjandler.h"
#include "support/TestRun.h"

namespace tiptoe {
namespace {

// The first scene as the launch holds it: the loading screen asks for the menu at once, the panel stands over it.
constexpr std::string_view kLaunch = R"(
- prefab: Session
- { name: Splash, Event_Start: { onStartEvent: [/Session:TolvLoading.SplashLoad: Menu] } }
- { prefab: AgePanel, name: AgePanel, with: { splash: /Splash } }
)";

struct AgePanelTest : testing::Test {
    AgePanelTest() { Content::AddFile("scenes/Menu.yaml", "[{ name: Menu Sign }]"); }

    void Launch() {
        run.OpenText(kLaunch);
        run.Frames(2);
    }
    // This also looks at the parents' state, whereas Outlined reads the outline's own flag and so
    // still answers while the panel is hidden.
    bool PanelUp() const { return run["Age Backdrop"].IsActive(); }
    bool Outlined(int bracket) const { return run[fmt::format("Age Outline {}", bracket)].IsActiveSelf(); }
    int LoadingOrder() const { return run.Get<Canvas>("Session").SortingOrder(); }

    TestRun run;
};

TEST_F(AgePanelTest, AFirstLaunchAsksAndContinueWithoutAChoiceKeepsTheFirstBracketAndLetsTheMenuIn) {
    Launch();
    EXPECT_TRUE(PanelUp() && Outlined(0) && !Outlined(1));
    // At -1 the session's canvas is sorted behind the panel, which could not be seen or pressed
    // under the loading screen.
    EXPECT_EQ(LoadingOrder(), -1);
    EXPECT_FALSE(run["Splash"].IsActiveSelf());
    EXPECT_FALSE(Prefs::Has("Age"));

    run.Play(3.5f);  // the held load has begun
    run.Get<Button>("Age Continue").Click();
    // The fallback of -1 keeps a missing key apart from a stored bracket 0.
    EXPECT_EQ(Prefs::GetInt("Age", -1), 0);
    EXPECT_FALSE(PanelUp());
    // The loading screen is in front again for the scene changes to come.
    EXPECT_EQ(LoadingOrder(), 100);
    ASSERT_TRUE(run.PlayUntil([] { return Scenes::ActiveName() == "Menu"; }, 1));
    EXPECT_TRUE(VerificationHjandler::instance) << "the panel lasts the run";
}

TEST_F(AgePanelTest, TheChosenBracketIsKeptAtTheNextLaunchWhichDoesNotAskAgain) {
    Prefs::SetInt("Age", 2);
    Launch();
    EXPECT_EQ(Prefs::GetInt("Age"), 2);
    EXPECT_TRUE(Outlined(2) && !Outlined(0));
    EXPECT_FALSE(PanelUp());
}

TEST_F(AgePanelTest, ABracketMovesTheOutlineAndABracketThatIsNotThereIsRefused) {
    Launch();
    // The click alone stores the bracket, without Continue.
    run.Get<Button>("Age 3").Click();
    EXPECT_EQ(Prefs::GetInt("Age"), 3);
    EXPECT_TRUE(Outlined(3) && !Outlined(0));

    // The brackets run from 0 to 3, so 4 and -1 are the nearest values outside. Both leave the
    // stored 3 alone, and the refusal is logged without counting as a fault.
    VerificationHjandler::instance->SaveAge(4);
    VerificationHjandler::instance->SaveAge(-1);
    EXPECT_EQ(Prefs::GetInt("Age"), 3);
    EXPECT_TRUE(run.Logged("There is no age bracket 4"));
    EXPECT_EQ(run.TakeFaults(), 0);
}

TEST_F(AgePanelTest, TheGenderListStoresItsIndexAndShowsIt) {
    Launch();
    Dropdown& gender = run.Get<Dropdown>("Gender Choice");
    // The list goes to 1 first so that the later 0 is a real change of value.
    gender.SetValue(1);
    EXPECT_EQ(Prefs::GetInt("Gender"), 1);
    EXPECT_EQ(gender.ShownText(), Localization::Translate("Female"));
    gender.SetValue(0);
    EXPECT_EQ(Prefs::GetInt("Gender", -1), 0);
    EXPECT_EQ(gender.ShownText(), Localization::Translate("Male"));
}

TEST_F(AgePanelTest, ASecondPanelRemovesItself) {
    Launch();
    VerificationHjandler* first = VerificationHjandler::instance.Get();
    run.OpenText("[{ prefab: AgePanel, name: Second }]");
    run.Frames(2);
    EXPECT_EQ(VerificationHjandler::instance.Get(), first);
    EXPECT_EQ(FindObject("Second", true), nullptr);
}

}  // namespace
}  // namespace tiptoe
