/*
 * Opens an SDL window with an OpenGL ES 3.0 context and takes both down again. Construction goes
 * from video to window to context, and a failure on the way ends in Fail, which cleans up and
 * throws. Recreate swaps the window while the context lives on.
 */
#include "engine/platform/GlSurface.h"

#include <SDL.h>

#include <stdexcept>
#include <string_view>

namespace tiptoe {
namespace {

SDL_Window* CreateWindow(GlSurface::Kind kind, int width, int height) {
    // SDL reads the attributes when it creates the window, so they come first. Recreate passes
    // here too, so its window gets the same format.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    Uint32 flags = SDL_WINDOW_OPENGL;
    if (kind == GlSurface::Kind::OnScreen) flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    return SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
}

/// With no display to connect to, SDL quietly settles for a driver that shows nothing.
bool FellBackToNothing() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named by the hint was asked for, as StartVideo does for an offscreen surface, and
    // is no fallback.
    return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy");
}

}  // namespace

GlSurface::GlSurface(Kind kind, int width, int height) : kind(kind) {
    StartVideo();
    window = CreateWindow(kind, width, height);
    if (window) context = SDL_GL_CreateContext(window);
    if (!context) Fail(std::string("OpenGL ES 3.0 is not available: ") + SDL_GetError());
}

GlSurface::~GlSurface() { Close(); }

void GlSurface::Recreate(int width, int height) {
    SDL_Window* replacement = CreateWindow(kind, width, height);
    if (!replacement || SDL_GL_MakeCurrent(replacement, context) != 0) {
        throw std::runtime_error(std::string("cannot draw at that size: ") + SDL_GetError());
    }
    // The old window may go only now that the context is current on the new one.
    SDL_DestroyWindow(window);
    window = replacement;
}

void GlSurface::StartVideo() {
    if (kind == Kind::Offscreen) {
        // Must precede the start of video, which picks the driver.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody reads events here, so Ctrl+C must not be turned into one.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail(std::string("no display: ") + SDL_GetError());
    if (FellBackToNothing()) Fail("no display: start the game from a desktop session");
}

void GlSurface::Close() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    // Ends every SDL subsystem, so other holders of SDL handles must be gone first.
    SDL_Quit();
}

void GlSurface::Fail(const std::string& reason) {
    // A constructor that throws gets no destructor call, so the cleanup happens here.
    Close();
    throw std::runtime_error(reason);
}

}  // namespace tiptoe
