/*
 * Runs a colour combination lock and the object that gives its colours away, both built on a base
 * that keeps one preference: whether colours are also written as words. At start the lock draws
 * one of its answers and presets one slot to it. Each button press then steps a slot, redraws the
 * slots and compares them with the answer; a match disables the buttons and fires the unlock event
 * after a delay. The toggle's value reaches either component through the virtual `ShowNames`, and
 * `Apply` stores it on the way.
 */
#include "world/props/SafeColorLock.h"

#include "core/localisation/Localization.h"
#include "core/localisation/LocalizationUtils.h"
#include "core/localisation/Translator.h"
#include "core/player/Hud.h"
#include "engine/math/Random.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "world/audio/Audio_List.h"

namespace tiptoe {
namespace {

// The lock and the cube read and write this same key, so a choice made at one holds at the other
// when it is next enabled.
constexpr std::string_view kNamesKey = "ToggleTextState";
constexpr int kColorCount = 6;
constexpr float kSlotAlpha = 0.75f, kUnlockDelay = 1;
const Vec3 availableColors[kColorCount] = {{0.6f, 0, 0},      {0.7f, 0.6f, 0},       {0.15f, 0.55f, 0},
                                           {0, 0.17f, 0.55f}, {0.67f, 0.67f, 0.67f}, {0.55f, 0.25f, 0}};
/// This slot starts solved, and so tells which clue is meant.
constexpr int kGivenSlot = 4;

}  // namespace

void ColorNames::Describe(Type<ColorNames>& type) { type.Field("_toggleText", &ColorNames::_toggleText); }

void ColorNames::OnEnable() {
    // With nothing stored yet, the toggle keeps the state it already has.
    if (!Prefs::Has(kNamesKey)) return;
    _toggleText->SetOn(Prefs::GetInt(kNamesKey) == 1);
    // Applied directly, because `Apply` listens to the toggle only from `OnStart` on.
    Apply(_toggleText->IsOn());
}

void ColorNames::OnStart() {
    _toggleText->onValueChanged.Add(this, &ColorNames::Apply);
    Apply(_toggleText->IsOn());
}

void ColorNames::Apply(bool shown) {
    ShowNames(shown);
    // Stored as 0 or 1, which is what `OnEnable` compares with.
    Prefs::SetInt(kNamesKey, shown);
    Prefs::Flush();
}

void SafeColorLock::Describe(Type<SafeColorLock>& type) {
    using T = SafeColorLock;
    type.Base<ColorNames>();
    type.Field("_buttonExit", &T::_buttonExit).Field("_buttons", &T::_buttons).Field("_images", &T::_images);
    type.Field("_Texts", &T::_Texts)
        .Field("_nameColors", &T::_nameColors)
        .Field("currentColorIndex", &T::currentColorIndex);
    type.Field("currentColorCode", &T::currentColorCode).Field("variationsColorCodes", &T::variationsColorCodes);
    type.Field("audio_List", &T::audio_List).Field("scriptTranslator", &T::scriptTranslator);
    type.Field("unlockSafe", &T::unlockSafe).Field("unlockSafeSkip", &T::unlockSafeSkip);
    type.Operation("SkipCode", &T::SkipCode).Operation("Unlock", &T::Unlock);
}

void SafeColorLock::OnEnable() {
    ColorNames::OnEnable();
    scriptTranslator->TranslateNameColorsText();
    Hud::Focus(true);
}

void SafeColorLock::OnCheckContent() {
    for (const std::string& name : _nameColors) Localization::CheckPhrase(*this, name);
}

void SafeColorLock::OnStart() {
    ColorNames::OnStart();
    // Must be drawn before `Answer` is called, which looks the colours up through it.
    currentColorCode = Random::Range(0, static_cast<int>(variationsColorCodes.size()));
    // Preset but not locked: a button for this slot steps it away from the answer like any other.
    currentColorIndex[kGivenSlot] = Answer(kGivenSlot);
    for (int slot = 0; slot < std::ssize(_buttons); ++slot)
        _buttons[slot]->onClick.Add(this, [this, slot] { ChangeImageColor(slot); });
    UpdateDisplay();
}

void SafeColorLock::ChangeImageColor(int slot) {
    // After the last colour comes the first again: (5 + 1) % 6 is 0.
    currentColorIndex[slot] = (currentColorIndex[slot] + 1) % kColorCount;
    UpdateDisplay();
    if (!IsSolved()) return;
    // Everything is disabled before the delay, so that no press can change the solved colours or
    // schedule a second unlock.
    for (const Ref<Button>& button : _buttons) button->SetInteractable(false);
    _buttonExit->SetInteractable(false);
    audio_List->PlayNameAudio("Unlock");
    // Here the word names the operation registered in `Describe`; in the line above it names a
    // sound.
    CallLater("Unlock", kUnlockDelay);
}

void SafeColorLock::SkipCode() {
    _buttonExit->SetInteractable(false);
    // Fires its own event at once, without looking at the colours.
    unlockSafeSkip.Invoke();
    audio_List->PlayNameAudio("Unlock");
}

bool SafeColorLock::IsSolved() const {
    for (int slot = 0; slot < std::ssize(currentColorIndex); ++slot) {
        // Compared by number alone: an answer of `Red` is 1 and matches index 1, whatever shade
        // the palette has there.
        if (currentColorIndex[slot] != Answer(slot)) return false;
    }
    return true;
}

void SafeColorLock::UpdateDisplay() {
    for (int slot = 0; slot < std::ssize(_images); ++slot) {
        _Texts[slot]->SetText(_nameColors[currentColorIndex[slot]]);
        const Vec3 shade = availableColors[currentColorIndex[slot] % kColorCount];
        _images[slot]->color = Color{shade.x, shade.y, shade.z, kSlotAlpha};
    }
    // The loop has just put the names from `_nameColors` into the texts, so the translation has to
    // come after it.
    scriptTranslator->TranslateNameColorsText();
}

void SafeColorLock::ShowNames(bool shown) {
    for (const Ref<Text>& name : _Texts) name->Owner().SetActive(shown);
}

void RubikCube::Describe(Type<RubikCube>& type) {
    using T = RubikCube;
    type.Base<ColorNames>();
    type.Field("_defaultMeterial", &T::_defaultMeterial).Field("_materials", &T::_materials);
    type.Field("_scriptLocalizationUtils", &T::_scriptLocalizationUtils);
}

void RubikCube::OnEnable() {
    ColorNames::OnEnable();
    _toggleText->Owner().SetActive(true);
    // The base applies nothing while no choice is stored, so the material is matched to the toggle
    // here in either case.
    Apply(_toggleText->IsOn());
}

void RubikCube::OnDisable() {
    if (_toggleText) _toggleText->Owner().SetActive(false);
}

void RubikCube::ShowNames(bool shown) {
    // The language is read at each call, so the labels follow a change of language at the next
    // `Apply`.
    Owner().Require<Renderer>().SetMaterial(shown ? _materials[_scriptLocalizationUtils->languageId]
                                                  : _defaultMeterial);
}

}  // namespace tiptoe
