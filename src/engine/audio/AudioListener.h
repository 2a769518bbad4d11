#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

/// The ears. Of several the one enabled last hears; with none, every source is heard as if it were close by.
class AudioListener : public Component {
public:
    /// Holds every source where it is, those started meanwhile too. Like the volume, it outlasts scenes.
    static void SetPaused(bool paused);
    static bool IsPaused();
    /// The master volume, 0..1.
    static void SetVolume(float volume);
    static float Volume();

    void OnEnable() override;
    void OnDisable() override;
};

/// Muffles the sources on its object or, beside the listener, everything.
class LowPassFilter : public Component {
public:
    static constexpr float kOpen = 22000;
    static void Describe(Type<LowPassFilter>& type);

    /// In hertz.
    float cutoffFrequency = kOpen;
};

}  // namespace tiptoe
