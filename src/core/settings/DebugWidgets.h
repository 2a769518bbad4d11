#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

class ChangeValue;
class FP_Body;
class FP_Control;
class InteractionRaycaster;
class Slider;
class Text;
class Toggle;

/// The frame rate, in a corner of the screen.
class FPSDisplay : public Component {
public:
    static void Describe(Type<FPSDisplay>& type);

    void OnCreate() override;
    void OnUpdate() override;

private:
    float deltaTime = 0;
    bool ShowFps = true;
};

/// Puts the game's version into the text beside it.
class VersionText : public Component {
public:
    void OnStart() override;
};

/// A slider for the time scale, with a label.
class ShowTimeScale : public Component {
public:
    static void Describe(Type<ShowTimeScale>& type);

    void OnStart() override;

private:
    Ref<Text> timeScaleText;
    Ref<Slider> timeScaleSlider;
};

class TimeScaleEdit : public Component {
public:
    static void Describe(Type<TimeScaleEdit>& type);

    void SetTimeScale(float scale) { Time::SetScale(scale); }
};

class GameTimeController : public Component {
public:
    static void Describe(Type<GameTimeController>& type);

    void SetGameTime(float scale) { Time::SetScale(scale); }
};

/// The debug panel that switches and tunes what the player can do.
class PlayerSettings : public Component {
public:
    static void Describe(Type<PlayerSettings>& type);

    void OnStart() override;

private:
    Ref<FP_Control> fpControl;
    Ref<FP_Body> fpBody;
    Ref<InteractionRaycaster> interactionRaycaster;
    Ref<Toggle> toggleWalk, toggleRun, toggleJump, toggleCrouch, toggleClimb, toggleClimbOver, toggleInteract;
    Ref<ChangeValue> changeWalkSpeed, changeRunSpeed, changeJumpForce, changeCrouchSpeed, changeScalePlayer;
};

}  // namespace tiptoe
