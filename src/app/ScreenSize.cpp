/*
 * Reads a size such as 1280x720 and accepts it only if both sides are whole numbers from 16 to
 * 8192.
 */
#include "app/ScreenSize.h"

#include <charconv>

#include "engine/base/Strings.h"

namespace tiptoe {
namespace {

constexpr int kShortestSide = 16;
constexpr int kLongestSide = 8192;

bool ParseSide(std::string_view text, int& side) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    // Trailing text fails the comparison with the end: "720p" stops at the p. The range is checked
    // last, once a number has been read.
    return error == std::errc() && end == text.data() + text.size() && side >= kShortestSide && side <= kLongestSide;
}

}  // namespace

std::optional<ScreenSize> ParseScreenSize(std::string_view text) {
    const std::vector<std::string_view> sides = Split(text, 'x');
    ScreenSize size;
    if (sides.size() != 2 || !ParseSide(sides[0], size.width) || !ParseSide(sides[1], size.height)) return std::nullopt;
    return size;
}

}  // namespace tiptoe
