/*
 * Opens the joysticks present at construction or, when none opens, the first haptic device, and
 * shakes what it opened at one fixed strength.
 */
#include "engine/platform/Rumbler.h"

#include <SDL.h>

namespace tiptoe {
namespace {

constexpr float kStrength = 0.75f;

}  // namespace

Rumbler::Rumbler() {
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0) {
        for (int index = 0; index < SDL_NumJoysticks(); ++index) {
            if (SDL_Joystick* pad = SDL_JoystickOpen(index)) pads.push_back(pad);
        }
    }
    // Reached also when the joystick subsystem fails to start, since `pads` is empty then too.
    if (pads.empty() && SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) {
        vibrator = SDL_HapticOpen(0);
        if (vibrator) SDL_HapticRumbleInit(vibrator);
    }
}

Rumbler::~Rumbler() {
    if (vibrator) SDL_HapticClose(vibrator);
    for (SDL_Joystick* pad : pads) SDL_JoystickClose(pad);
}

void Rumbler::Play(float seconds) {
    // `seconds` must not be negative, as the target is unsigned; 0.25 becomes 250.
    const auto milliseconds = static_cast<Uint32>(seconds * 1000);
    // Scales the strength to the motor's 16-bit range: 0.75 * 65535 is cut to 49151.
    const auto motor = static_cast<Uint16>(kStrength * UINT16_MAX);
    if (vibrator) SDL_HapticRumblePlay(vibrator, kStrength, milliseconds);
    for (SDL_Joystick* pad : pads) SDL_JoystickRumble(pad, motor, motor, milliseconds);
}

}  // namespace tiptoe
