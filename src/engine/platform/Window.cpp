/*
 * Connects the SDL window with the state the game reads. Attach makes the window the host and
 * fills in the device facts. After that PumpEvents applies what the game asked for, drains SDL's
 * queue and measures the drawable, in that order. The full-screen shortcut is used up here,
 * quitting, pausing and focus go to Application, and other events go on to WindowInput.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <string_view>

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/platform/Application.h"
#include "engine/platform/Cursor.h"
#include "engine/platform/Device.h"

namespace tiptoe {
namespace {

constexpr int kSmallestSide = 240;

Platform SystemPlatform() {
    const std::string_view name = SDL_GetPlatform();
    if (name == "Android") return Platform::Android;
    return name == "iOS" ? Platform::IOS : Platform::Desktop;
}

void ReadSystemLanguage(std::string& language) {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    // The list is in order of preference, so the first entry counts. Without one, `language` keeps
    // what it held.
    if (locales && locales->language) language = locales->language;
    SDL_free(locales);
}

bool IsFullScreenShortcut(const SDL_Event& event) {
    return event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT);
}

}  // namespace

// The surface is declared before the rumbler and the input: it starts SDL and supplies the handle
// that the input needs. Being destroyed after them, it shuts SDL down only once the rumbler has
// closed its devices.
Window::Window(const WindowOptions& options)
    : touch(options.touch),
      surface(GlSurface::Kind::OnScreen, options.width, options.height),
      input(surface.Handle(), options.touch) {
    SDL_SetWindowMinimumSize(surface.Handle(), kSmallestSide, kSmallestSide);
    // Adaptive sync, where there is any, lets a late frame tear rather than halve the rate.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
}

void Window::Attach() {
    Application::SetHost(this);
    SDL_SetWindowTitle(surface.Handle(), Application::ProductName().c_str());

    Device& device = Device::Current();
    device.platform = SystemPlatform();
    // Touch mode on a desktop reports Android, while a real phone keeps its own platform.
    if (touch && !device.IsMobile()) device.platform = Platform::Android;
    device.memoryMb = SDL_GetSystemRAM();
    device.clockAtStart.reset();
    ReadSystemLanguage(device.language);
    float dpi = 0;
    // A display that does not tell its density leaves the earlier value in place.
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(surface.Handle()), &dpi, nullptr, nullptr) == 0 && dpi > 0) {
        device.dpi = dpi;
    }
    MeasureScreen();
}

void Window::PumpEvents() {
    // Goes before the events, so that mouse motion is read in the mode the game has asked for.
    ApplyRequests();
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    // Goes after the events, as a resize may have been among them.
    MeasureScreen();
}

// Given null, SDL leaves the event in the queue, where the next PumpEvents finds it.
void Window::WaitForEvent() { SDL_WaitEvent(nullptr); }

void Window::Present() { SDL_GL_SwapWindow(surface.Handle()); }

void Window::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

void Window::ApplyRequests() {
    // `mouseCaptured` is the mode last applied, so SDL is called only when the game's wish differs
    // from it.
    if (Cursor::IsCaptured() != mouseCaptured) {
        mouseCaptured = !mouseCaptured;
        SDL_SetRelativeMouseMode(mouseCaptured ? SDL_TRUE : SDL_FALSE);
        // Without the focus, the warp would pull the pointer away from another program.
        if (!mouseCaptured && Application::HasFocus()) input.CentreMouse();
    }
    if (Input::IsTextEntry() != (SDL_IsTextInputActive() == SDL_TRUE)) {
        Input::IsTextEntry() ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    // Both do nothing when nothing changes.
    Device::Current().neverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Window::MeasureScreen() {
    int width = 0;
    int height = 0;
    // Counts pixels, not window units: at a scale of 2 a window of 1280 by 720 measures 2560 by
    // 1440.
    SDL_GL_GetDrawableSize(surface.Handle(), &width, &height);
    // With no area to draw on, the last size measured stays.
    if (width <= 0 || height <= 0) return;
    Device::Current().screenWidth = width;
    Device::Current().screenHeight = height;
}

void Window::Handle(const SDL_Event& event) {
    if (IsFullScreenShortcut(event)) {
        // Holding the keys down sends repeats, which would flip the mode back and forth. They are
        // swallowed too, so the game sees no Enter press from the shortcut.
        if (!event.key.repeat) ToggleFullScreen();
        return;
    }
    switch (event.type) {
        case SDL_QUIT: Application::Quit(); break;
        case SDL_APP_WILLENTERBACKGROUND: Application::SetPaused(true); break;
        case SDL_APP_DIDENTERFOREGROUND: Application::SetPaused(false); break;
        case SDL_WINDOWEVENT: Handle(event.window); break;
        default: input.Handle(event);
    }
}

void Window::Handle(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: Application::SetPaused(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: Application::SetPaused(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            Application::SetPaused(false);
            Application::SetFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            Application::SetFocus(false);
            // Keys let go while another window has the focus send no release here, and would
            // otherwise stay held.
            InputFeed::ReleaseAll();
            break;
        default: break;
    }
}

void Window::ToggleFullScreen() {
    // The system's own full screen asks a window manager to resize the window; without one the window keeps its size
    // while the game is told that it has the display's, and the picture is cut off. Resizing it ourselves works
    // either way.
    SDL_Window* handle = surface.Handle();
    // `windowed` has a value exactly while the window is full screen, so it serves both as the
    // mode and as the way back.
    if (windowed) {
        SDL_SetWindowBordered(handle, SDL_TRUE);
        SDL_SetWindowSize(handle, windowed->width, windowed->height);
        SDL_SetWindowPosition(handle, windowed->x, windowed->y);
        windowed.reset();
        return;
    }
    SDL_Rect display;
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(handle), &display) != 0) {
        Log::Warning("Cannot go full screen: {}", SDL_GetError());
        // `windowed` is still empty here, so the next press tries to go full screen again.
        return;
    }
    Windowed was{};
    SDL_GetWindowPosition(handle, &was.x, &was.y);
    SDL_GetWindowSize(handle, &was.width, &was.height);
    // Taken before the border goes and the window moves, or the way back would lead to the
    // full-screen bounds.
    windowed = was;
    SDL_SetWindowBordered(handle, SDL_FALSE);
    SDL_SetWindowPosition(handle, display.x, display.y);
    SDL_SetWindowSize(handle, display.w, display.h);
    SDL_RaiseWindow(handle);
}

}  // namespace tiptoe
