#pragma once

#include "engine/describe/Type.h"

namespace tiptoe {

/// Stored as its number.
enum class Difficulty { Practice, Easy, Normal, Hard, Extreme, Challenge };

/// What one difficulty level asks of the player. Speeds are metres a second, chances are percentages.
struct DifficultySettings {
    static void Describe(Type<DifficultySettings>& type);

    float npcMaxSpeed = 0;
    /// On the way to a big noise.
    float speedToNoise = 0;
    /// The mother's speed to the door, which doubles and triples as the bell goes on ringing.
    float speedMultiplierBellNoise = 0;
    float npcAcceleration = 0;
    float probabilityCheckPlayer = 0;
    /// Seconds between two checks on the player.
    float timerCheckPlayer = 0;
    /// The catch that ends the game.
    int attempts = 0;
    /// Any catch that does not follow a scolding ends the game.
    bool gameOverIfCatch = false;
    bool npcDetectPlayer = false;
    bool showAd = false;
    bool onlyNight = false;
    /// True means that little noises get no reaction.
    bool movesOnFirstNoise = false;
    float probabilityCheckOtherRooms = 0;
    float delayBeforeMoveToBigNoise = 0;
    float playerDetectionSpeed = 0;
};

}  // namespace tiptoe
