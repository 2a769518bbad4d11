#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace tiptoe {

/// Replaces `file` with `bytes`, creating its folder if need be. The bytes go to a temporary file that is synced and
/// then renamed, so a kill at any moment or a full disk leaves the old content or the new, never a mixture.
[[nodiscard]] std::error_code WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

/// Removes the temporary files that a write into `file` left when it was killed, once they are a minute old.
void RemoveStaleTemporaries(const std::filesystem::path& file);

/// The bytes of `file` if it is a regular file. Anything else, such as a named pipe or a folder, is refused at once
/// with `not_supported`, without waiting for a writer.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& file, std::error_code& error);

/// Renames `file` to itself with `ending` added, or with "-2", "-3" and so on after that where such a file exists
/// already, so that nothing kept before is overwritten. Returns the new name.
std::filesystem::path RenameAside(const std::filesystem::path& file, std::string_view ending, std::error_code& error);

}  // namespace tiptoe
