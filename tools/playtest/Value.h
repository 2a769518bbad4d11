#pragma once

#include <functional>

#include "Words.h"

namespace tiptoe::playtest {

/// Something in the game that a script can read as text, again and again.
struct Value {
    /// A member's path, `pref.KEY`, `distance A B`, or one of the facts such as `scene`.
    static Value Parse(Words& words);

    std::string name;
    std::function<std::string()> read;
};

}  // namespace tiptoe::playtest
