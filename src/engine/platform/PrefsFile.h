#pragma once

#include <istream>
#include <map>
#include <string>

#include "engine/platform/Prefs.h"

namespace tiptoe {

using PrefsTable = std::map<std::string, Prefs::Value, std::less<>>;

/// The text of the preferences file: a heading, a line such as `int "Coins" 500` for each value, and "end".
std::string FormatPrefs(const PrefsTable& table);
struct ParsedPrefs {
    /// Every value that reads, even from a damaged text.
    PrefsTable table;
    /// Whether anything did not read: a wrong heading, a bad value, or a text cut short before "end".
    bool damaged = false;
};

/// A bad value is passed over to the next line. A fraction that is not finite is a bad value.
ParsedPrefs ParsePrefs(std::istream& text);

}  // namespace tiptoe
