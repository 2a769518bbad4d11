#pragma once

#include <functional>

#include "Game.h"
#include "Words.h"

namespace tiptoe::playtest {

struct Verdict {
    bool holds = false;
    /// What was found, whether it holds or not.
    std::string finding;
};

/// Throws `Missing` when it names something that is not in the game, so that a misspelling never passes for a "no".
using Condition = std::function<Verdict()>;

/// Tests joined by `and` and `or`, each perhaps after `no` or `not`.
Condition ParseCondition(const Game& game, Words& words);

}  // namespace tiptoe::playtest
