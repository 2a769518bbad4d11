#pragma once

#include <optional>
#include <string_view>

namespace tiptoe {

/// The console's wording for a key in a `LanguageType`, with "{0}" where its argument goes.
std::optional<std::string_view> TerminalMessage(std::string_view key, int languageId);

}  // namespace tiptoe
