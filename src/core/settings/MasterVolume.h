#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

/// The one loudness of the whole game: the sound switch times the volume slider, both kept in the preferences. A
/// stored value of the wrong kind or out of range reads as its default, or the nearest end, and is logged.
namespace MasterVolume {

/// "Volumes", 0 to 1, 1 when missing.
float Slider();
/// "Volume", off only when it is 0.
bool SwitchedOn();
void SetSlider(float value);
void SetSwitch(bool on);
/// What the listener plays at.
inline float Value() { return SwitchedOn() ? Slider() : 0; }
void Apply();

}  // namespace MasterVolume

/// Gives the listener the stored volume as the game starts, in whichever scene it starts.
class MasterVolumeAtStart : public Component {
public:
    static void Describe(Type<MasterVolumeAtStart>&) {}
    void OnStart() override { MasterVolume::Apply(); }
};

}  // namespace tiptoe
