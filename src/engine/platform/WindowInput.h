#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Math.h"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_MouseButtonEvent;
struct SDL_MouseMotionEvent;
struct SDL_TouchFingerEvent;
struct SDL_Window;

namespace tiptoe {

/// Translates SDL's keyboard, mouse and touch events for `InputFeed`.
class WindowInput {
public:
    WindowInput(SDL_Window* window, bool mouseIsFinger);

    void Handle(const SDL_Event& event);
    /// Puts the mouse where the crosshair was, so that the player finds it when a panel opens.
    void CentreMouse();

private:
    void Handle(const SDL_KeyboardEvent& event);
    void Handle(const SDL_MouseButtonEvent& event);
    void Handle(const SDL_MouseMotionEvent& event);
    void Handle(const SDL_TouchFingerEvent& event);
    /// The lowest free finger number for a new touch, and the same number for as long as the touch lasts.
    int FingerNumber(std::int64_t touchId);
    Vec2 WindowSize() const;
    Vec2 MouseToPixels(int x, int y) const;

    SDL_Window* window;
    bool mouseIsFinger;
    /// SDL's identifier of the touch that has each finger number.
    std::vector<std::optional<std::int64_t>> touches;
    /// The keypad digit held down for a text field, while SDL has typed nothing for it.
    char untypedDigit = 0;
};

}  // namespace tiptoe
