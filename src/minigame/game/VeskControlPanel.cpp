/*
 * Moves the lift, runs the console that commands it, and unlocks and drives the free movement
 * modes. The console refuses to raise the lift without power, and a lift that starts to rise from
 * there can bring Zozev through MadeBigNoise. The lift keeps one clip for both directions and
 * takes the starting point of its sounds from that clip's position. The movement modes stand
 * apart: a digit code unlocks them, the unlock is stored in Prefs, and they respond only while the
 * game is in play.
 */
#include "minigame/game/VeskControlPanel.h"

#include "core/localisation/Translator.h"
#include "core/player/FP_Body.h"
#include "core/player/FP_Button.h"
#include "core/player/FP_Joystick.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "minigame/characters/Zozev.h"
#include "minigame/game/VeskGameController.h"
#include "minigame/interactions/VeskInteractable.h"
#include "minigame/player/VeskPlayer.h"
#include "world/cutscenes/Controller_Animation.h"

namespace tiptoe {
namespace {

// Travel, LiftUp and LiftDown must all name the same clip, since the position read from it decides
// where the sound starts.
constexpr std::string_view kLiftClip = "Vesk LiftUp";
constexpr std::string_view kUnlockedKey = "isUpdateEnabled";

}  // namespace

// The quoted names are plain strings, so renaming a member in C++ leaves them unchanged.
void VeskLiftController::Describe(Type<VeskLiftController>& type) {
    using T = VeskLiftController;
    type.Field("controller_Animation", &T::controller_Animation).Field("audioSource", &T::audioSource);
    type.Field("liftUp", &T::liftUp).Field("liftDown", &T::liftDown).Field("trackLength", &T::trackLength);
    type.Property("isUp", &T::IsUp).Property("travel", &T::Travel);
    type.Operation("LiftUp", &T::LiftUp).Operation("LiftDown", &T::LiftDown);
    type.BoundInContent({"LiftDown"});
}

// Gives 0 for a lift that is down and 1 for one that is up, clamped because a clip's time may lie
// outside that range. Without a ClipPlayer or the clip the lift counts as down.
float VeskLiftController::Travel() const {
    auto* clips = controller_Animation->Owner().Get<ClipPlayer>();
    const ClipState* clip = clips ? clips->Find(kLiftClip) : nullptr;
    return clip ? std::clamp(clip->NormalizedTime(), 0.f, 1.f) : 0;
}

// share is the part of the clip to skip: an 8 second clip with 0.25 starts at 2 seconds. The clip
// and trackLength are replaced even when nothing will be played, and a missing clip gives a length
// of 0.
void VeskLiftController::PlayFrom(const Asset<AudioClip>& clip, float share) {
    audioSource->clip = clip;
    trackLength = clip ? clip->Length() : 0;
    // From its very end there is nothing left to hear.
    if (share >= 1) return audioSource->Stop();
    audioSource->Play();
    audioSource->SetPlaybackTime(share * trackLength);
}

void VeskLiftController::LiftUp() {
    // Tells the direction last commanded, not the position: it is true from the first moment of
    // the rise.
    isUp = true;
    // The controller speeds up a clip that plays; a lift that has never moved has none yet.
    if (auto* clips = controller_Animation->Owner().Get<ClipPlayer>(); clips && !clips->IsPlaying()) {
        clips->Play(kLiftClip);
        // Speed 0 holds the clip where it starts until Open below sets it moving.
        clips->State(std::string(kLiftClip)).speed = 0;
    }
    // Its sound goes on from where the lift is: stopped halfway, it sounds from halfway, and one that is up is quiet.
    const float travel = Travel();
    // Travel is read before this call, so the sound is matched to where the lift stood when the
    // command came.
    controller_Animation->Open(std::string(kLiftClip));
    PlayFrom(liftUp, travel);
}

// With the lift a quarter of the way up, travel is 0.25 and the sound starts at 0.75, leaving just
// the last quarter to hear. From the top it plays in full, since 1 - 1 is 0.
void VeskLiftController::LiftDown() {
    isUp = false;
    const float travel = Travel();
    controller_Animation->Close(std::string(kLiftClip));
    // The way down mirrors the way up; a lift that is down stays quiet.
    if (travel > 0) PlayFrom(liftDown, 1 - travel);
}

void VeskControlPanel::Describe(Type<VeskControlPanel>& type) {
    using T = VeskControlPanel;
    type.Field("zozev", &T::zozev).Field("translator", &T::translator);
    type.Field("panelLogin", &T::panelLogin).Field("panelHome", &T::panelHome);
    type.Field("consoleText", &T::consoleText).Field("code", &T::code);
    type.Field("bell", &T::bell).Field("door", &T::door).Field("power", &T::power).Field("elevator", &T::elevator);
    type.Field("saveCodeToggle", &T::saveCodeToggle);
    type.Field("failColor", &T::failColor).Field("correctColor", &T::correctColor);
    type.Field("countFailAmpties", &T::countFailAmpties).Field("lastTimeFailCode", &T::lastTimeFailCode);
    type.Field("lastTimeMadeBigNoise", &T::lastTimeMadeBigNoise);
    type.Operation("EnterCorrentCode", &T::EnterCorrentCode).Operation("EnterFailCode", &T::EnterFailCode);
    type.Operation("OpenDoor", &T::OpenDoor).Operation("CloseDoor", &T::CloseDoor);
    type.Operation("LiftUp", &T::LiftUp).Operation("Reset", &T::Reset);
    type.BoundInContent({"EnterCorrentCode", "EnterFailCode", "OpenDoor", "CloseDoor", "Reset"});
}

// Without a toggle the code counts as not remembered. Zozev asks this too, when he decides between
// the lift and the basement after a chase.
bool VeskControlPanel::IsCodeRemembered() const { return saveCodeToggle && saveCodeToggle->IsOn(); }

void VeskControlPanel::OnEnable() {
    zozev = Zozev::instance;
    // With a remembered code the page and the typed text stay as they were when the panel was last
    // open.
    if (IsCodeRemembered()) return;
    code->SetTextSilently("");
    ShowLogin(true);
}

void VeskControlPanel::ShowLogin(bool login) {
    panelLogin->SetActive(login);
    panelHome->SetActive(!login);
}

// The text is set first because the translator works on the component, not on the string. The flag
// chooses nothing but the colour.
void VeskControlPanel::ShowLine(std::string_view line, bool correct) {
    consoleText->SetText(line);
    translator->TranslateText(*consoleText);
    consoleText->SetColor(correct ? correctColor : failColor);
}

// The bell needs enough failures and more than kBellGap since it last rang; lastTimeFailCode is
// the time of that ring, not of the last wrong code. The count is not cleared by a ring or by a
// correct code, so past the threshold each wrong code rings again once the gap is over.
void VeskControlPanel::EnterFailCode() {
    ++countFailAmpties;
    ShowLine("// Неверный код.", false);
    if (countFailAmpties < kFailsBeforeBell || Time::Now() <= lastTimeFailCode + kBellGap) return;
    lastTimeFailCode = Time::Now();
    bell->Interact();
}

void VeskControlPanel::EnterCorrentCode() {
    ShowLogin(false);
    ShowLine("// Добро пожаловать в панель управления.", true);
}

void VeskControlPanel::OpenDoor() {
    door->ForceOpen();
    ShowLine("// Дверь открыта.", true);
}

void VeskControlPanel::CloseDoor() {
    door->ForceClose();
    // false just picks failColor for a closed door; it reports no failure.
    ShowLine("// Дверь закрыта.", false);
}

void VeskControlPanel::LiftUp() {
    if (!power->IsOpened()) return ShowLine("// Нет питания.", false);
    // Must be read before the call below, which sets isUp and would make every rise look like
    // none.
    const bool rises = !elevator->IsUp();
    elevator->LiftUp();
    // Pressing again while the lift is up or rising makes no noise. Within kNoiseGap of the last
    // noise the lift still rises, but Zozev is not told and the gap is not renewed.
    if (rises && zozev && Time::Now() > lastTimeMadeBigNoise + kNoiseGap) {
        lastTimeMadeBigNoise = Time::Now();
        zozev->MadeBigNoise();
    }
    ShowLine("// Лифт поднимается..", true);
}

// Switching the toggle on makes OnEnable return early next time, so the login page and the empty
// code field have to be set up here. The panel then closes itself.
void VeskControlPanel::Reset() {
    ShowLogin(true);
    if (saveCodeToggle) saveCodeToggle->SetOnSilently(true);
    lastTimeMadeBigNoise = lastTimeFailCode = 0;
    countFailAmpties = 0;
    code->SetTextSilently("");
    ShowLine("// Введите код чтобы войти в панель управления.", true);
    Owner().SetActive(false);
}

void VeskFP_Mode::Describe(Type<VeskFP_Mode>& type) {
    using T = VeskFP_Mode;
    type.Base<FP_ModeBase>().Field("isUpdateEnabled", &T::isUpdateEnabled);
    type.Field("endGateComplite", &T::endGateComplite).Field("endRoofComplite", &T::endRoofComplite);
    type.Field("endDoorComplite", &T::endDoorComplite).Field("gameTimeScale", &T::gameTimeScale);
    type.Field("timeScaleSlider", &T::timeScaleSlider).Field("code", &T::code);
    type.Field("buttonFpMode", &T::buttonFpMode).Field("buttonFlyMode", &T::buttonFlyMode);
    type.Field("buttonNoclipMode", &T::buttonNoclipMode).Field("activatedColorFpMode", &T::activatedColorFpMode);
    type.Field("activatedColorFlyMode", &T::activatedColorFlyMode);
    type.Field("activatedColorNoclipMode", &T::activatedColorNoclipMode);
    type.Operation("EnterDigit", &T::EnterDigit).Operation("ResetAttempt", &T::ResetAttempt);
    type.Operation("EndComplite", &T::EndComplite);
    type.Operation("OnTimeScaleSliderValueChanged", &T::OnTimeScaleSliderValueChanged);
    type.BoundInContent({"EnterDigit"});
}

// Any stored value other than 1 counts as locked. The buttons' own colours are taken here, before
// they are first tinted, because OnModesChanged puts them back when a mode goes off.
void VeskFP_Mode::OnStart() {
    FP_ModeBase::OnStart();
    isUpdateEnabled = Prefs::GetInt(kUnlockedKey) == 1;
    LoadEndCompletion();
    if (isUpdateEnabled) ToggleActivateFPMode();
    if (buttonFpMode) defaultColorFpMode = buttonFpMode->color;
    if (buttonFlyMode) defaultColorFlyMode = buttonFlyMode->color;
    if (buttonNoclipMode) defaultColorNoclipMode = buttonNoclipMode->color;
}

void VeskFP_Mode::LoadEndCompletion() {
    endGateComplite = Prefs::GetInt("endGateComplite") == 1;
    endRoofComplite = Prefs::GetInt("endRoofComplite") == 1;
    endDoorComplite = Prefs::GetInt("endDoorComplite") == 1;
}

// These keys must match those in LoadEndCompletion, which takes exactly 1 as done. The flush
// writes them out without waiting for a later save.
void VeskFP_Mode::SaveEndCompletion() const {
    Prefs::SetInt("endGateComplite", endGateComplite);
    Prefs::SetInt("endRoofComplite", endRoofComplite);
    Prefs::SetInt("endDoorComplite", endDoorComplite);
    Prefs::Flush();
}

// Endings are only ever added here. An unknown name changes no flag, though the save still runs.
void VeskFP_Mode::EndComplite(std::string_view endName) {
    if (endName == "Gate") endGateComplite = true;
    if (endName == "Roof") endRoofComplite = true;
    if (endName == "Door") endDoorComplite = true;
    SaveEndCompletion();
}

// Keeps only the latest digits, as many as the code has. For a code of 1 2 3, typing 9 1 2 3 drops
// the 9 and unlocks on the last digit, so a mistake needs no reset.
void VeskFP_Mode::EnterDigit(int digit) {
    // Without a code set, no digits unlock the panel.
    if (code.empty()) return;
    input.push_back(digit);
    if (input.Count() > code.Count()) input.erase(input.begin());
    if (input == code) ToggleActivateFPMode();
}

// Despite its name it only switches on. The stored value makes OnStart unlock again on the next
// run.
void VeskFP_Mode::ToggleActivateFPMode() {
    isUpdateEnabled = true;
    if (FPModePanel) FPModePanel->SetActive(true);
    Prefs::SetInt(kUnlockedKey, 1);
    Prefs::Flush();
}

// Without a game controller this is false, so the modes take no input.
bool VeskFP_Mode::IsInPlay() const {
    const VeskGameController* flow = VeskGameController::instance.Get();
    return flow && flow->IsInPlay();
}

void VeskFP_Mode::OnUpdate() {
    if (!isUpdateEnabled) return;
    if (IsInPlay()) {
        // Comes before the flags are tested, so a mode changed by a key counts in this same frame.
        ReadModeKeys();
        if (fP_Mode || fly_Mode) {
            const Inputs& widgets = _scriptFP_Control->_scriptFP_Body->mobileInputs;
            // Touch needs both the setting and a joystick widget; if either is missing, the axes
            // and the Run button are read instead.
            const bool byTouch = _scriptFP_Control->enableMobileInput && widgets.moveJoystick;
            // On a phone the crouch button makes the free modes fast.
            if (byTouch) {
                Move(widgets.moveJoystick->Coordinates(), widgets.crouchButton && widgets.crouchButton->Toggle());
            } else {
                Move({Input::Axis("Horizontal"), Input::Axis("Vertical")}, Input::ButtonHeld("Run"));
            }
        }
    }
    // Stands outside the play check, so a notice is still handled while the game is not in play.
    if (noticeLeft > 0) ShowNotice();
}

// Each button follows its own flag, so several can be lit at once, and a button that is not bound
// is skipped.
void VeskFP_Mode::OnModesChanged() {
    if (buttonFpMode) buttonFpMode->color = fP_Mode ? activatedColorFpMode : defaultColorFpMode;
    if (buttonFlyMode) buttonFlyMode->color = fly_Mode ? activatedColorFlyMode : defaultColorFlyMode;
    if (buttonNoclipMode) buttonNoclipMode->color = noClip_Mode ? activatedColorNoclipMode : defaultColorNoclipMode;
}

// Only stores the value in gameTimeScale; without a slider the old one stays.
void VeskFP_Mode::OnTimeScaleSliderValueChanged() {
    if (timeScaleSlider) gameTimeScale = timeScaleSlider->Value();
}

}  // namespace tiptoe
