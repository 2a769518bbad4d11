/*
 * Parses the phrase table, looks phrases up in it and checks it for mistakes. Each line is a row
 * of cells parted by `|`: the key, then one cell for each language in the order of `LanguageType`.
 * The constructor indexes every cell under its `SearchKey`, so a key or any translation leads to
 * its row, and the first row to hold a text keeps it. `Mistakes` uses the same index to find the
 * texts that lead to another row.
 */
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
    // Built once and kept, because the facet belongs to the locale. The constructor throws if the
    // system has no locale of this name.
    static const std::locale unicode("C.UTF-8");
    return std::use_facet<std::ctype<wchar_t>>(unicode);
}

// The search goes on behind the inserted text, so a replacement is never replaced again. `from`
// must not be empty, or the loop would not end.
std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result(text);
    for (auto at = result.find(from); at != result.npos; at = result.find(from, at + to.size())) {
        result.replace(at, from.size(), to);
    }
    return result;
}

// A real line break is first turned into the escaped form that cells use, so both forms give one
// key. Lowering the letters then makes "Open" and "OPEN" the same.
std::u32string SearchKey(std::string_view phrase) {
    std::u32string key = ToCharacters(Replace(phrase, "\n", kEscapedBreak));
    const auto& letters = Letters();
    for (char32_t& letter : key) letter = letters.tolower(static_cast<wchar_t>(letter));
    return key;
}

// Prints the number back and compares: "12" matches, but "007" comes back as "7". A number too big
// for 32 bits leaves 0 and does not match either.
bool IsPlainInteger(std::string_view phrase) {
    std::int32_t number = 0;
    std::from_chars(phrase.data(), phrase.data() + phrase.size(), number);
    return std::to_string(number) == phrase;
}

// Leaves out the key and compares exactly, so a difference in case counts. Neither row may be
// empty.
bool HaveSameTranslations(const PhraseTable::Row& a, const PhraseTable::Row& b) {
    return std::ranges::equal(std::span(a).subspan(1), std::span(b).subspan(1));
}

/// A name or a key's label reads the same in every language.
bool IsTheSameEverywhere(const PhraseTable::Row& row) {
    // The size is tested first because `subspan(2)` would reach past the end of a row with one
    // cell.
    return row.size() < 2 ||
           std::ranges::all_of(std::span(row).subspan(2), [&](const std::string& cell) { return cell == row[1]; });
}

bool IsHan(char32_t letter) {
    return (letter >= 0x4E00 && letter <= 0x9FFF) || (letter >= 0x3400 && letter <= 0x4DBF) ||
           (letter >= 0xF900 && letter <= 0xFAFF);
}

/// Whether the letter belongs to the script of a language that writes in no Latin letters; true for the others.
bool IsOwnLetter(LanguageType language, char32_t letter) {
    switch (language) {
        case LanguageType::ru: return letter >= 0x400 && letter <= 0x52F;
        case LanguageType::hi: return letter >= 0x900 && letter <= 0x97F;
        case LanguageType::zh: return IsHan(letter);
        case LanguageType::ja: return IsHan(letter) || (letter >= 0x3040 && letter <= 0x30FF);
        case LanguageType::ko:
            return (letter >= 0xAC00 && letter <= 0xD7A3) || (letter >= 0x1100 && letter <= 0x11FF) ||
                   (letter >= 0x3130 && letter <= 0x318F);
        default: return true;
    }
}

/// A text pasted from another language: words, but not one letter of its own script.
bool IsInAnotherScript(std::string_view cell, LanguageType language) {
    const std::u32string letters = ToCharacters(cell);
    // One letter of the script is enough to pass. `HasWords` leaves out cells such as "10 %",
    // which need none.
    return HasWords(cell) && std::ranges::none_of(letters, [&](char32_t each) { return IsOwnLetter(language, each); });
}

/// A word or two may well read the same, as "Normal" does; a sentence that does was not translated.
bool IsEnglishLeftIn(const PhraseTable::Row& row, std::size_t column) {
    constexpr auto kEnglish = static_cast<std::size_t>(LanguageType::eng) + 1;
    return column > 0 && column != kEnglish && row[column] == row[kEnglish] &&
           std::ranges::count(row[column], ' ') >= 2;
}

bool HasBlankEdge(std::string_view cell) {
    constexpr std::string_view kBlanks = " \t\r";
    return !cell.empty() && (kBlanks.find(cell.front()) != kBlanks.npos || kBlanks.find(cell.back()) != kBlanks.npos);
}

}  // namespace

PhraseTable::PhraseTable(std::string_view text) {
    for (const auto line : std::views::split(text, '\n')) {
        // An empty line adds an empty row too, so a row's index plus one stays its line number in
        // the file.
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

bool PhraseTable::IsKey(std::string_view phrase) const {
    const std::optional<std::size_t> found = RowOf(phrase);
    // The phrase may have led here through a translation, so it is compared with the key cell as
    // well. A row that reads the same everywhere does not count, since showing its key shows the
    // right text.
    return found && !IsTheSameEverywhere(rows[*found]) && SearchKey(rows[*found][0]) == SearchKey(phrase);
}

std::string PhraseTable::Translate(std::string_view phrase, LanguageType language) const {
    // Whole numbers are not looked up; like unknown phrases, they come back unchanged.
    if (phrase.empty() || IsPlainInteger(phrase)) return std::string(phrase);
    const std::optional<std::size_t> found = RowOf(phrase);
    if (!found) return std::string(phrase);

    const Row& row = rows[*found];
    const auto value = static_cast<int>(language);
    // German is number 2, so its text is in `row[3]`. A number that is no language, or a row too
    // short for it, gives empty text.
    if (!IsLanguage(value) || value + 1 >= std::ssize(row)) return {};
    return Replace(row[value + 1], kEscapedBreak, "\n");
}

std::vector<PhraseTable::Mistake> PhraseTable::Mistakes() const {
    std::vector<Mistake> mistakes;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const Row& row = rows[index];
        const int line = static_cast<int>(index) + 1;
        if (row.empty()) continue;
        // A row of the wrong length gets only this message, since the checks below index all 12
        // cells.
        if (row.size() != kCellsPerRow) {
            mistakes.push_back({line, fmt::format("'{}' has {} cells, not {}", row[0], row.size(), kCellsPerRow)});
            continue;
        }
        const bool sameEverywhere = IsTheSameEverywhere(row);
        for (std::size_t column = 0; column < kCellsPerRow; ++column) {
            const std::string& cell = row[column];
            // For the key column this is no language, so `column` is tested before it is used.
            const auto language = static_cast<LanguageType>(column - 1);
            const std::string_view heading = column == 0 ? "key" : EnumName(language);
            // The constructor indexed every cell, so there is always a row to find: this one or an
            // earlier one.
            const std::size_t first = *RowOf(cell);
            if (cell.empty()) {
                mistakes.push_back({line, fmt::format("'{}' has no {} cell", row[0], heading)});
            } else if (!HaveSameTranslations(rows[first], row)) {
                mistakes.push_back({line, fmt::format("the {} cell '{}' would select line {} ('{}')", heading, cell,
                                                      first + 1, rows[first][0])});
            } else if (HasBlankEdge(cell)) {
                // A text in the content never matches it, and a line break of another system shows up as a box.
                mistakes.push_back(
                    {line, fmt::format("the {} cell of '{}' begins or ends with a blank", heading, row[0])});
            } else if (column > 0 && !sameEverywhere && IsInAnotherScript(cell, language)) {
                mistakes.push_back({line, fmt::format("the {} cell '{}' has no letter of its script", heading, cell)});
            } else if (IsEnglishLeftIn(row, column)) {
                mistakes.push_back({line, fmt::format("the {} cell of '{}' is still the English", heading, row[0])});
            }
        }
    }
    return mistakes;
}

bool HasWords(std::string_view text) {
    const auto isLetter = [](char32_t letter) {
        return Letters().is(std::ctype_base::alpha, static_cast<wchar_t>(letter));
    };
    // "OK" has words, while "A" and "10 %" have none, so the checks pass over single letters and
    // figures.
    return std::ranges::count_if(ToCharacters(text), isLetter) > 1;
}

}  // namespace tiptoe
