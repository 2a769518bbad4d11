// The game manager's side of the stored settings: touch controls, volumes and sensitivity.

#include "flow/GameManager.h"

#include <algorithm>

#include "core/player/FP_Control.h"
#include "core/player/FP_Head.h"
#include "engine/audio/AudioMixer.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Find.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"

namespace tiptoe {
namespace {

// The first two also name the mixer's parameters.
constexpr std::string_view kMusic = "Music", kEffects = "Effects", kSensitivity = "Sensitivity";
// Keys under which the settings are stored. Renaming one loses the players' saved value, and a new
// kFirstStart would make the next launch count as the first.
constexpr std::string_view kTouch = "ToggleTouch", kFirstStart = "IsFirstStartGame";
// In decibels, added after the conversion: a slider at 1 gives -5 instead of 0.
constexpr float kMusicSliderTrim = -5;

// Turns a linear volume into decibels: 1 gives 0, 0.5 about -6 and 0.1 gives -20. Zero has no
// finite logarithm, so anything not above 0 takes the mixer's silent level, without the trim.
void SetVolume(std::string_view parameter, float volume, float trim = 0) {
    const float decibels = volume > 0 ? 20 * std::log10(volume) + trim : AudioMixer::kSilentDecibels;
    AudioMixer::SetDecibels(parameter, decibels);
}

}  // namespace

void GameManager::DescribeSettings(Type<GameManager>& type) {
    using T = GameManager;
    type.Field("MusicSlider", &T::MusicSlider).Field("EffectsSlider", &T::EffectsSlider);
    type.Field("SensitivitySlider", &T::SensitivitySlider).Field("Sensitivity", &T::Sensitivity);
    type.Field("toggleTouch", &T::toggleTouch).Field("isMobileIput", &T::isMobileIput);
    type.Field("button_Exit", &T::button_Exit).Field("button_Privacy", &T::button_Privacy);
    type.Field("currentPlatform", &T::currentPlatform).Field("isFirstStartGame", &T::isFirstStartGame);
    type.Operation("SettingsGame", &T::SettingsGame).Operation("SettingsBack", &T::SettingsBack);
    type.Operation("ChangeMusicVolume", &T::ChangeMusicVolume);
    type.Operation("ChangeEffectsVolume", &T::ChangeEffectsVolume);
    type.Operation("ChangeSensitivity", &T::ChangeSensitivity);
}

void GameManager::DefinePlatform() {
    // Written only on a mobile device; elsewhere the field keeps the value it already had.
    // IsMobile reads this field, so the line has to come before the checks below.
    if (Device::Current().IsMobile()) currentPlatform = "Mobile";
    button_Exit->SetActive(!IsMobile());
    if (button_Privacy) button_Privacy->SetActive(false);

    // A missing key reads as 1, so a fresh install passes and every launch after the 0 is stored
    // returns here. A player's later choice of controls is therefore not overwritten.
    if (Prefs::GetInt(kFirstStart, 1) != 1) return;
    if (IsMobile()) toggleTouch->SetOn(true);
    // Called directly, so the first choice is stored even if nothing is listening to the toggle
    // yet.
    SaveToggle();
    isFirstStartGame = false;
    Prefs::SetInt(kFirstStart, 0);
}

void GameManager::SaveToggle() {
    Prefs::SetInt(kTouch, toggleTouch->IsOn());
    Prefs::Flush();
}

void GameManager::LoadSettings() {
    // Set before SaveToggle is attached, so that loading does not write the value straight back.
    toggleTouch->SetOn(Prefs::GetInt(kTouch) == 1);
    toggleTouch->onValueChanged.Add(this, &GameManager::SaveToggle);

    // Volumes that were never stored start at 1, which is full.
    const float music = Prefs::GetFloat(kMusic, 1), effects = Prefs::GetFloat(kEffects, 1);
    SetVolume(kMusic, music);
    MusicSlider->SetValue(music);
    EffectsSlider->SetValue(effects);
    SetVolume(kEffects, effects);

    // Falls back on the field's present value, so a player who never moved the slider keeps the
    // default. With slider ends of 1 and 10, a stored 12 would become 10 below.
    Sensitivity = Prefs::GetFloat(kSensitivity, Sensitivity);
    // Only the slider sets it, so a stored value beyond its ends reads as the nearer end.
    if (SensitivitySlider) Sensitivity = std::clamp(Sensitivity, SensitivitySlider->min, SensitivitySlider->max);
    ApplySensitivity();
}

void GameManager::SettingsGame() {
    ShowOnlyMenu(menu_Settings);
    // Brought up to date at each opening, so the slider shows the value in force.
    SensitivitySlider->SetValue(Sensitivity);
}

void GameManager::ChangeMusicVolume(float volume) {
    // Stores the slider's own 0 to 1 value, not the trimmed decibels, so it can be put back on the
    // slider as it is.
    Prefs::SetFloat(kMusic, volume);
    SetVolume(kMusic, volume, kMusicSliderTrim);
}

void GameManager::ChangeEffectsVolume(float volume) {
    Prefs::SetFloat(kEffects, volume);
    SetVolume(kEffects, volume);
}

// Updates the field, the stored value and the heads together; leaving one out would make the
// slider, the next launch or the present view disagree.
void GameManager::ChangeSensitivity(float sensitivity) {
    Sensitivity = sensitivity;
    Prefs::SetFloat(kSensitivity, sensitivity);
    ApplySensitivity();
}

// Copies the value into the heads that exist at the time of the call. One created later has to
// wait for the next call.
void GameManager::ApplySensitivity() {
    // The child's head, and that of whoever he plays on the computer.
    for (FP_HeadBase* head : FindAll<FP_HeadBase>(true)) head->LookSensitivity = Sensitivity;
}

}  // namespace tiptoe
