#pragma once

#include <istream>
#include <map>
#include <optional>
#include <string>

#include "engine/platform/Prefs.h"

namespace tiptoe {

using PrefsTable = std::map<std::string, Prefs::Value, std::less<>>;

/// The text of the preferences file: a heading, a line such as `int "Coins" 500` for each value, and "end".
std::string FormatPrefs(const PrefsTable& table);
/// Empty when the text is damaged or cut short.
std::optional<PrefsTable> ParsePrefs(std::istream& text);

}  // namespace tiptoe
