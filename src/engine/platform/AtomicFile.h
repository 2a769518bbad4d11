#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace tiptoe {

/// Replaces `file` with `bytes`, creating its folder if need be. The bytes go to a temporary file that is synced and
/// then renamed, so a kill at any moment or a full disk leaves the old content or the new, never a mixture.
[[nodiscard]] std::error_code WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

/// Removes the temporary files that writes into `file` left when they were killed. A write holds its temporary file
/// locked until it is done, so one that another running game is still writing stays.
void RemoveStaleTemporaries(const std::filesystem::path& file);
/// The same for every file written into `folder` and into the folders directly inside it.
void RemoveStaleTemporariesIn(const std::filesystem::path& folder);

/// The bytes of `file` if it is a regular file. Anything else, such as a named pipe or a folder, is refused at once
/// with `not_supported`, without waiting for a writer; a file larger than `mostBytes` is refused with
/// `file_too_large`, without reading it.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& file, std::error_code& error,
                                           std::uintmax_t mostBytes = UINTMAX_MAX);

/// Renames `file` to itself with `ending` added, or with "-2", "-3" and so on after that where such a file exists
/// already, so that nothing kept before is overwritten. Returns the new name.
std::filesystem::path RenameAside(const std::filesystem::path& file, std::string_view ending, std::error_code& error);

}  // namespace tiptoe
