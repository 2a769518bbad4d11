/*
 * Turns a table of preferences into text and back. FormatPrefs writes an entry for each value
 * between a heading and an end mark; ParsePrefs reads the same form, keeps each value that
 * converts and flags anything else as damage.
 */
#include "engine/platform/PrefsFile.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <iomanip>
#include <limits>
#include <sstream>

namespace tiptoe {
namespace {

constexpr std::string_view kHeading = "tiptoe preferences 1";

template <class Number>
std::optional<Prefs::Value> ParseNumber(const std::string& text) {
    Number number{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    // The whole text must be the number: "12" gives 12, while "12x" stops early and an empty or
    // out-of-range text is an error.
    if (error != std::errc() || end != last) return std::nullopt;
    if constexpr (std::is_floating_point_v<Number>) {
        // from_chars accepts "inf" and "nan" as floats.
        if (!std::isfinite(number)) return std::nullopt;
    }
    return number;
}

std::optional<Prefs::Value> ParseValue(const std::string& kind, const std::string& text) {
    if (kind == "int") return ParseNumber<int>(text);
    if (kind == "float") return ParseNumber<float>(text);
    if (kind == "text") return text;
    return std::nullopt;
}

}  // namespace

std::string FormatPrefs(const PrefsTable& table) {
    std::ostringstream text;
    text << kHeading << '\n';
    for (const auto& [key, value] : table) {
        if (const int* whole = std::get_if<int>(&value)) {
            text << "int " << std::quoted(key) << ' ' << fmt::to_string(*whole);
        } else if (const float* fraction = std::get_if<float>(&value)) {
            // Gives the shortest digits that read back as the same float; the stream's default of
            // six would turn 16777216 into 1.67772e+07.
            text << "float " << std::quoted(key) << ' ' << fmt::to_string(*fraction);
        } else {
            text << "text " << std::quoted(key) << ' ' << std::quoted(std::get<std::string>(value));
        }
        text << '\n';
    }
    text << "end\n";
    return text.str();
}

ParsedPrefs ParsePrefs(std::istream& text) {
    ParsedPrefs parsed;
    std::string heading;
    if (!std::getline(text, heading) || heading != kHeading) {
        parsed.damaged = true;
        return parsed;
    }
    for (std::string kind, key, written; text >> kind;) {
        // Only this mark proves the text complete; every other way out of the loop counts as
        // damage.
        if (kind == "end") return parsed;
        // std::quoted also reads a bare word, so 500 and "some text" both arrive in `written`.
        const bool read = static_cast<bool>(text >> std::quoted(key) >> std::quoted(written));
        const std::optional<Prefs::Value> value = read ? ParseValue(kind, written) : std::nullopt;
        if (value) {
            // A key that comes twice keeps its later value.
            parsed.table[key] = *value;
            continue;
        }
        // Values are written a line each, so the next line may well read.
        parsed.damaged = true;
        if (!read && text.eof()) break;
        // A stream with an error or end flag set would refuse to skip.
        text.clear();
        text.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    parsed.damaged = true;
    return parsed;
}

}  // namespace tiptoe
