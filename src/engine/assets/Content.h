#pragma once

#include <filesystem>
#include <optional>

#include "engine/base/Strings.h"
#include "engine/describe/Codec.h"

namespace tiptoe {

/// The run's content files. Paths are relative to the content folder.
namespace Content {

/// The folder named "content" beside the running program.
std::filesystem::path DefaultFolder();
void Open(std::filesystem::path folder);
/// Lays a file held in memory over the folder's.
void AddFile(std::string path, std::string text);

bool Exists(std::string_view path);
std::optional<std::string> ReadFile(std::string_view path);
/// Every file below a folder with that ending, sorted.
std::vector<std::string> FilesIn(std::string_view folder, std::string_view ending);

/// Parsed once; Null when there is no such file.
const Node& Yaml(std::string_view path);
/// Every YAML file below a folder is a map of named entries; these are all of them. An entry with `like: Other`
/// starts from that one.
const NameMap<Node>& Entries(std::string_view folder);
/// Resolves the `like` of a description written in place.
Node WithLikeness(std::string_view folder, const Node& node);

}  // namespace Content

/// Reads one section of project.yaml.
template <class T>
T ReadSettings(std::string_view section) {
    return Reader().Read<T>(Content::Yaml("project.yaml")[section]);
}

}  // namespace tiptoe
