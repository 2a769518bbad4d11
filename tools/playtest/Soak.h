#pragma once

#include "Game.h"

namespace tiptoe::playtest {

/// Plays every mode as a player with no plan would, the house on a difficulty drawn from the seed. Throws at the first
/// fault, when a position is no number, a parent is stuck on the way somewhere, or the player is frozen or out of the
/// world, and at the end of a soak of eight minutes or more that left a mode unplayed.
void Soak(Game& game, float minutes, uint64_t seed);

}  // namespace tiptoe::playtest
