#include "core/localisation/PhraseTable.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <locale>
#include <ranges>
#include <span>

#include "engine/describe/Codec.h"
#include "engine/ui/text/Characters.h"

namespace tiptoe {
namespace {

/// How a cell writes a line break.
constexpr std::string_view kEscapedBreak = "\\n";
constexpr std::size_t kCellsPerRow = 1 + kLanguageCount;

/// Knows the letters of every script, whatever the user's locale.
const std::ctype<wchar_t>& Letters() {
    static const std::locale unicode("C.UTF-8");
    return std::use_facet<std::ctype<wchar_t>>(unicode);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result(text);
    for (auto at = result.find(from); at != result.npos; at = result.find(from, at + to.size())) {
        result.replace(at, from.size(), to);
    }
    return result;
}

std::u32string SearchKey(std::string_view phrase) {
    std::u32string key = ToCharacters(Replace(phrase, "\n", kEscapedBreak));
    const auto& letters = Letters();
    for (char32_t& letter : key) letter = letters.tolower(static_cast<wchar_t>(letter));
    return key;
}

bool IsPlainInteger(std::string_view phrase) {
    std::int32_t number = 0;
    std::from_chars(phrase.data(), phrase.data() + phrase.size(), number);
    return std::to_string(number) == phrase;
}

bool HaveSameTranslations(const PhraseTable::Row& a, const PhraseTable::Row& b) {
    return std::ranges::equal(std::span(a).subspan(1), std::span(b).subspan(1));
}

}  // namespace

PhraseTable::PhraseTable(std::string_view text) {
    for (const auto line : std::views::split(text, '\n')) {
        Row& row = rows.emplace_back();
        for (const auto cell : std::views::split(line, '|')) {
            row.emplace_back(cell.begin(), cell.end());
            firstRows.try_emplace(SearchKey(row.back()), rows.size() - 1);
        }
    }
}

std::optional<std::size_t> PhraseTable::RowOf(std::string_view phrase) const {
    const auto found = firstRows.find(SearchKey(phrase));
    return found == firstRows.end() ? std::nullopt : std::optional(found->second);
}

std::string PhraseTable::Translate(std::string_view phrase, LanguageType language) const {
    if (phrase.empty() || IsPlainInteger(phrase)) return std::string(phrase);
    const std::optional<std::size_t> found = RowOf(phrase);
    if (!found) return std::string(phrase);

    const Row& row = rows[*found];
    const auto value = static_cast<int>(language);
    if (!IsLanguage(value) || value + 1 >= std::ssize(row)) return {};
    return Replace(row[value + 1], kEscapedBreak, "\n");
}

std::vector<PhraseTable::Mistake> PhraseTable::Mistakes() const {
    std::vector<Mistake> mistakes;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const Row& row = rows[index];
        const int line = static_cast<int>(index) + 1;
        if (row.empty()) continue;
        if (row.size() != kCellsPerRow) {
            mistakes.push_back({line, fmt::format("'{}' has {} cells, not {}", row[0], row.size(), kCellsPerRow)});
            continue;
        }
        for (std::size_t column = 0; column < kCellsPerRow; ++column) {
            const std::string& cell = row[column];
            const std::string_view heading = column == 0 ? "key" : EnumName(static_cast<LanguageType>(column - 1));
            const std::size_t first = *RowOf(cell);
            if (cell.empty()) {
                mistakes.push_back({line, fmt::format("'{}' has no {} cell", row[0], heading)});
            } else if (!HaveSameTranslations(rows[first], row)) {
                mistakes.push_back({line, fmt::format("the {} cell '{}' would select line {} ('{}')", heading, cell,
                                                      first + 1, rows[first][0])});
            }
        }
    }
    return mistakes;
}

bool HasWords(std::string_view text) {
    const auto isLetter = [](char32_t letter) {
        return Letters().is(std::ctype_base::alpha, static_cast<wchar_t>(letter));
    };
    return std::ranges::count_if(ToCharacters(text), isLetter) > 1;
}

}  // namespace tiptoe
