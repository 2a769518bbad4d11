/*
 * Reads the volume slider and the sound switch from the preferences, turning a missing or
 * malformed entry into a usable value, and writes them back. Each setter stores first and then
 * calls Apply, which reads the preferences again, so the listener follows what is stored.
 */
#include "core/settings/MasterVolume.h"

#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/base/Log.h"
#include "engine/platform/Prefs.h"

namespace tiptoe::MasterVolume {
namespace {

// The keys differ by one letter: "Volumes" holds a float, "Volume" an int.
constexpr std::string_view kSliderKey = "Volumes", kSwitchKey = "Volume";

}  // namespace

float Slider() {
    const Prefs::Value* stored = Prefs::Find(kSliderKey);
    if (!stored) return 1;
    const float* volume = std::get_if<float>(stored);
    // NaN fails both range comparisons below and would be returned as it is, so it is caught
    // first.
    if (!volume || !std::isfinite(*volume)) {
        Log::Warning("The stored volume is no number; playing at full volume.");
        return 1;
    }
    if (*volume < 0 || *volume > 1) {
        Log::Warning("The stored volume {} is out of range.", *volume);
        return std::clamp(*volume, 0.f, 1.f);
    }
    return *volume;
}

bool SwitchedOn() {
    const Prefs::Value* stored = Prefs::Find(kSwitchKey);
    if (!stored) return true;
    const int* on = std::get_if<int>(stored);
    if (!on || (*on != 0 && *on != 1)) Log::Warning("The stored sound switch is neither on nor off; sound is on.");
    // A stored 2 is logged but still counts as on, as does a value of another type.
    return !on || *on != 0;
}

void SetSlider(float value) {
    Prefs::SetFloat(kSliderKey, std::isfinite(value) ? std::clamp(value, 0.f, 1.f) : 1);
    Apply();
}

void SetSwitch(bool on) {
    Prefs::SetInt(kSwitchKey, on ? 1 : 0);
    Apply();
}

void Apply() { AudioListener::SetVolume(Value()); }

}  // namespace tiptoe::MasterVolume
