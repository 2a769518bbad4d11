/*
 * Converts between UTF-8 and 32-bit characters, and judges from two neighbouring characters
 * whether a line may end between them.
 */
#include "engine/ui/text/Characters.h"

#include <bit>

namespace tiptoe {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr std::u32string_view kNeverFirst =
    U" .,:;!?)]}%»…、。，．：；！？）］｝」』】〉》”’・ー〜～々ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
constexpr std::u32string_view kNeverLast = U"([{«（［｛「『【〈《“‘";

/// Ideographs, kana and their punctuation. Korean has spaces and breaks at them.
bool IsWrittenWithoutSpaces(char32_t character) {
    return (character >= 0x2E80 && character <= 0x30FF) || (character >= 0x3400 && character <= 0x9FFF) ||
           (character >= 0xF900 && character <= 0xFAFF) || (character >= 0xFF00 && character <= 0xFF9F);
}

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits of the first byte give the length of the sequence. For é, bytes C3 A9,
    // that is 2; the mask 0x7F >> 2 keeps 3 of C3, and 3 << 6 | 0x29 makes U+00E9.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks off a sequence stays in the text, so the next call reads it as a
        // start of its own.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

std::u32string ToCharacters(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string ToUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        const int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        // The low byte becomes C0, E0 or F0 for one, two or three trailing bytes, and the cast to
        // char drops the bits above it.
        const int leadMark = trailing == 0 ? 0 : 0xFF80 >> trailing;
        text += char(leadMark | character >> 6 * trailing);
        for (int i = trailing - 1; i >= 0; --i) text += char(0x80 | (character >> 6 * i & 0x3F));
    }
    return text;
}

bool MayBreakBetween(char32_t before, char32_t after) {
    // A space counts as never first, so a break falls after a run of spaces and not inside it.
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
    // Before a digit the hyphen may be a minus sign, so "-5" stays whole.
    if (before == U'-') return after < U'0' || after > U'9';
    return before == U' ' || IsWrittenWithoutSpaces(before) || IsWrittenWithoutSpaces(after);
}

}  // namespace tiptoe
