/*
 * Turns vibration requests into timed rumbles. The static calls forward to the first component
 * created, if it exists; PlayHaptics restarts the single pattern slot with IEnumHaptic, which
 * checks the time every frame and pulses through PlayVibration.
 */
#include "core/services/TolvHaptics.h"

#include "engine/platform/Application.h"

namespace tiptoe {

namespace {

constexpr float kClick = 0.05f, kNormal = 0.1f, kStrong = 0.4f;
constexpr float kEndlessSpacing = 0.5f;

}  // namespace

void TolvHaptics::Describe(Type<TolvHaptics>& type) {
    type.Field("IsHapticOn", &TolvHaptics::IsHapticOn).Field("VibrateDelay", &TolvHaptics::VibrateDelay);
    type.Operation("StopHaptics", &TolvHaptics::StopHaptics).Operation("PlayVibration", &TolvHaptics::PlayVibration);
}

void TolvHaptics::Play(VibrationTypes type, int loops, bool runUntilStopped) {
    if (Instance) Instance->PlayHaptics(type, loops, runUntilStopped);
}

void TolvHaptics::Stop() {
    if (Instance) Instance->StopHaptics();
}

void TolvHaptics::OnCreate() {
    if (!Instance) Instance = this;
}

void TolvHaptics::PlayHaptics(VibrationTypes vibrationType, int Loops, bool RunUntilStopped) {
    pattern.Restart(*this, IEnumHaptic(vibrationType, Loops, RunUntilStopped));
}

Sequence TolvHaptics::IEnumHaptic(VibrationTypes type, int loops, bool untilStopped) {
    IsHapticOn = true;
    const float spacing = untilStopped ? kEndlessSpacing : VibrateDelay;
    float sincePulse = 0;
    // An endless pattern watches the flag that StopHaptics clears, a counted one only its pulses;
    // with 0 loops it ends without any.
    for (int pulses = 0; untilStopped ? IsHapticOn : pulses < loops;) {
        sincePulse += Time::RealDelta();
        // The first pulse waits for the spacing too. With a spacing of 0.1 and frames of 0.04 the
        // sum reaches 0.12 in the third frame; the rest is dropped, so pulses come every 0.12.
        if (sincePulse > spacing) {
            Log::Info("{}", untilStopped ? "HapticsWildly" : "HapticsLOops");
            PlayVibration(type);
            sincePulse = 0;
            ++pulses;
        }
        co_await NextFrame();
    }
}

void TolvHaptics::PlayVibration(VibrationTypes type) {
    switch (type) {
        case VibrationTypes::ButtonClick: Application::Rumble(kClick); break;
        case VibrationTypes::Normal: Application::Rumble(kNormal); break;
        // Runs as a sequence of its own, outside the pattern slot, so a new pattern does not cut
        // off the second tap.
        case VibrationTypes::Reward: StartSequence(DoubleTap()); break;
        case VibrationTypes::Strong: Application::Rumble(kStrong); break;
    }
}

Sequence TolvHaptics::DoubleTap() {
    Application::Rumble(kClick);
    co_await RealSeconds(2 * kClick);
    Application::Rumble(kClick);
}

}  // namespace tiptoe
