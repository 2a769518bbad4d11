#pragma once

#include "Game.h"

namespace tiptoe::playtest {

/// Plays the house as a player with no plan would, on a difficulty drawn from the seed. Throws at the first fault, and
/// when a position is no number, a parent is stuck on the way somewhere, or the player is frozen or out of the world.
void Soak(Game& game, float minutes, uint64_t seed);

}  // namespace tiptoe::playtest
