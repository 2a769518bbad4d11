#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

struct AudioDataGroup {
    static void Describe(Type<AudioDataGroup>& type);

    std::string exposedParameters;
    float changeSpeed = 1, valueParameters = 0;
    bool thisEffect = false;
};

struct AudioDataMixer {
    static void Describe(Type<AudioDataMixer>& type);

    /// Of a place.
    std::string name;
    List<AudioDataGroup> mixerGroup;
};

/// Where the game says which place's sound mix it wants. The game sounds the same in every place, so by design none of
/// these operations has an effect.
class MixerAudio : public Component {
public:
    static void Describe(Type<MixerAudio>& type);

    /// "House", "Street" or "UnderWaterOff".
    void SetAudioData(std::string_view /*name*/) {}
    void SetEnableEffects(bool /*on*/) {}
    /// Lasts one frame.
    Sequence SetFloatSmoothly(std::string exposedParameter, float startValue, float targetValue, float changeSpeed);

private:
    List<AudioDataMixer> audioData;
    bool enableEffects = false;
    std::string currentPlace;
};

}  // namespace tiptoe
