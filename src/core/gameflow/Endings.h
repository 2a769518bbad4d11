#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace tiptoe {

/// One way for a game to end. Its title and description are keys of the phrase table.
struct Ending {
    std::string_view name, title, description;
    /// The preference that says it has been reached.
    std::string_view completionKey;

    constexpr bool IsRecorded() const { return !completionKey.empty(); }
};

inline constexpr std::string_view kCheatEnding = "Cheat";

inline constexpr std::array<Ending, 8> kEndings{{
    {"Belt", "end1", "beltEnd", "ending1Complete"},
    {"GateA", "end2", "gateAEnd", "ending2Complete"},
    {"GateB", "end3", "gateBEnd", "ending3Complete"},
    {"Roof", "end4", "roofEnd", "ending4Complete"},
    {"Door", "end5", "doorEnd", "ending5Complete"},
    {"Drowned", "end6", "drownedEnd", "ending6Complete"},
    {kCheatEnding, "end7", "cheatEnd", ""},
    {"", "end8", "bugEnd", "ending8Complete"},
}};

/// The last one serves for every name that is not in the table.
constexpr const Ending& EndingNamed(std::string_view name) {
    return *std::ranges::find(kEndings.begin(), kEndings.end() - 1, name, &Ending::name);
}

}  // namespace tiptoe
