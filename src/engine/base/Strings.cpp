/*
 * Takes text apart, checks its encoding and reads numbers from it; the functions share no state,
 * and the views that Split and Trim return stay valid only as long as the caller's characters do.
 */
#include "engine/base/Strings.h"

#include <charconv>
#include <cmath>

namespace tiptoe {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // "a,,b" cut at commas gives "a" and "" here and "b" from the push after the loop, so even an
    // empty text yields one piece.
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

bool IsUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // 0x80 to 0xC1 either continue a letter or could only begin an overlong one, and from 0xF5
        // on the letter would lie above 0x10FFFF, so both get length 0.
        const int length = lead < 0x80                   ? 1
                           : lead >= 0xC2 && lead < 0xE0 ? 2
                           : lead >= 0xE0 && lead < 0xF0 ? 3
                           : lead >= 0xF0 && lead < 0xF5 ? 4
                                                         : 0;
        if (length == 0 || i + length > text.size()) return false;
        char32_t letter = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            letter = letter << 6 | (next & 0x3F);
        }
        // Indexed by length. E0 80 80 decodes to 0, which is below 0x800 and so is refused as
        // overlong.
        constexpr char32_t kLeastOf[] = {0, 0, 0x80, 0x800, 0x10000};
        if (letter < kLeastOf[length] || letter > 0x10FFFF || (letter >= 0xD800 && letter <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    return first == text.npos ? std::string_view{} : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::optional<double> ParseNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops quietly at the first character it cannot use, so "12px" is caught by
    // comparing the end; it also accepts "inf" and "nan", which the last test refuses.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace tiptoe
