#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tiptoe {

/// Sorted by name, and searchable with a string_view.
template <class T>
using NameMap = std::map<std::string, T, std::less<>>;

/// Keeps empty pieces. The pieces point into the text.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
/// Whether the bytes are well-formed UTF-8: no stray, overlong or cut sequence, and no surrogate.
bool IsUtf8(std::string_view text);
/// The whole text as a finite number, whatever the locale.
std::optional<double> ParseNumber(std::string_view text);

}  // namespace tiptoe
