#include "engine/platform/PrefsFile.h"

#include <fmt/format.h>

#include <charconv>
#include <iomanip>
#include <sstream>

namespace tiptoe {
namespace {

constexpr std::string_view kHeading = "tiptoe preferences 1";

template <class Number>
std::optional<Prefs::Value> ParseNumber(const std::string& text) {
    Number number{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    if (error != std::errc() || end != last) return std::nullopt;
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
            text << "float " << std::quoted(key) << ' ' << fmt::to_string(*fraction);
        } else {
            text << "text " << std::quoted(key) << ' ' << std::quoted(std::get<std::string>(value));
        }
        text << '\n';
    }
    text << "end\n";
    return text.str();
}

std::optional<PrefsTable> ParsePrefs(std::istream& text) {
    std::string heading;
    if (!std::getline(text, heading) || heading != kHeading) return std::nullopt;

    PrefsTable table;
    for (std::string kind, key, written; text >> kind;) {
        if (kind == "end") return table;
        if (!(text >> std::quoted(key) >> std::quoted(written))) break;
        const std::optional<Prefs::Value> value = ParseValue(kind, written);
        if (!value) break;
        table[key] = *value;
    }
    return std::nullopt;
}

}  // namespace tiptoe
