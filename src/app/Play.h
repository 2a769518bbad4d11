#pragma once

#include "app/Options.h"

namespace tiptoe {

/// Opens the window and plays until the player quits. Throws `std::runtime_error` when the game cannot start.
void Play(Options options);

}  // namespace tiptoe
