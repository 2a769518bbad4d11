#pragma once

#include <string>

struct SDL_Window;

namespace tiptoe {

/// An SDL window with a current OpenGL ES 3.0 context: what the real window and the offscreen one have in common.
class GlSurface {
public:
    enum class Kind { OnScreen, Offscreen };

    /// Throws `std::runtime_error`, with a line fit for the user, when there is no display or no usable GL.
    GlSurface(Kind kind, int width, int height);
    ~GlSurface();
    GlSurface(const GlSurface&) = delete;
    GlSurface& operator=(const GlSurface&) = delete;

    SDL_Window* Handle() const { return window; }
    /// Moves the context, with all it holds, to a new window. An offscreen one cannot change its size any other way.
    void Recreate(int width, int height);

private:
    void StartVideo();
    void Close();
    [[noreturn]] void Fail(const std::string& reason);

    Kind kind;
    SDL_Window* window = nullptr;
    void* context = nullptr;
};

}  // namespace tiptoe
