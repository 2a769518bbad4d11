#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace tiptoe {

/// Replaces `file` with `bytes`, creating its folder if need be. The bytes go to a temporary file that is synced and
/// then renamed, so a kill at any moment or a full disk leaves the old content or the new, never a mixture.
[[nodiscard]] std::error_code WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

}  // namespace tiptoe
