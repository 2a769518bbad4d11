#pragma once

#include <optional>
#include <string>

#include "engine/platform/GlSurface.h"
#include "engine/platform/Host.h"
#include "engine/platform/Rumbler.h"
#include "engine/platform/WindowInput.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace tiptoe {

struct WindowOptions {
    int width = 1280;
    int height = 720;
    /// Behave as a phone, with the mouse as a finger.
    bool touch = false;
};

/// The game's window, and through it the machine. Create it before the run, so that its GL context outlives the run.
class Window : public Host {
public:
    /// Throws `std::runtime_error`, with a line fit for the user, when there is no display or no usable GL.
    explicit Window(const WindowOptions& options);

    /// Makes this the host of the current run and fills in the `Device` facts.
    void Attach();
    /// Carries out what the game asked of the window, and hands what has happened to `InputFeed` and `Application`.
    void PumpEvents();
    /// Sleeps until there is something to pump.
    void WaitForEvent();
    /// Shows what has been drawn.
    void Present();

    void OpenUrl(const std::string& url) override;
    void Rumble(float seconds) override { rumbler.Play(seconds); }

private:
    void ApplyRequests();
    void MeasureScreen();
    void Handle(const SDL_Event& event);
    void Handle(const SDL_WindowEvent& event);
    void ToggleFullScreen();

    bool touch;
    /// Full screen is a borderless window over the whole display, which the window's size and so the picture follow
    /// with or without a window manager. Null while windowed.
    struct Windowed {
        int x, y, width, height;
    };
    std::optional<Windowed> windowed;
    GlSurface surface;
    Rumbler rumbler;
    WindowInput input;
    bool mouseCaptured = false;
};

}  // namespace tiptoe
