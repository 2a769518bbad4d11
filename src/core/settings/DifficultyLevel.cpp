/*
 * Turns a chosen difficulty into the parameter set the game reads, and into the look of day or
 * night. At start the stored choice is loaded, the dropdown and texts are filled from it, and the
 * settings are applied; later choices from the dropdown go through the same apply step and are
 * then stored. The player's own day or night is kept apart from the one in force, because some
 * levels force night.
 */
#include "core/settings/DifficultyLevel.h"

#include "core/localisation/Localization.h"
#include "core/localisation/Translator.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Environment.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"

namespace tiptoe {
namespace {

constexpr std::string_view kDifficultyKey = "Difficulty";
constexpr std::string_view kNightKey = "IsNight";

/// Players on Windows and macOS are not offered Practice.
bool OffersPractice() {
#if defined(_WIN32) || defined(__APPLE__)
    return Device::Current().IsMobile();
#else
    return true;
#endif
}

// The name doubles as the phrase key for translation. A number that has no enumerator gives its
// digits, so 9 becomes "9".
std::string NameOf(int level) {
    const std::string_view name = EnumName(static_cast<Difficulty>(level));
    return name.empty() ? std::to_string(level) : std::string(name);
}

}  // namespace

void DifficultyLevel::Describe(Type<DifficultyLevel>& type) {
    using T = DifficultyLevel;
    type.Field("translator", &T::translator).Field("difficulty", &T::difficulty);
    type.Field("difficultyDropdown", &T::difficultyDropdown).Field("dayNightButton", &T::dayNightButton);
    type.Field("description", &T::description).Field("difficultInfo", &T::difficultInfo);
    type.Field("difficultyName", &T::difficultyName);
    type.Field("practiceSettings", &T::practiceSettings).Field("easySettings", &T::easySettings);
    type.Field("normalSettings", &T::normalSettings).Field("hardSettings", &T::hardSettings);
    type.Field("extremeSettings", &T::extremeSettings).Field("challengeSettings", &T::challengeSettings);
    type.Field("current", &T::current).Field("currentIsNight", &T::currentIsNight);
    type.Field("nightSkybox", &T::nightSkybox).Field("nightFogColor", &T::nightFogColor);
    type.Field("nightFogStartDistance", &T::nightFogStartDistance)
        .Field("nightFogEndDistance", &T::nightFogEndDistance);
    type.Field("onDayEvent", &T::onDayEvent).Field("onNightEvent", &T::onNightEvent);

    type.Operation("OnDifficultyChanged", &T::OnDifficultyChanged).Operation("ApplySettings", &T::ApplySettings);
    type.Operation("UpdateDescription", &T::UpdateDescription);
    type.Operation("ToggleDayNight", &T::ToggleDayNight).Operation("ToggleIsNight", &T::ToggleIsNight);
}

void DifficultyLevel::OnCreate() {
    if (!Instance) Instance = this;
}

void DifficultyLevel::OnStart() {
    // The choice has to be loaded first, as the dropdown's selection, the texts and the applied
    // set all derive from `difficulty`.
    LoadChoice();
    if (difficultyDropdown) FillDropdown();
    UpdateDescription(static_cast<int>(difficulty));
    ApplySettings();
    if (dayNightButton) dayNightButton->onClick.Add(this, &DifficultyLevel::ToggleDayNight);
}

// Checks the same keys that UpdateDescription builds, for each level and only for the texts in
// use. Easy gives "Easy", "EasyDescription" and "DifficultEasy"; a change to the key pattern must
// be made in both places.
void DifficultyLevel::OnCheckContent() {
    for (int level = 0; level <= static_cast<int>(Difficulty::Challenge); ++level) {
        if (difficultyDropdown || difficultyName) Localization::CheckPhrase(*this, NameOf(level));
        if (description) Localization::CheckPhrase(*this, NameOf(level) + "Description");
        if (difficultInfo) Localization::CheckPhrase(*this, "Difficult" + NameOf(level));
    }
}

void DifficultyLevel::LoadChoice() {
    if (Prefs::Has(kDifficultyKey)) {
        difficulty = static_cast<Difficulty>(Prefs::GetInt(kDifficultyKey));
        // Where Practice is not offered the dropdown begins at Easy, so a stored Practice would
        // select option 0 - 1 = -1.
        if (difficulty == Difficulty::Practice && !OffersPractice()) difficulty = Difficulty::Normal;
    }
    if (Prefs::Has(kNightKey)) nightChosen = currentIsNight = Prefs::GetInt(kNightKey) == 1;
}

void DifficultyLevel::FillDropdown() {
    // Option numbers are levels shifted by `first`. Without Practice `first` is 1, so Normal (2)
    // is option 1, and the handler adds the 1 back.
    const auto first = static_cast<int>(OffersPractice() ? Difficulty::Practice : Difficulty::Easy);
    difficultyDropdown->options.clear();
    for (int level = first; level <= static_cast<int>(Difficulty::Challenge); ++level) {
        difficultyDropdown->options.push_back(NameOf(level));
    }
    translator->TranslateDropDown(*difficultyDropdown);
    // The handler is added only after the selection is set, so filling the list cannot store a
    // choice the player did not make.
    difficultyDropdown->SetValueSilently(static_cast<int>(difficulty) - first);
    difficultyDropdown->onValueChanged.Add(this, [this, first](int option) { OnDifficultyChanged(first + option); });
}

void DifficultyLevel::OnDifficultyChanged(int newDifficulty) {
    difficulty = static_cast<Difficulty>(newDifficulty);
    Log::Info("Difficulty set to: {}", NameOf(newDifficulty));
    UpdateDescription(newDifficulty);
    ApplySettings();
    Prefs::SetInt(kDifficultyKey, newDifficulty);
    // Stores nightChosen and not currentIsNight; otherwise picking a level played only at night
    // would overwrite the player's preference for day.
    Prefs::SetInt(kNightKey, nightChosen);
    Prefs::Flush();
}

void DifficultyLevel::ApplySettings() {
    // This is a copy, so a later edit to one of the six sets takes effect only when this method
    // runs again.
    current = GetSettingsForDifficulty(difficulty);
    Log::Info("NPC Speed: {}, Attempts: {}, GameOverIfCatch: {}", current.npcMaxSpeed, current.attempts,
              current.gameOverIfCatch ? "True" : "False");
    // Worked out afresh from both flags: with day chosen, a night-only level shows night, and the
    // next ordinary level returns to day.
    currentIsNight = current.onlyNight || nightChosen;
    if (dayNightButton) dayNightButton->SetInteractable(!current.onlyNight);
    ApplyLightmapAmbientLightSkyboxAndFog(currentIsNight);
}

const DifficultySettings& DifficultyLevel::GetSettingsForDifficulty(Difficulty level) const {
    switch (level) {
        case Difficulty::Practice: return practiceSettings;
        case Difficulty::Easy: return easySettings;
        case Difficulty::Hard: return hardSettings;
        case Difficulty::Extreme: return extremeSettings;
        case Difficulty::Challenge: return challengeSettings;
        // Covers Normal itself as well as numbers cast from storage or a caller that match no
        // level.
        default: return normalSettings;
    }
}

void DifficultyLevel::UpdateDescription(int index) {
    if (difficultyName) translator->Show(*difficultyName, NameOf(index));
    if (description) translator->Show(*description, NameOf(index) + "Description");
    if (difficultInfo) translator->Show(*difficultInfo, "Difficult" + NameOf(index));
}

bool DifficultyLevel::CanToggleNight() const {
    // With a button, its state decides, which ApplySettings derives from onlyNight; disabling the
    // button by other means therefore blocks the switch too. Without one, the level's flag is read
    // directly.
    return dayNightButton ? dayNightButton->IsInteractable() : !current.onlyNight;
}

void DifficultyLevel::ToggleDayNight() {
    // Tested here as well as in ToggleIsNight, so that a refused switch writes nothing to the
    // preferences.
    if (!CanToggleNight()) return;
    ToggleIsNight(!currentIsNight);
    Prefs::SetInt(kNightKey, nightChosen);
}

void DifficultyLevel::ToggleIsNight(bool isNight) {
    if (!CanToggleNight()) return;
    // Both flags change together, so the next ApplySettings comes to the same result and does not
    // undo the switch.
    nightChosen = currentIsNight = isNight;
    ApplyLightmapAmbientLightSkyboxAndFog(isNight);
}

void DifficultyLevel::ApplyLightmapAmbientLightSkyboxAndFog(bool isNight) {
    if (!isNight) return onDayEvent.Invoke();
    Atmosphere& atmosphere = Environment::Current();
    atmosphere.sky = nightSkybox;
    atmosphere.fogColor = nightFogColor;
    atmosphere.fogStart = nightFogStartDistance;
    atmosphere.fogEnd = nightFogEndDistance;
    // Raised after the atmosphere is written, so listeners find the night's values in place and
    // may adjust them.
    onNightEvent.Invoke();
}

}  // namespace tiptoe
