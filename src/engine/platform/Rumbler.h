#pragma once

#include <vector>

struct _SDL_Haptic;
struct _SDL_Joystick;

namespace tiptoe {

/// Shakes whatever can be shaken: a phone's vibrator and the game pads that were plugged in at the start.
class Rumbler {
public:
    Rumbler();
    ~Rumbler();
    Rumbler(const Rumbler&) = delete;
    Rumbler& operator=(const Rumbler&) = delete;

    void Play(float seconds);

private:
    _SDL_Haptic* vibrator = nullptr;
    std::vector<_SDL_Joystick*> pads;
};

}  // namespace tiptoe
