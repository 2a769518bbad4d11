/*
 * Moves the player freely while a mode is on, and keeps the record of endings. Each frame OnUpdate
 * publishes the walk flag, reads the keys, moves the body and draws the notice. A toggle settles
 * the flags and the layer, then Announce sets the notice and calls OnModesChanged, where health
 * and lamps follow the flags. The endings reached sit in an array that runs parallel to kEndings
 * and is copied to the preferences. OnStart has to run before any toggle, which uses the
 * components it fetches.
 */
#include "core/gameflow/FP_Mode.h"

#include "core/gameflow/GameFlow.h"
#include "core/player/FP_Body.h"
#include "core/player/FP_Control.h"
#include "core/player/FP_Head.h"
#include "core/player/FP_Health.h"
#include "core/settings/InstanceManagerMirror.h"
#include "engine/base/PerRun.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"

namespace tiptoe {
namespace {

constexpr std::string_view kMenuModeKey = "isOnMenuMode";
/// Keeps the free walk on the ground, as a share of its speed.
constexpr float kSink = -0.75f;
constexpr float kFastestClimb = 100;

struct CheatModeEvent : Event<bool> {};

struct FreeWalk {
    bool on = false;
};

// Gives 2 for "ending3Complete" and the table's size, 8, for an unknown key, so callers must check
// the index before using it.
size_t IndexOf(std::string_view completionKey) {
    return std::ranges::find(kEndings, completionKey, &Ending::completionKey) - kEndings.begin();
}

}  // namespace

void FP_Mode::Lamp::Describe(Type<Lamp>& type) {
    type.Field("image", &Lamp::image).Field("activatedColor", &Lamp::activatedColor);
}

void FP_Mode::Lamp::Show(bool on) const {
    if (image) image->color = on ? activatedColor : defaultColor;
}

void FP_ModeBase::Describe(Type<FP_ModeBase>& type) {
    using T = FP_ModeBase;
    type.Field("fP_Mode", &T::fP_Mode).Field("fly_Mode", &T::fly_Mode).Field("noClip_Mode", &T::noClip_Mode);
    type.Field("flySpeed", &T::flySpeed).Field("shiftSpeed", &T::shiftSpeed).Field("FPModePanel", &T::FPModePanel);
    type.Field("consoleInfo", &T::consoleInfo).Field("displayTime", &T::displayTime);
    type.Operation("ToggleFPMode", &T::ToggleFPMode).Operation("ToggleFlyMode", &T::ToggleFlyMode);
    type.Operation("ToggleNoClipMode", &T::ToggleNoClipMode).Operation("ShowConsoleInfo", &T::ShowConsoleInfo);
}

void FP_ModeBase::OnStart() {
    _scriptFP_Control = Owner().Require<FP_ControlBase>();
    controller = Owner().Require<CharacterController>();
}

// The toggles keep one rule: walking through walls implies flight, and flight implies the free
// walk. Leaving the walk therefore ends all three.
void FP_ModeBase::ToggleFPMode() {
    fP_Mode = !fP_Mode;
    noClip_Mode = false;
    Owner().SetLayer(LayerNamed("Player"));
    if (!fP_Mode) {
        fly_Mode = false;
        GiveBodyBack();
    }
    Announce("Mode", fP_Mode);
}

void FP_ModeBase::ToggleFlyMode() {
    fly_Mode = !fly_Mode;
    noClip_Mode = false;
    // Turning flight on brings the walk with it, but turning it off leaves the walk alone: from
    // all off, F2 pressed twice ends with only the walk on.
    fP_Mode |= fly_Mode;
    Owner().SetLayer(LayerNamed("Player"));
    if (!fP_Mode) GiveBodyBack();
    Announce("fly", fly_Mode);
}

void FP_ModeBase::ToggleNoClipMode() {
    noClip_Mode = !noClip_Mode;
    if (noClip_Mode) {
        fP_Mode = fly_Mode = true;
        Owner().SetLayer(LayerNamed("Ghost"));
    } else {
        Owner().SetLayer(LayerAfterNoClip());
        GiveBodyBack();
    }
    Announce("noClip", noClip_Mode);
}

int FP_ModeBase::LayerAfterNoClip() const { return LayerNamed("Player"); }

void FP_ModeBase::GiveBodyBack() {
    _scriptFP_Control->_scriptFP_Body->SetEnabled(true);
    _scriptFP_Control->headBob = true;
}

// The toggles change the flags before they call this, because OnModesChanged reads them.
void FP_ModeBase::Announce(std::string_view mode, bool on) {
    consoleInfo = fmt::format("{} - {}", mode, on ? "Enabled" : "Disabled");
    ShowConsoleInfo();
    OnModesChanged();
}

bool FP_ModeBase::ReadModeKeys() {
    // A call through a pointer to a virtual method still finds the override, so F1 on an FP_Mode
    // also changes the tag.
    constexpr std::pair<Key, void (FP_ModeBase::*)()> kToggles[] = {{Key::F1, &FP_ModeBase::ToggleFPMode},
                                                                    {Key::F2, &FP_ModeBase::ToggleFlyMode},
                                                                    {Key::F3, &FP_ModeBase::ToggleNoClipMode}};
    bool toggled = false;
    for (const auto& [key, toggle] : kToggles) {
        // Keys that go down in the same frame all count, in the order of the table.
        if (!Input::KeyDown(key)) continue;
        (this->*toggle)();
        toggled = true;
    }
    return toggled;
}

void FP_ModeBase::Move(Vec2 move, bool isShift) {
    _scriptFP_Control->_scriptFP_Body->SetEnabled(false);
    _scriptFP_Control->headBob = false;
    // Moves by the direction that the previous call worked out, so input takes effect one call
    // later and the very first call moves nowhere.
    controller->Move(moveDirection * Time::Delta());

    const float currentSpeed = isShift ? flySpeed * shiftSpeed : flySpeed;
    // With the default speeds, full forward input gives (0, -2.25, 3) before the turn to world
    // space, and five times that with shift.
    moveDirection = Owner().DirectionToWorld({move.x, kSink, move.y}) * currentSpeed;
    if (fly_Mode) {
        // Flight replaces the sink with a climb along the view. At speed 3, a camera whose forward
        // y is 0.5 climbs at 1.5 on full forward input and drops at 1.5 on full backward input;
        // sideways input alone keeps the height.
        const float climb = _scriptFP_Control->_scriptFP_Head->CameraForward().y * currentSpeed;
        moveDirection.y = move.y * std::clamp(climb, -kFastestClimb, kFastestClimb);
    }
}

void FP_ModeBase::ShowNotice() {
    noticeLeft -= Time::Delta();
    Ui::Label({10, Device::Current().ScreenSize().y - 30}, {100, 20}, consoleInfo);
}

void FP_Mode::Describe(Type<FP_Mode>& type) {
    using T = FP_Mode;
    type.Base<FP_ModeBase>().Field("isOnMenuMode", &T::isOnMenuMode);
    type.Field("buttonFpMode", &T::buttonFpMode).Field("buttonFlyMode", &T::buttonFlyMode);
    type.Field("buttonNoclipMode", &T::buttonNoclipMode);
    type.Field("gameManager", &T::gameManager);
    type.Operation("EndComplete", &T::EndComplete).Operation("ToggleIsMenuMode", &T::ToggleIsMenuMode);
    type.Operation("SaveEndCompletion", &T::SaveEndCompletion).Operation("LoadEndCompletion", &T::LoadEndCompletion);
    type.Operation("ToggleFPMode", &T::ToggleFPMode);
}

Event<bool>& FP_Mode::OnCheatModeToggled() { return PerRun<CheatModeEvent>(); }

void FP_Mode::OnEnable() { InstanceManagerMirror::Follow(this, &FP_Mode::UpdateMirrorState); }

void FP_Mode::OnDisable() { InstanceManagerMirror::Unfollow(this); }

void FP_Mode::UpdateMirrorState() { invertHorizontalMovement = InstanceManagerMirror::IsOn(); }

void FP_Mode::OnStart() {
    FP_ModeBase::OnStart();
    // Has to come before the first save: SaveEndCompletion writes the whole array, and an array
    // not yet loaded would overwrite earlier endings with 0.
    LoadEndCompletion();
    ToggleIsMenuMode(Prefs::GetInt(kMenuModeKey) == 1);
    // The picture's starting colour becomes its "off" colour, so it must be read before the first
    // Show paints over it.
    for (Lamp* lamp : {&buttonFpMode, &buttonFlyMode, &buttonNoclipMode}) {
        if (lamp->image) lamp->defaultColor = lamp->image->color;
    }
    _FP_Health = Owner().Require<FP_Health>();
}

void FP_Mode::EndComplete(std::string_view endName) {
    if (const size_t index = IndexOf(endName); index < complete.size()) complete[index] = true;
    SaveEndCompletion();
}

bool FP_Mode::IsComplete(std::string_view endName) const {
    const size_t index = IndexOf(endName);
    return index < complete.size() && complete[index];
}

void FP_Mode::SaveEndCompletion() {
    for (size_t i = 0; i < kEndings.size(); ++i) {
        // Endings without a completion key are skipped. A reached one is stored as 1, the only
        // value that LoadEndCompletion takes as reached.
        if (kEndings[i].IsRecorded()) Prefs::SetInt(kEndings[i].completionKey, complete[i]);
    }
    Prefs::Flush();
}

void FP_Mode::LoadEndCompletion() {
    for (size_t i = 0; i < kEndings.size(); ++i) complete[i] = Prefs::GetInt(kEndings[i].completionKey) == 1;
}

// Sets the given state rather than flipping it. Listeners are told last, when the flag and the
// preference already hold the new state. Turning it off does not take back the cheat ending's
// name.
void FP_Mode::ToggleIsMenuMode(bool on) {
    FPModePanel->SetActive(on);
    isOnMenuMode = on;
    Prefs::SetInt(kMenuModeKey, on);
    Prefs::Flush();
    if (on) gameManager->SetCurrentEndingName(kCheatEnding);
    OnCheatModeToggled().Raise(on);
}

void FP_Mode::ToggleFPMode() {
    FP_ModeBase::ToggleFPMode();
    Owner().SetTag(fP_Mode ? "Untagged" : "Player");
}

// Out of the walls the free walk goes on unseen by the sight rays.
int FP_Mode::LayerAfterNoClip() const { return fP_Mode ? LayerNamed("IgnoreRaycast") : LayerNamed("Player"); }

void FP_Mode::OnModesChanged() {
    _FP_Health->FP_HealthIsOn = !fP_Mode && !fly_Mode && !noClip_Mode;
    buttonFpMode.Show(fP_Mode);
    buttonFlyMode.Show(fly_Mode);
    buttonNoclipMode.Show(noClip_Mode);
}

bool FP_Mode::IsFreeWalking() { return PerRun<FreeWalk>().on; }

void FP_Mode::OnUpdate() {
    // Set before the keys are read, so a toggle in this frame shows in IsFreeWalking from the next
    // update on.
    PerRun<FreeWalk>().on = fP_Mode;
    ReadKeys();
    if (fP_Mode || fly_Mode) {
        Vec2 move{Input::Axis("Horizontal"), Input::Axis("Vertical")};
        if (invertHorizontalMovement && !_scriptFP_Control->enableMobileInput) move.x = -move.x;
        Move(move, Input::ButtonHeld("Run"));
    }
    if (noticeLeft > 0) ShowNotice();
}

void FP_Mode::ReadKeys() {
    if (Input::KeyDown(Key::M)) {
        gameManager->isOpenUIPanel ? gameManager->CloseUIPanel() : gameManager->OpenUIPanel();
    }
    // Switching a mode off asks for the cheat ending just as switching it on does.
    if (ReadModeKeys()) gameManager->SetCurrentEndingName(kCheatEnding);
}

}  // namespace tiptoe
