#pragma once

#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace tiptoe::playtest {

/// The words of a line, taken from left to right. Asking for what is not there fails the line.
class Words {
public:
    /// Splits at blanks. Double quotes keep blanks in a word, and a word that starts with # starts a comment.
    explicit Words(std::string_view line);

    bool AtEnd() const { return next == words.size(); }
    bool AtNumber() const;
    /// Takes the next word if it is this one, written without quotes.
    bool Accept(std::string_view keyword);
    void Expect(std::string_view keyword);
    void ExpectEnd() const;
    bool AtQuoted() const { return !AtEnd() && words[next].quoted; }
    /// Whether this word comes anywhere in the line, written without quotes.
    bool Has(std::string_view keyword) const;

    /// `what` names the word for the message when it is missing or wrong.
    std::string Text(std::string_view what);
    float Number(std::string_view what);
    int Whole(std::string_view what);
    float Seconds();
    Vec2 Pair(std::string_view what);
    Vec3 Triple(std::string_view what);
    /// The remaining words as one text.
    std::string Rest();

    /// Puts `value` in place of every word that is `placeholder`.
    void Replace(std::string_view placeholder, std::string_view value);

private:
    struct Word {
        std::string text;
        bool quoted = false;
    };

    [[noreturn]] void Expected(std::string_view what) const;

    std::vector<Word> words;
    size_t next = 0;
};

}  // namespace tiptoe::playtest
