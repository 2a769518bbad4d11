#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

enum class VibrationTypes { ButtonClick, Normal, Reward, Strong };

/// Plays one vibration pattern at a time, in real time; a new one replaces the running one.
class TolvHaptics : public Component {
public:
    static void Describe(Type<TolvHaptics>& type);
    static inline Ref<TolvHaptics> Instance;

    // For callers that do not mind whether the service is there.
    static void Play(VibrationTypes type, int loops = 1, bool runUntilStopped = false);
    static void Stop();

    void OnCreate() override;

    void PlayHaptics(VibrationTypes vibrationType, int Loops, bool RunUntilStopped);
    /// Ends a pattern that runs until stopped; a counted one runs on.
    void StopHaptics() { IsHapticOn = false; }
    void PlayVibration(VibrationTypes type);

    bool IsHapticOn = false;

private:
    Sequence IEnumHaptic(VibrationTypes type, int loops, bool untilStopped);
    Sequence DoubleTap();

    /// The spacing of counted pulses.
    float VibrateDelay = 0.1f;
    SequenceSlot pattern;
};

}  // namespace tiptoe
