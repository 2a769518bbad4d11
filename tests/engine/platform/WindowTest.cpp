// Real key and mouse events through a real window. window_test.sh gives these tests a display of their own.

#include "engine/platform/Window.h"

#include <chrono>
#include <thread>

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Cursor.h"
#include "engine/platform/Device.h"
#include "support/TestRun.h"

namespace tiptoe {
namespace {

using namespace std::chrono_literals;

class WindowTest : public testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("TIPTOE_TEST_DISPLAY")) GTEST_SKIP() << "it would take over your mouse and keyboard";
    }

    void Open(bool touch) {
        window.emplace(WindowOptions{640, 480, touch});
        run.emplace("- {name: Player, active: false, CursorLock: {}}");
        window->Attach();
        Frame();
        ASSERT_TRUE(Sees("windowfocus --sync %1", Application::HasFocus));
    }

    void Frame() {
        window->PumpEvents();
        run->Frames();
    }

    /// Has xdotool act, with %1 as the window, and plays until the condition holds.
    bool Sees(const std::string& action, const std::function<bool()>& condition) {
        const std::string command = "timeout 30 xdotool search --sync --name Tiptoe " + action;
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        for (const auto limit = std::chrono::steady_clock::now() + 20s; std::chrono::steady_clock::now() < limit;) {
            Frame();
            if (condition()) return true;
            std::this_thread::sleep_for(2ms);
        }
        return false;
    }

    std::optional<Window> window;
    std::optional<TestRun> run;
};

TEST_F(WindowTest, KeysAndText) {
    Open(false);
    EXPECT_TRUE(Sees("mousemove 1 1 keydown --window 0 w", [] { return Input::Axis("Vertical") == 1; }));
    EXPECT_TRUE(Sees("key --window 0 3", [] { return Input::KeyDown(Key::Digit3); }));
    // The keypad's digits are the digits, with Num Lock on or off.
    EXPECT_TRUE(Sees("key --window 0 KP_7", [] { return Input::KeyDown(Key::Digit7); }));
    EXPECT_TRUE(Sees("key --window 0 KP_Home", [] { return Input::KeyDown(Key::Digit7); }));

    // The window that takes the focus gets the key's release.
    EXPECT_TRUE(Sees("windowunmap --sync %1", [] { return !Input::KeyHeld(Key::W) && !Application::HasFocus(); }));
    EXPECT_TRUE(Sees("keyup --window 0 w windowmap --sync %1 windowfocus --sync %1", Application::HasFocus));

    Input::SetTextEntry(true);
    Frame();
    std::string typed;
    EXPECT_TRUE(Sees("type --window 0 'Hi 5'", [&typed] { return (typed += Input::TypedText()) == "Hi 5"; })) << typed;
    typed.clear();
    EXPECT_TRUE(
        Sees("key --window 0 KP_4 KP_Home KP_0", [&typed] { return (typed += Input::TypedText()).size() >= 3; }));
    for (int frame = 0; frame < 10; ++frame) typed += (Frame(), Input::TypedText());
    EXPECT_EQ(typed, "470");
}

TEST_F(WindowTest, TheMousePointsAndThenLooks) {
    Open(false);
    EXPECT_TRUE(Sees("windowsize %1 800 600", [] { return Device::Current().ScreenSize() == Vec2(800, 600); }));
    EXPECT_TRUE(Sees("mousemove --window %1 200 150 click --window 0 1", Input::PrimaryDown));
    EXPECT_THAT(Input::PointerPosition(), IsNear(Vec2(200, 450), 1));
    EXPECT_TRUE(Sees("click --window 0 4", [] { return Input::Wheel() > 0; }));

    (*run)["Player"].SetActive(true);
    Frame();
    // Further than the screen is wide: only a captured mouse can go that far.
    Vec2 looked{0};
    EXPECT_TRUE(Sees("mousemove_relative -- 1000 -100 mousemove_relative 1000 0", [&looked] {
        looked += Vec2(Input::Axis("Mouse X"), Input::Axis("Mouse Y"));
        return looked.x > 9.9f;
    }));
    EXPECT_THAT(looked, IsNear(Vec2(10, 0.5f), 0.01f));

    (*run)["Player"].SetActive(false);
    Frame();
    EXPECT_TRUE(Sees("mousemove --window %1 10 590", [] { return Length(Input::PointerPosition() - Vec2(10)) < 1; }));
}

TEST_F(WindowTest, AsAPhoneTheMouseIsAFinger) {
    Open(true);
    (*run)["Player"].SetActive(true);
    EXPECT_TRUE(Device::Current().IsMobile());
    EXPECT_FALSE(Cursor::IsCaptured());
    ASSERT_TRUE(Sees("mousemove --window %1 100 100 mousedown --window 0 1", Input::PrimaryDown));
    EXPECT_TRUE(Input::Pointers()[0].IsFinger());
    EXPECT_TRUE(Sees("mousemove --window %1 300 100 mouseup --window 0 1", Input::PrimaryUp));
    EXPECT_THAT(Input::PointerPosition(), IsNear(Vec2(300, 380), 1));

    // A tap that comes with the focus, as the one above may on a busy machine, is a tap too.
    ASSERT_TRUE(Sees("windowunmap --sync %1", [] { return !Application::HasFocus(); }));
    EXPECT_TRUE(Sees("windowmap --sync %1 windowfocus --sync %1 mousemove --window %1 100 100 mousedown --window 0 1",
                     Input::PrimaryDown));
    EXPECT_TRUE(Sees("mouseup --window 0 1", Input::PrimaryUp));
}

}  // namespace
}  // namespace tiptoe
