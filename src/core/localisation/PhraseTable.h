#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/localisation/LanguageType.h"

namespace tiptoe {

/// Rows of a key and its translations. Any cell finds its row, so a translated text can be translated again.
class PhraseTable {
public:
    using Row = std::vector<std::string>;

    struct Mistake {
        int line;
        std::string message;
    };

    PhraseTable() = default;
    explicit PhraseTable(std::string_view text);

    const std::vector<Row>& Rows() const { return rows; }
    bool Contains(std::string_view phrase) const { return RowOf(phrase).has_value(); }
    /// Whether it is the key of a row that reads otherwise in some language, as a name or a key's label does not.
    bool IsKey(std::string_view phrase) const;
    /// Numbers and unknown phrases come back as they are; a row without that language gives the empty text.
    std::string Translate(std::string_view phrase, LanguageType language) const;
    /// Rows that lack a translation, cells that an earlier row with other translations would answer for, cells
    /// with a blank at an edge, cells of Russian, Hindi, Chinese, Japanese or Korean without a letter of it, and
    /// sentences left in English.
    std::vector<Mistake> Mistakes() const;

private:
    std::optional<std::size_t> RowOf(std::string_view phrase) const;

    std::vector<Row> rows;
    /// From each cell in lower case to the first row that has it.
    std::unordered_map<std::u32string, std::size_t> firstRows;
};

/// Whether a text has anything to translate: a number, a time or a key's letter has not.
bool HasWords(std::string_view text);

}  // namespace tiptoe
