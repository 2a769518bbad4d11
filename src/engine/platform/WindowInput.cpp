#include "engine/platform/WindowInput.h"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <utility>

#include "engine/input/InputFeed.h"
#include "engine/platform/Device.h"

namespace tiptoe {
namespace {

/// The finger that the mouse plays, clear of the real ones.
constexpr int kMouseFinger = 100;

Key KeyAt(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return Key::A + (code - SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return Key::Digit1 + (code - SDL_SCANCODE_1);
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) return Key::F1 + (code - SDL_SCANCODE_F1);
    // The keypad's digits are digits, whatever Num Lock says.
    if (code >= SDL_SCANCODE_KP_1 && code <= SDL_SCANCODE_KP_9) return Key::Digit1 + (code - SDL_SCANCODE_KP_1);
    switch (code) {
        case SDL_SCANCODE_0:
        case SDL_SCANCODE_KP_0: return Key::Digit0;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Key::Escape;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_DELETE: return Key::Delete;
        case SDL_SCANCODE_HOME: return Key::Home;
        case SDL_SCANCODE_END: return Key::End;
        case SDL_SCANCODE_LEFT: return Key::LeftArrow;
        case SDL_SCANCODE_RIGHT: return Key::RightArrow;
        case SDL_SCANCODE_UP: return Key::UpArrow;
        case SDL_SCANCODE_DOWN: return Key::DownArrow;
        case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT: return Key::RightShift;
        case SDL_SCANCODE_LCTRL: return Key::LeftControl;
        case SDL_SCANCODE_RCTRL: return Key::RightControl;
        case SDL_SCANCODE_LALT: return Key::LeftAlt;
        case SDL_SCANCODE_RALT: return Key::RightAlt;
        default: return Key::None;
    }
}

/// The digit of a keypad key, or 0 for any other key.
char KeypadDigit(SDL_Scancode code) {
    static constexpr std::string_view kDigits = "1234567890";
    return code >= SDL_SCANCODE_KP_1 && code <= SDL_SCANCODE_KP_0 ? kDigits[code - SDL_SCANCODE_KP_1] : 0;
}

/// From shares of the window counted from its top left, as SDL gives them.
Vec2 ShareToPixels(Vec2 share) { return Vec2(share.x, 1 - share.y) * Device::Current().ScreenSize(); }

}  // namespace

WindowInput::WindowInput(SDL_Window* window, bool mouseIsFinger) : window(window), mouseIsFinger(mouseIsFinger) {
    // A touch must arrive once, as a finger, and a click once, as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // SDL drops a click that comes within a few milliseconds of the window's focus, timed from when it reads the
    // focus: a finger's first tap is never lost so.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, mouseIsFinger ? "1" : "0");
}

void WindowInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: Handle(event.key); break;
        case SDL_TEXTINPUT:
            untypedDigit = 0;
            InputFeed::Text(event.text.text);
            break;
        case SDL_MOUSEWHEEL: InputFeed::Wheel(event.wheel.preciseY); break;
        case SDL_MOUSEMOTION: Handle(event.motion); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: Handle(event.button); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: Handle(event.tfinger); break;
        default: break;
    }
}

void WindowInput::Handle(const SDL_KeyboardEvent& event) {
    const bool held = event.type == SDL_KEYDOWN;
    InputFeed::SetKey(KeyAt(event.keysym.scancode), held);
    // With Num Lock off SDL types nothing for the keypad's digits: then their release types them.
    const char digit = KeypadDigit(event.keysym.scancode);
    if (held) {
        untypedDigit = SDL_IsTextInputActive() ? digit : 0;
    } else if (digit != 0 && std::exchange(untypedDigit, 0) == digit) {
        InputFeed::Text(std::string(1, digit));
    }
}

void WindowInput::CentreMouse() {
    const glm::ivec2 middle(WindowSize() / 2.0f);
    SDL_WarpMouseInWindow(window, middle.x, middle.y);
    InputFeed::MouseTo(MouseToPixels(middle.x, middle.y));
}

void WindowInput::Handle(const SDL_MouseButtonEvent& event) {
    const bool held = event.state == SDL_PRESSED;
    const Vec2 position = MouseToPixels(event.x, event.y);
    if (mouseIsFinger) {
        if (event.button != SDL_BUTTON_LEFT) return;
        held ? InputFeed::FingerDown(kMouseFinger, position) : InputFeed::FingerUp(kMouseFinger);
        return;
    }
    InputFeed::MouseTo(position);
    if (event.button == SDL_BUTTON_LEFT) InputFeed::SetMouseButton(kLeftMouse, held);
    if (event.button == SDL_BUTTON_RIGHT) InputFeed::SetMouseButton(kRightMouse, held);
    if (event.button == SDL_BUTTON_MIDDLE) InputFeed::SetMouseButton(kMiddleMouse, held);
}

void WindowInput::Handle(const SDL_MouseMotionEvent& event) {
    if (mouseIsFinger) {
        InputFeed::FingerMove(kMouseFinger, MouseToPixels(event.x, event.y));
    } else if (SDL_GetRelativeMouseMode()) {
        InputFeed::MouseMotion(Vec2(event.xrel, -event.yrel));
    } else {
        InputFeed::MouseTo(MouseToPixels(event.x, event.y));
    }
}

void WindowInput::Handle(const SDL_TouchFingerEvent& event) {
    // A laptop's touch pad reports fingers too, but they are not on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const int finger = FingerNumber(event.fingerId);
    const Vec2 position = ShareToPixels(Vec2(event.x, event.y));
    event.type == SDL_FINGERDOWN ? InputFeed::FingerDown(finger, position) : InputFeed::FingerMove(finger, position);
    if (event.type == SDL_FINGERUP) {
        InputFeed::FingerUp(finger);
        touches[static_cast<size_t>(finger)].reset();
    }
}

int WindowInput::FingerNumber(std::int64_t touchId) {
    auto slot = std::find(touches.begin(), touches.end(), touchId);
    if (slot == touches.end()) slot = std::find(touches.begin(), touches.end(), std::nullopt);
    if (slot == touches.end()) slot = touches.emplace(touches.end());
    *slot = touchId;
    return static_cast<int>(slot - touches.begin());
}

Vec2 WindowInput::WindowSize() const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window, &width, &height);
    return Vec2(width, height);
}

Vec2 WindowInput::MouseToPixels(int x, int y) const { return ShareToPixels(Vec2(x, y) / WindowSize()); }

}  // namespace tiptoe
