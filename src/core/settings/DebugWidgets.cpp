/*
 * Connects on-screen debug controls to the running game and draws a few readouts. The panels do
 * their work in OnStart, where they subscribe to sliders, toggles and number fields; from then on
 * the widgets' events carry each change straight into the time scale, the player's control and
 * body, or the raycaster. The frame rate display is the exception, as it redraws itself on every
 * update.
 */
#include "core/settings/DebugWidgets.h"

#include "core/interactions/InteractionRaycaster.h"
#include "core/player/FP_Body.h"
#include "core/player/FP_Control.h"
#include "core/settings/ChangeValue.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"

namespace tiptoe {

void FPSDisplay::Describe(Type<FPSDisplay>& type) { type.Field("ShowFps", &FPSDisplay::ShowFps); }

void FPSDisplay::OnCreate() { Application::SetTargetFrameRate(120); }

void FPSDisplay::OnUpdate() {
    constexpr float kSmoothing = 0.05f;
    // Moves 5% of the way to the newest frame time, so one slow frame hardly disturbs the reading:
    // from 0.010 s, a 0.030 s frame gives 0.011 s, or 100 down to 91 FPS. This runs before the
    // ShowFps test, so the average stays current while the label is hidden.
    deltaTime = Lerp(deltaTime, Time::RealDelta(), kSmoothing);
    // The zero test also protects the division in 1 / deltaTime below.
    if (!ShowFps || deltaTime <= 0) return;
    // Sizes follow the screen height in whole pixels: 1080 gives a label 21 high with text of size
    // 18.
    const int width = Device::Current().screenWidth, height = Device::Current().screenHeight;
    Ui::Label({0, 0}, Vec2(width, 2 * height / 100), fmt::format("           FPS {:.0f}", 1 / deltaTime),
              {.size = static_cast<float>(2 * height / 120), .color = {0.5f, 0.5f, 0.5f}});
}

void VersionText::OnStart() {
    if (Text* label = Owner().Get<Text>()) label->SetText(Application::Version());
}

void ShowTimeScale::Describe(Type<ShowTimeScale>& type) {
    type.Field("timeScaleText", &ShowTimeScale::timeScaleText)
        .Field("timeScaleSlider", &ShowTimeScale::timeScaleSlider);
}

void ShowTimeScale::OnStart() {
    timeScaleSlider->onValueChanged.Add(this, [this](float scale) {
        Time::SetScale(scale);
        // Reads the scale back from Time, so the label shows the value in force and not the one
        // requested. Rounding to hundredths with {:g} drops trailing zeros: 0.333 shows as 0.33
        // and 1.0 as 1.
        timeScaleText->SetText(fmt::format("{:g}", std::nearbyint(Time::Scale() * 100) / 100));
    });
}

void TimeScaleEdit::Describe(Type<TimeScaleEdit>& type) {
    type.Operation("SetTimeScale", &TimeScaleEdit::SetTimeScale);
}

void GameTimeController::Describe(Type<GameTimeController>& type) {
    type.Operation("SetGameTime", &GameTimeController::SetGameTime);
}

void PlayerSettings::Describe(Type<PlayerSettings>& type) {
    using T = PlayerSettings;
    type.Field("fpControl", &T::fpControl)
        .Field("fpBody", &T::fpBody)
        .Field("interactionRaycaster", &T::interactionRaycaster);
    type.Field("toggleWalk", &T::toggleWalk).Field("toggleRun", &T::toggleRun).Field("toggleJump", &T::toggleJump);
    type.Field("toggleCrouch", &T::toggleCrouch).Field("toggleClimb", &T::toggleClimb);
    type.Field("toggleClimbOver", &T::toggleClimbOver).Field("toggleInteract", &T::toggleInteract);
    type.Field("changeWalkSpeed", &T::changeWalkSpeed).Field("changeRunSpeed", &T::changeRunSpeed);
    type.Field("changeJumpForce", &T::changeJumpForce).Field("changeCrouchSpeed", &T::changeCrouchSpeed);
    type.Field("changeScalePlayer", &T::changeScalePlayer);
}

void PlayerSettings::OnStart() {
    // The control component itself is the listener here, so each toggle's bool goes directly to
    // its method. All the references must be set before OnStart, since none is tested for null.
    toggleWalk->onValueChanged.Add(&*fpControl, &FP_Control::Move);
    toggleRun->onValueChanged.Add(&*fpControl, &FP_Control::Run);
    toggleJump->onValueChanged.Add(&*fpControl, &FP_Control::Jump);
    toggleCrouch->onValueChanged.Add(&*fpControl, &FP_Control::Crouch);
    toggleClimb->onValueChanged.Add(&*fpControl, &FP_Control::Climbing);
    toggleClimbOver->onValueChanged.Add(&*fpControl, &FP_Control::ClimbOver);
    toggleInteract->onValueChanged.Add(this, [this](bool on) { interactionRaycaster->interactableEnabled = on; });
    // Subscribing copies no value: the body keeps its own numbers until a field raises its event.
    // The lambdas look up fpBody at that moment, not now.
    changeWalkSpeed->OnValueChanged.Add(this, [this](float value) { fpBody->walkSpeed = value; });
    changeRunSpeed->OnValueChanged.Add(this, [this](float value) { fpBody->runSpeed = value; });
    changeJumpForce->OnValueChanged.Add(this, [this](float value) { fpBody->jumpForce = value; });
    changeCrouchSpeed->OnValueChanged.Add(this, [this](float value) { fpBody->crouchSpeed = value; });
    // One number scales all three axes, so the player keeps its proportions.
    changeScalePlayer->OnValueChanged.Add(this, [this](float value) { fpBody->Owner().SetLocalScale(Vec3(value)); });
}

}  // namespace tiptoe
