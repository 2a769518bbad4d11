/*
 * Checks how a parent is chosen in the carousel and put to use in the prank room. The two share
 * the ParentSelected preference: the carousel's Select and the room's change of character write
 * it, and both scenes read it when they open. Open therefore stores the preference first, loads a
 * scene text and lets two frames pass before a test acts. The later tests cover leaving the room,
 * the delayed return of a parent to its spot, the room's scene check and a few small components.
 */
#include "prank/ParentChoice.h"

#include "engine/cinematics/VirtualCamera.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"
#include "support/TestRun.h"

namespace tiptoe {
namespace {

// Left and Right lie 4 units to either side of Centre and are where parents leave to. The button
// passes itself to Next, which lets the carousel lock it during a slide.
constexpr std::string_view kCarousel = R"(
- name: Carousel
  ParentSelection: { Parents: [Dad, Mom], centerPoint: Centre, offscreenLeft: Left, offscreenRight: Right }
  children:
    - { name: Centre }
    - { name: Left, position: [-4, 0, 0] }
    - { name: Right, position: [4, 0, 0] }
    - { name: Dad, active: false }
    - { name: Mom, active: false }
- name: Hud
  Canvas:
  children: [{ name: Next, Image:, Button: { onClick: [{ /Carousel:ParentSelection.Next: /Hud/Next }] } }]
)";

// Four cameras to shake, two parents and a button for each.
constexpr std::string_view kRoom = R"(
- name: Cameras
  children:
    - { for: { i: 4 }, name: Camera $i, VirtualCamera: }
    - { name: Aim, VirtualCamera: }
    - { name: States, StateDrivenCamera: }
- name: Set Up
  LenswayCameraShaker: { _virtualCamera: [/Cameras/Camera 0, /Cameras/Camera 1, /Cameras/Camera 2, /Cameras/Camera 3] }
  ParentAwaker: { ParentAre: [/Dad, /Mom], ButtonsSelection: [/Hud/Dad, /Hud/Mom], VCam: /Cameras/Aim, StateDriven: /Cameras/States, ShakingQuality: . }
- { name: Dad, active: false, Animator: { controller: { states: { Idle: {} } } }, children: [{ name: Spine }, { name: HandL }] }
- { name: Mom, active: false, Animator: { controller: { states: { Idle: {} } } }, children: [{ name: Spine }, { name: HandL }] }
- name: Hud
  Canvas:
  children: [{ name: Dad, Image:, Button: }, { name: Mom, Image:, Button: }]
)";

struct ParentChoiceTest : testing::Test {
    // An empty value writes nothing, so whatever is already stored stays in force.
    void Open(std::string_view scene, std::optional<int> stored) {
        if (stored) Prefs::SetInt("ParentSelected", *stored);
        run.OpenText(scene);
        run.Frames(2);
    }
    bool Shown(std::string_view parent) { return run[parent].IsActiveSelf(); }
    bool Usable(std::string_view button) { return run.Get<Button>(button).IsInteractable(); }

    TestRun run;
};

TEST_F(ParentChoiceTest, AChoiceThatNamesNoParentReadsAsTheFather) {
    // The missing preference comes first, because each later round stores a value that would
    // remain.
    for (const std::optional<int> stored :
         {std::optional<int>(), std::optional(-1), std::optional(2), std::optional(99)}) {
        SCOPED_TRACE(stored.value_or(-100));
        Open(kCarousel, stored);
        EXPECT_EQ(run.Get<ParentSelection>().IndexOfParent, 0);
        EXPECT_TRUE(Shown("Carousel/Dad") && !Shown("Carousel/Mom"));
        Open(kRoom, stored);
        EXPECT_TRUE(Shown("/Dad") && !Shown("/Mom"));
        // The button of the parent already in the room is locked, and only the other can be
        // pressed.
        EXPECT_FALSE(Usable("Hud/Dad"));
        EXPECT_TRUE(Usable("Hud/Mom"));
        // The aiming camera follows the Spine child, while the cameras that shake look at the
        // parent's root.
        EXPECT_EQ(run.Get<VirtualCamera>("Cameras/Aim").lookAt.Get(), &run["/Dad/Spine"]);
        EXPECT_EQ(run.Get<VirtualCamera>("Cameras/Camera 3").lookAt.Get(), &run["/Dad"]);
    }
}

TEST_F(ParentChoiceTest, TheCarouselSlidesOneParentAtATimeAndWrapsRound) {
    Open(kCarousel, 1);
    ParentSelection& carousel = run.Get<ParentSelection>();
    EXPECT_TRUE(Shown("Carousel/Mom"));
    run.Get<Button>("Hud/Next").Click();
    // This click falls into the running slide and is ignored. The first one wrapped from 1 to 0,
    // and a second step would have led back to 1.
    run.Get<Button>("Hud/Next").Click();
    EXPECT_EQ(carousel.IndexOfParent, 0);
    EXPECT_FALSE(Usable("Hud/Next"));
    run.Play(0.6f);
    EXPECT_TRUE(Usable("Hud/Next"));
    EXPECT_THAT(run["Carousel/Dad"].Position(), IsNear(Vec3(0), 1e-4f));
    // With Next the parent who leaves goes out to the left; with Previous, below, to the right.
    EXPECT_THAT(run["Carousel/Mom"].Position(), IsNear(Vec3(-4, 0, 0), 1e-4f));
    // An empty reference stands for no button to lock, and the slide has to work without one.
    carousel.Previous({});
    run.Play(0.6f);
    EXPECT_EQ(carousel.IndexOfParent, 1);
    EXPECT_THAT(run["Carousel/Dad"].Position(), IsNear(Vec3(4, 0, 0), 1e-4f));
    carousel.Select();
    EXPECT_EQ(Prefs::GetInt("ParentSelected"), 1);
    EXPECT_TRUE(run.Logged("Prank"));
}

TEST_F(ParentChoiceTest, ChangingTheParentStoresAChoiceThatExists) {
    Open(kRoom, 1);
    ParentAwaker& room = run.Get<ParentAwaker>();
    // There are only parents 0 and 1, so 7 is stored as 0.
    room.ChangeCharacterRuntime(7);
    EXPECT_EQ(Prefs::GetInt("ParentSelected"), 0);
    // The prank room opens again, with the father.
    run.Frames(3);
    EXPECT_EQ(Scenes::ActiveName(), "Prank");
    // In the real prank scene the parents stand below Spot, not at the root as in the test's room.
    EXPECT_TRUE(Shown("/Spot/Dad") && !Shown("/Spot/Mom"));
    run.Get<ParentAwaker>().SelectMom();
    EXPECT_EQ(Prefs::GetInt("ParentSelected"), 1);
    // The new choice is stored at once, but the father is still the one showing right after the
    // call.
    EXPECT_TRUE(Shown("/Spot/Dad"));
}

// Until the menu is there, its load is only asked for.
TEST_F(ParentChoiceTest, HomeLeavesForTheMenuAndBackForTheCarousel) {
    for (const auto& [leave, scene] :
         {std::pair{&ParentAwaker::Home, "MainMenu"}, {&ParentAwaker::GoBackToSelection, "ParentChoice"}}) {
        Open(kRoom, 0);
        (run.Get<ParentAwaker>().*leave)();
        run.Frames(2);
        const bool asked = run.Logged(fmt::format("There is no scene \"{}\"", scene));
        EXPECT_TRUE(Scenes::ActiveName() == scene || asked) << scene;
        // A scene that does not exist counts as a fault, which is cleared here before the next
        // round.
        run.TakeFaults();
    }
}

// As content binds it: the delay alone.
TEST_F(ParentChoiceTest, DoStoppingPutsTheParentBackOnItsSpotAfterItsDelay) {
    std::string scene(kRoom);
    scene += "- { name: Knock, Button: { onClick: [{ /Set Up:ParentAwaker.DoStopping: 0.5 }] } }\n";
    Open(scene, 0);
    Object& dad = run["/Dad"];
    // Moved off its spot so that the return can be seen: at 0.4 seconds it is still displaced, and
    // at 0.6, past the delay of 0.5, it is back at zero.
    dad.SetLocalPosition(Vec3(0.3f, 0, 0.2f));
    run.Get<Button>("Knock").onClick.Invoke();
    run.Play(0.4f);
    EXPECT_NEAR(dad.LocalPosition().x, 0.3f, 1e-4f);
    run.Play(0.2f);
    EXPECT_NEAR(glm::length(dad.LocalPosition()), 0, 1e-4f);
}

TEST_F(ParentChoiceTest, TheRoomWantsAButtonForEachParentAndFourCameras) {
    // Each pair is a piece of the room's text and its damaged form: one button for two parents,
    // three cameras in place of four, and no aiming camera. The first strings must match kRoom
    // word for word, since replace throws when find comes back empty-handed.
    const std::pair<const char*, const char*> damages[] = {
        {"ButtonsSelection: [/Hud/Dad, /Hud/Mom]", "ButtonsSelection: [/Hud/Dad]"},
        {"/Cameras/Camera 2, /Cameras/Camera 3]", "/Cameras/Camera 2]"},
        {"VCam: /Cameras/Aim, ", ""},
    };
    for (const auto& [from, to] : damages) {
        std::string scene(kRoom);
        scene.replace(scene.find(from), std::string_view(from).size(), to);
        Open(scene, 0);
        // Drops the faults raised while the damaged room started, so that the count below comes
        // from the scene check alone.
        run.TakeFaults();
        Run::Current().CheckScene();
        EXPECT_EQ(run.TakeFaults(), 1) << to;
    }
}

TEST_F(ParentChoiceTest, TheRoomsSmallPiecesFireLateAndLoadBehindTheirCover) {
    Open(R"(
- { name: City, active: false }
- { name: Pieces, Prank.CityActivator: { city: /City }, Prank.Loading: { LoadingUI: /Cover } }
- name: Timed
  Prank.EventTriggers:
    OnEnableDelay: 0.5
    OnStartDelay: 1
    OnEnableEvent: [/Enabled:Object.SetActive: true]
    OnStartEvent: [/Started:Object.SetActive: true]
    OnDisableEvent: [/Disabled:Object.SetActive: true]
- { for: { flag: [Enabled, Started, Disabled, Cover] }, name: $flag, active: false }
)",
         {});
    EXPECT_TRUE(Shown("City"));
    // The samples at about 0.4, 0.6 and 1.1 seconds fall on either side of the two delays. Both
    // count from the opening; if they ran one after the other, Started would not show before 1.5.
    run.Play(0.4f);
    EXPECT_FALSE(Shown("Enabled"));
    run.Play(0.2f);
    EXPECT_TRUE(Shown("Enabled") && !Shown("Started"));
    run.Play(0.5f);
    EXPECT_TRUE(Shown("Started") && !Shown("Disabled"));
    // The disable event has no delay and is expected within this very call.
    run["Timed"].SetActive(false);
    EXPECT_TRUE(Shown("Disabled"));
    run.Get<Prank::Loading>().LoadScene("ParentChoice");
    // The cover is up as soon as the load is asked for, before the scene changes.
    EXPECT_TRUE(Shown("Cover"));
    EXPECT_TRUE(run.PlayUntil([] { return Scenes::ActiveName() == "ParentChoice"; }, 5));
}

}  // namespace
}  // namespace tiptoe
