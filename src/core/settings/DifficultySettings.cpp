/*
 * Registers the members of one difficulty level's parameter set under their own names, which is
 * all the behaviour the struct has.
 */
#include "core/settings/DifficultySettings.h"

namespace tiptoe {

void DifficultySettings::Describe(Type<DifficultySettings>& type) {
    using T = DifficultySettings;
    // Each string matches its member's name. A parameter added to the struct needs its own line
    // here to be described with the rest.
    type.Field("npcMaxSpeed", &T::npcMaxSpeed);
    type.Field("speedToNoise", &T::speedToNoise);
    type.Field("speedMultiplierBellNoise", &T::speedMultiplierBellNoise);
    type.Field("npcAcceleration", &T::npcAcceleration);
    type.Field("probabilityCheckPlayer", &T::probabilityCheckPlayer);
    type.Field("timerCheckPlayer", &T::timerCheckPlayer);
    type.Field("attempts", &T::attempts);
    type.Field("gameOverIfCatch", &T::gameOverIfCatch);
    type.Field("npcDetectPlayer", &T::npcDetectPlayer);
    type.Field("showAd", &T::showAd);
    // DifficultyLevel acts on this one itself: true forces night and disables the day and night
    // button.
    type.Field("onlyNight", &T::onlyNight);
    type.Field("movesOnFirstNoise", &T::movesOnFirstNoise);
    type.Field("probabilityCheckOtherRooms", &T::probabilityCheckOtherRooms);
    type.Field("delayBeforeMoveToBigNoise", &T::delayBeforeMoveToBigNoise);
    type.Field("playerDetectionSpeed", &T::playerDetectionSpeed);
}

}  // namespace tiptoe
