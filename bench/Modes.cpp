// What the scenes around the house cost: the menus, the computer's game and the prank room. Each keeps the house's
// budget (Scenes.h).

#include <fmt/format.h>

#include "Scenes.h"
#include "characters/framework/PlayerState.h"
#include "engine/render/Camera.h"
#include "engine/scene/Find.h"
#include "engine/scene/Run.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"
#include "minigame/game/VeskGameController.h"
#include "minigame/game/VeskHelpers.h"
#include "world/props/Computer.h"

namespace tiptoe {
namespace {

/// Clicks the button as a player would, if it is there.
bool Click(std::string_view path) {
    Object* object = FindObject(path);
    Button* button = object ? object->Get<Button>() : nullptr;
    if (!button) return false;
    button->Click();
    return true;
}

// The menu over the child's room, once the first start's choice of language is made.
const bool kMainMenu = RegisterScene({
    .name = "MainMenu",
    .enter =
        [](Run& run) {
            if (!run.Open("MainMenu")) return false;
            Play(run, 3);
            Click("Apply Tutorial");
            Play(run, 2);
            return true;
        },
});

// The wardrobe, the girl chosen and her outfits on show.
const bool kCustomization = RegisterScene({
    .name = "Customization",
    .enter =
        [](Run& run) {
            if (!run.Open("Customization")) return false;
            Play(run, 2);
            Click("Got It");
            Click("Girl Button");
            Play(run, 2);
            return true;
        },
});

// The game on the child's computer, under way: he sits at the desk, and its window shows what Vuvi's camera draws.
// Its views are Vuvi's: the basement, the main room with the cage, the console room, the hall and the yard.
bool StartComputerGame(Run& run) {
    if (!StartPlaying(run)) return false;
    Computer* computer = Find<Computer>();
    if (!computer) return false;
    Object& seat = Object::Create("Seat");
    seat.SetPosition(computer->Owner().Position() + Vec3(0.75f, 0, 0.5f));
    PlayerState::Instance()->TeleportFpControllerTo(seat);
    Camera::Main()->Owner().SetRotation(
        LookRotation(computer->Owner().Position() - Camera::Main()->Owner().Position()));
    computer->TogglePowerComputer(true);
    Play(run, Computer::kBootSeconds + 1);
    computer->ToggleOpenUIComputer(true);
    // As the right PIN does.
    computer->ToggleLoginComputer(true);
    Play(run, 1);
    if (!Click("Open Vuvi")) return false;
    Play(run, 1);
    Click("Vesk Play");
    Play(run, 2);
    Click("Vesk Start");
    // Play shows the picture show first, which keeps its cross for five seconds.
    Play(run, VeskAds::kCloseAfter + 1);
    Click("Vesk Ad Cross");
    Play(run, 1);
    return VeskGameController::instance && VeskGameController::instance->IsInPlay();
}

const bool kComputerGame = RegisterScene({
    .name = "ComputerGame",
    .enter = StartComputerGame,
    .views = {{"basement", {86.4f, 1.2f, 0.4f}, {1, -0.1f, 1}},
              {"main room", {90.3f, 1.2f, 0.4f}, {1, -0.05f, 0.9f}},
              {"console room", {86.3f, 1.2f, 5.3f}, {1, -0.05f, 1}},
              {"hall", {90.4f, 1.2f, 8.5f}, {1, 0, 0}},
              {"yard", {99, 1.2f, 19}, {-0.6f, 0, -1}}},
    .eye = [] { return &VeskGameController::instance->veskFpCamera->Owner(); },
    .keepFrames = [] { return VeskGameController::instance->IsInPlay() ? nullptr : "the game has stopped"; },
});

// The prank room, entered from the carousel with the father on the rug.
const bool kPrank = RegisterScene({
    .name = "Prank",
    .enter =
        [](Run& run) {
            if (!run.Open("ParentChoice")) return false;
            Play(run, 2);
            if (!Click("Select")) return false;
            // The loading cover holds the room until Continue is pressed.
            for (int frames = 0; frames < 1200 && !Scenes::IsLoaded("Prank"); ++frames) {
                run.Frame(kBenchFrame);
                Click("Continue");
            }
            Play(run, 2);
            return Scenes::IsLoaded("Prank");
        },
});

}  // namespace
}  // namespace tiptoe
