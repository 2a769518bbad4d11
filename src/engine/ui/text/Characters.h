#pragma once

#include <string>
#include <string_view>

namespace tiptoe {

/// Takes the first character off a UTF-8 text that is not empty. A damaged one reads as U+FFFD.
char32_t TakeCharacter(std::string_view& text);
std::u32string ToCharacters(std::string_view text);
std::string ToUtf8(std::u32string_view characters);

/// Whether a line may end between two characters: after a space or a hyphen, and between Chinese or Japanese
/// characters, unless that would part a bracket or a stop from its word.
bool MayBreakBetween(char32_t before, char32_t after);

}  // namespace tiptoe
