#pragma once

#include "core/settings/DifficultySettings.h"
#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace tiptoe {

class Button;
class Dropdown;
class Text;
class Translator;
struct Sky;

/// Holds the six parameter sets and the chosen one, and switches the house between day and night.
/// The dropdown, the two texts and the button are each optional.
class DifficultyLevel : public Component {
public:
    static void Describe(Type<DifficultyLevel>& type);
    /// The first created.
    static inline Ref<DifficultyLevel> Instance;

    void OnCreate() override;
    void OnStart() override;
    void OnCheckContent() override;

    /// The player's choice, which is stored at once.
    void OnDifficultyChanged(int newDifficulty);
    void ApplySettings();
    /// Normal's for a value that is no level.
    const DifficultySettings& GetSettingsForDifficulty(Difficulty level) const;
    void UpdateDescription(int index);
    // Neither does anything on a level that is played only at night. The second stores nothing.
    void ToggleDayNight();
    void ToggleIsNight(bool isNight);

    // Valid from its first frame.
    float CurrentNpcMaxSpeed() const { return current.npcMaxSpeed; }
    float CurrentSpeedToNoise() const { return current.speedToNoise; }
    float CurrentSpeedMultiplierBellNoise() const { return current.speedMultiplierBellNoise; }
    float CurrentNpcAcceleration() const { return current.npcAcceleration; }
    float CurrentProbabilityCheckPlayer() const { return current.probabilityCheckPlayer; }
    float CurrentTimerCheckPlayer() const { return current.timerCheckPlayer; }
    int CurrentAttempts() const { return current.attempts; }
    bool CurrentGameOverIfCatch() const { return current.gameOverIfCatch; }
    bool CurrentNpcDetectPlayer() const { return current.npcDetectPlayer; }
    bool CurrentShowAd() const { return current.showAd; }
    bool CurrentMovesOnFirstNoise() const { return current.movesOnFirstNoise; }
    float CurrentProbabilityCheckOtherRooms() const { return current.probabilityCheckOtherRooms; }
    float CurrentDelayBeforeMoveToBigNoise() const { return current.delayBeforeMoveToBigNoise; }
    float CurrentPlayerDetectionSpeed() const { return current.playerDetectionSpeed; }
    bool CurrentIsNight() const { return currentIsNight; }

    /// Content's value applies while none is stored.
    Difficulty difficulty = Difficulty::Practice;
    DifficultySettings practiceSettings, easySettings, normalSettings, hardSettings, extremeSettings, challengeSettings;
    /// Day sets no look of its own: `onDayEvent` has to undo the night's.
    EventList onDayEvent, onNightEvent;

private:
    void LoadChoice();
    void FillDropdown();
    bool CanToggleNight() const;
    void ApplyLightmapAmbientLightSkyboxAndFog(bool isNight);

    Ref<Translator> translator;
    Ref<Dropdown> difficultyDropdown;
    Ref<Text> description, difficultInfo;
    /// Shows the level's name where no dropdown offers it.
    Ref<Text> difficultyName;
    Ref<Button> dayNightButton;
    Asset<Sky> nightSkybox;
    Color nightFogColor;
    float nightFogStartDistance = 0, nightFogEndDistance = 0;

    DifficultySettings current;
    bool currentIsNight = false;
    /// The player's own day or night, which a level played only at night covers but does not change.
    bool nightChosen = false;
};

}  // namespace tiptoe
