#pragma once

namespace tiptoe {

/// In the order of the phrase table's columns. Stored as its number.
enum class LanguageType { ru, eng, de, fr, es, pt, hi, zh, ja, ko, id };

constexpr int kLanguageCount = static_cast<int>(LanguageType::id) + 1;

constexpr bool IsLanguage(int value) { return value >= 0 && value < kLanguageCount; }

}  // namespace tiptoe
