#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace tiptoe {

/// Stored preferences: whole numbers, fractions and texts by key, kept in the data folder.
/// A key that is missing, or that holds another kind of value, reads as the fallback.
namespace Prefs {

using Value = std::variant<int, float, std::string>;

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

/// The value of whatever kind, or null.
const Value* Find(std::string_view key);
inline bool Has(std::string_view key) { return Find(key) != nullptr; }
void Delete(std::string_view key);
void DeleteAll();

/// Writes the changes to disk now, as quitting does. A failure is logged, and the next flush tries again.
bool Flush();

}  // namespace Prefs

}  // namespace tiptoe
