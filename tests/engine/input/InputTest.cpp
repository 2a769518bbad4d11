/*
 * Feeds raw keys, mouse moves, fingers and text into the engine and checks what a game reads from
 * them frame by frame. InputFeed takes the events as they come; a frame then makes them visible
 * through Input, and changes that would hide one another are spread over several frames. Hence the
 * tests feed first, run a frame and only then look.
 */
#include "engine/input/Input.h"

#include "engine/input/InputFeed.h"
#include "engine/input/VirtualButton.h"
#include "engine/platform/Application.h"
#include "engine/platform/Cursor.h"
#include "engine/platform/Device.h"
#include "support/TestRun.h"

namespace tiptoe {
namespace {

constexpr std::string_view kPlayerAndPanel = R"(
- name: Player
  CursorLock: {}
- name: Panel
  active: false
  CursorUnlock: {}
)";

/// Plays frames and gives a letter for each: Down, Held, Up or '.'.
std::string Trace(TestRun& run, int frames, std::string_view button) {
    std::string trace;
    for (int i = 0; i < frames; ++i) {
        run.Frames();
        // The order matters: a button that has just gone down may count as held too, and must give
        // 'D'.
        trace += Input::ButtonDown(button)   ? 'D'
                 : Input::ButtonHeld(button) ? 'H'
                 : Input::ButtonUp(button)   ? 'U'
                                             : '.';
    }
    return trace;
}

TEST(Input, NoTapIsLostWithinASlowFrame) {
    TestRun run;
    // Four changes before a single frame. They come out one a frame, and until the first frame
    // runs the key does not count as held.
    for (bool held : {true, false, true, false}) InputFeed::SetKey(Key::E, held);
    EXPECT_FALSE(Input::KeyHeld(Key::E));
    EXPECT_EQ(Trace(run, 5, "Interact"), "DUDU.");
}

TEST(Input, AButtonIsHeldUntilKeyAndWidgetHaveBothLetGo) {
    TestRun run("- {name: Hand, VirtualButton: {button: Interact}}");
    run.Get<VirtualButton>().Press();
    EXPECT_EQ(Trace(run, 2, "Interact"), "DH");
    InputFeed::SetKey(Key::E, true);
    // Switching the widget's object off lets go of its press, but the key keeps the button held
    // without a second 'D'.
    run["Hand"].SetActive(false);
    EXPECT_EQ(Trace(run, 2, "Interact"), "HH");
    InputFeed::ReleaseAll();
    EXPECT_EQ(Trace(run, 2, "Interact"), "U.");
    EXPECT_THROW(Input::ButtonHeld("Fly"), Fault);
}

TEST(Input, KeyAxesEaseInAndTurnAboutAtOnce) {
    TestRun run;
    InputFeed::SetKey(Key::D, true);
    run.Frames();
    EXPECT_NEAR(Input::Axis("Horizontal"), 0.17, 0.01);
    InputFeed::SetAxis("Horizontal", 0.5);
    run.Play(0.2f);
    EXPECT_EQ(Input::Axis("Horizontal"), 1);
    InputFeed::SetAxis("Horizontal", 0);
    InputFeed::SetKey(Key::D, false);
    InputFeed::SetKey(Key::A, true);
    // One frame of easing is about 0.17, so easing back from 1 would still leave about 0.83. Below
    // zero means that the turn skipped it.
    run.Frames();
    EXPECT_LT(Input::Axis("Horizontal"), 0);
}

TEST(Input, LookingAddsUpTheSameAtAnyFrameRateAndScreenSize) {
    constexpr float kDegreesPerUnit = 20;
    for (const auto& [rate, height] : {std::pair{20, 720}, {60, 1080}, {144, 2160}}) {
        TestRun run(kPlayerAndPanel);
        Device::Current().screenHeight = height;
        Vec2 turned{0};
        for (int frame = 0; frame < rate; ++frame) {
            // Over one second this adds up to 900 units of mouse and half a screen height of
            // swipe, whatever the rate. The mouse gives 90 degrees at any height, while the swipe
            // is measured against the screen and gives 50.
            InputFeed::MouseMotion(Vec2(900, 0) / float(rate));
            InputFeed::Swipe(Vec2(0, height / 2) / float(rate));
            Run::Current().Frame(1.f / float(rate));
            turned += kDegreesPerUnit * Vec2(Input::Axis("Mouse X"), Input::Axis("Mouse Y"));
        }
        EXPECT_THAT(turned, IsNear(Vec2(90, 50), 0.01f)) << rate;
    }
}

TEST(Input, TheMouseLooksOnlyWhileCapturedAndPointsOnlyWhileFree) {
    TestRun run(kPlayerAndPanel);
    const auto moveMouse = [&run] {
        // Both kinds of mouse event are fed, the place and the motion; whether the cursor is
        // captured decides which of them counts.
        InputFeed::MouseTo({10, 20});
        InputFeed::MouseMotion({100, 0});
        run.Frames();
    };
    moveMouse();
    EXPECT_GT(Input::Axis("Mouse X"), 0);
    EXPECT_EQ(Input::PointerPosition(), Vec2(640, 360));
    EXPECT_FALSE(Input::MouseHovers());

    run["Panel"].SetActive(true);
    moveMouse();
    EXPECT_EQ(Input::Axis("Mouse X"), 0);
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 20));
    EXPECT_TRUE(Input::MouseHovers());

    run["Panel"].Destroy();
    run.Frames();
    EXPECT_TRUE(Cursor::IsCaptured());
    Application::SetFocus(false);
    EXPECT_FALSE(Cursor::IsCaptured());
}

TEST(Input, FingersMoveApartAndTheFirstIsThePrimary) {
    TestRun run;
    InputFeed::FingerDown(0, {100, 100});
    InputFeed::FingerDown(1, {900, 100});
    InputFeed::FingerMove(1, {950, 120});
    InputFeed::FingerUp(0);
    run.Frames();
    ASSERT_EQ(Input::Pointers().size(), 2u);
    // The finger is first shown where it landed; its move waits for the next frame, as does the
    // lifting of finger 0.
    EXPECT_EQ(Input::FindPointer(1)->position, Vec2(900, 100));
    EXPECT_TRUE(Input::PrimaryDown());

    run.Frames();
    EXPECT_EQ(Input::FindPointer(1)->delta, Vec2(50, 20));
    EXPECT_TRUE(Input::FindPointer(0)->wentUp);
    EXPECT_TRUE(Input::PrimaryUp());
    EXPECT_EQ(Input::PointerPosition(), Vec2(100, 100));

    run.Frames();
    ASSERT_EQ(Input::Pointers().size(), 1u);
    EXPECT_EQ(Input::FindPointer(1)->delta, Vec2(0));
    // Finger 1 is still down, but it does not become the primary one when finger 0 leaves.
    EXPECT_FALSE(Input::PrimaryHeld());
}

TEST(Input, TextEntryKeepsItsOrderAndHidesKeysFromTheGame) {
    TestRun run;
    Input::SetTextEntry(true);
    InputFeed::SetKey(Key::E, true);
    InputFeed::Text("eй");
    InputFeed::SetKey(Key::Backspace, true);
    InputFeed::SetKey(Key::Backspace, true);
    InputFeed::Text("x");
    InputFeed::SetKey(Key::Escape, true);
    std::string seen;
    // The limit of 20 frames ends the loop if Escape gets lost. Within a frame the backspace is
    // noted before the text, so the expected order needs "eй" to arrive in an earlier frame than
    // the first backspace.
    while (!Input::KeyDown(Key::Escape) && Time::Frame() < 20) {
        run.Frames();
        if (Input::KeyTyped(Key::Backspace)) seen += "<";
        seen += Input::TypedText();
        EXPECT_FALSE(Input::KeyHeld(Key::E) || Input::ButtonHeld("Interact"));
    }
    EXPECT_EQ(seen, "eй<<x");
    EXPECT_TRUE(Input::KeyDown(Key::Escape));
}

}  // namespace
}  // namespace tiptoe
