#pragma once

#include <filesystem>

namespace tiptoe::DataFolder {

/// Where the run keeps its preferences, save file and downloads. A run that was given no folder gets a temporary one.
const std::filesystem::path& Path();
/// The game's folder in the user's data directory; empty when the user has none.
std::filesystem::path OfUser();

}  // namespace tiptoe::DataFolder
