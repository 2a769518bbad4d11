/*
 * Splits a line into words once, then hands them out through a single cursor that only moves
 * forward. A caller probes for a keyword or a number to choose a form, then takes what that form
 * needs. Checks come before the cursor moves, so a failure message can quote the offending word.
 */
#include "Words.h"

#include <utility>

#include "Failure.h"
#include "engine/base/Strings.h"

namespace tiptoe::playtest {

// Quotes may open in the middle of a word: a"b c"d is one word, and it counts as quoted. An empty
// pair of quotes still makes a word, and a # inside a word is kept.
Words::Words(std::string_view line) {
    bool inWord = false, inQuotes = false;
    for (const char c : line) {
        if (!inQuotes && (c == ' ' || c == '\t' || c == '\r')) {
            inWord = false;
            continue;
        }
        if (!inWord && c == '#') break;
        if (!std::exchange(inWord, true)) words.emplace_back();
        if (c == '"') {
            inQuotes = !inQuotes;
            words.back().quoted = true;
        } else {
            words.back().text += c;
        }
    }
    if (inQuotes) throw Failure("a quotation is not closed");
}

bool Words::AtNumber() const { return !AtEnd() && !AtQuoted() && ParseNumber(words[next].text); }

bool Words::Accept(std::string_view keyword) {
    if (AtEnd() || AtQuoted() || words[next].text != keyword) return false;
    ++next;
    return true;
}

bool Words::Has(std::string_view keyword) const {
    return std::ranges::any_of(words, [keyword](const Word& word) { return !word.quoted && word.text == keyword; });
}

void Words::Expect(std::string_view keyword) {
    if (!Accept(keyword)) Expected(fmt::format("\"{}\"", keyword));
}

void Words::ExpectEnd() const {
    if (!AtEnd()) Expected("the end of the line");
}

std::string Words::Text(std::string_view what) {
    if (AtEnd()) Expected(what);
    return words[next++].text;
}

float Words::Number(std::string_view what) {
    if (!AtNumber()) Expected(what);
    return static_cast<float>(*ParseNumber(words[next++].text));
}

int Words::Whole(std::string_view what) {
    constexpr double kLargest = 1e9;
    // -1 stands for no number, so the one check below refuses that along with negatives, fractions
    // and values too large for an int.
    const double number = AtNumber() ? *ParseNumber(words[next].text) : -1;
    if (number < 0 || number > kLargest || number != std::floor(number)) Expected(what);
    ++next;
    return static_cast<int>(number);
}

float Words::Seconds() {
    constexpr float kDay = 86400;
    const float seconds = Number("a number of seconds");
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(seconds >= 0 && seconds <= kDay)) throw Failure("cannot play for {} seconds", seconds);
    return seconds;
}

// Braces guarantee evaluation from left to right; as ordinary function arguments the numbers could
// be taken in any order.
Vec2 Words::Pair(std::string_view what) { return {Number(what), Number(what)}; }

Vec3 Words::Triple(std::string_view what) { return {Number(what), Number(what), Number(what)}; }

std::string Words::Rest() {
    std::string rest;
    while (!AtEnd()) rest.append(rest.empty() ? "" : " ").append(words[next++].text);
    return rest;
}

void Words::Replace(std::string_view placeholder, std::string_view value) {
    for (Word& word : words) {
        // The value is not split again, so it stays one word even with blanks in it.
        if (word.text == placeholder) word.text = value;
    }
}

void Words::Expected(std::string_view what) const {
    if (AtEnd()) throw Failure("expected {}", what);
    throw Failure("expected {}, found \"{}\"", what, words[next].text);
}

}  // namespace tiptoe::playtest
