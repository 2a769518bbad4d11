#pragma once

#include "core/player/FP_Audio.h"
#include "core/player/FP_Body.h"
#include "core/player/FP_Button.h"
#include "core/player/FP_Control.h"
#include "core/player/FP_Foots.h"
#include "core/player/FP_Head.h"
#include "core/player/FP_Joystick.h"
#include "core/player/FP_Lookpad.h"

namespace tiptoe {

/// Vuvi's switchboard in the computer's game. The game's flow freezes him with `Crouch(false)` and
/// `enableController` off, and lets him go with the opposite.
class VeskFP_Control final : public FP_ControlBase {
public:
    static void Describe(Type<VeskFP_Control>& type);

    void Breath(bool on);
    void Dyspnea(bool on);

    bool breath = true, dyspnea = true;
    // Kept for the content; nothing in the game reads them.
    bool stepsInPlace = true, stamina = false, standInWater = true;
};

/// Vuvi's legs.
class VeskFP_Body final : public FP_BodyBase {
public:
    static void Describe(Type<VeskFP_Body>& type) { type.Base<FP_BodyBase>(); }
};

/// Vuvi's head. It looks round only while he is free to move; his turn toward a point eases round a step every
/// hundredth of a second, and ends looking straight at it, above or below his eyes.
class VeskFP_Head final : public FP_HeadBase {
public:
    static constexpr float kLookSmoothing = 25, kTurnPeriod = 0.01f;

    static void Describe(Type<VeskFP_Head>& type) { type.Base<FP_HeadBase>(); }

    VeskFP_Head() {
        smooth = kLookSmoothing;
        turnPeriod = kTurnPeriod;
        easesTurn = true;
    }
    /// Takes the house's look sensitivity.
    void OnCreate() override;

protected:
    bool FollowsLook() const override;
    void FaceLookAtPoint(Vec3 target) override;
};

/// Vuvi's feet: nobody in his game hears them.
class VeskFP_Foots final : public FP_FootsBase {
public:
    static void Describe(Type<VeskFP_Foots>& type) { type.Base<FP_FootsBase>(); }
};

/// Vuvi's body sounds, with his breathing.
class VeskFP_Audio final : public FP_AudioBase {
public:
    static void Describe(Type<VeskFP_Audio>& type);

    void OnCreate() override;
    void PlayLoop(bool breathing, bool on);

private:
    Ref<AudioSource> audioSourceBreath, audioSourceDyspnea;
    Asset<AudioClip> breathUpAudio, dyspneaUpAudio;
    float defaultBreathVolume = 1, defaultDyspneaVolume = 1;
};

// The touch widgets of the computer's game.
class VeskFP_Button final : public FP_Button {
public:
    static void Describe(Type<VeskFP_Button>& type) { type.Base<FP_Button>(); }
};

class VeskFP_Joystick final : public FP_Joystick {
public:
    static void Describe(Type<VeskFP_Joystick>& type) { type.Base<FP_Joystick>(); }
};

class VeskFP_Lookpad final : public FP_Lookpad {
public:
    static void Describe(Type<VeskFP_Lookpad>& type) { type.Base<FP_Lookpad>(); }
};

}  // namespace tiptoe
