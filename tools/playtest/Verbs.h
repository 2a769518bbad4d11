#pragma once

#include <string_view>
#include <vector>

#include "Failure.h"
#include "Game.h"
#include "Words.h"

namespace tiptoe::playtest {

/// What a line of a script can start with. To add one, write its function and list it in its family's file.
struct Verb {
    /// What it is to a playthrough, which does only what a player can.
    enum class Kind {
        /// Allowed anywhere.
        Play,
        /// Allowed until the game has started.
        SetUp,
        /// Refused.
        Shortcut
    };

    std::string_view name;
    std::string_view usage;
    /// Takes its words and plays; throws `Failure`. Words left over fail the line.
    void (*perform)(Game& game, Words& words);
    Kind kind = Kind::Play;
};

using VerbList = std::vector<Verb>;

VerbList SetUpVerbs();
VerbList KeyVerbs();
VerbList PointerVerbs();
VerbList WalkVerbs();
VerbList CheckVerbs();
VerbList ReadVerbs();
VerbList HandVerbs();
VerbList ShortcutVerbs();
VerbList ViewVerbs();
VerbList SweepVerbs();

const VerbList& AllVerbs();
const Verb& VerbNamed(std::string_view name);

}  // namespace tiptoe::playtest
