/*
 * Serves content files by path, from memory first and then from the content folder, and keeps what
 * it has parsed. Entries gathers the YAML files of a folder through FilesIn and Yaml, then
 * resolves `like` between the entries. State lives in one store for each run; Open replaces that
 * store, and AddFile drops the cached results that a new file may change.
 */
#include "engine/assets/Content.h"

#include <fmt/core.h>

#include <fstream>
#include <set>

#include "engine/base/PerRun.h"

namespace tiptoe::Content {
namespace {

namespace fs = std::filesystem;

struct Store {
    fs::path folder = DefaultFolder();
    NameMap<std::string> filesInMemory;
    NameMap<Node> parsed;
    NameMap<NameMap<Node>> entriesByFolder;
};

// The entry's own fields are merged over its model's, which is resolved first. A chain longer than
// the number of entries must be going round: if A is like B and B like A, the search stops at
// depth 3, reports it and goes on without the `like`.
Node ResolveLikeness(const NameMap<Node>& entries, const Node& node, size_t depth = 0) {
    const Node* like = node.Find("like");
    if (!like) return node;
    const auto model = entries.find(like->Text());
    if (model == entries.end() || depth > entries.size()) {
        ReportMistake(like->Where(), fmt::format("expected another entry to be like, found {}", like->Summary()));
        return node.Without("like");
    }
    return ResolveLikeness(entries, model->second, depth + 1).Merged(node.Without("like"));
}

NameMap<Node> GatherEntries(std::string_view folder) {
    NameMap<Node> written;
    for (const std::string& path : FilesIn(folder, ".yaml")) {
        const Node& file = Yaml(path);
        if (!file.IsMap() && !file.IsNull()) Reader().Expected(file, "a map of named entries");
        for (const auto& [name, node] : file.Entries()) {
            // The first entry of a name is kept and later ones are reported. Paths come sorted, so
            // which one is first does not depend on the order of the disk.
            if (const auto [first, isNew] = written.emplace(name, node); !isNew) {
                ReportMistake(node.Where(),
                              fmt::format("\"{}\" is already at {}", name, first->second.Where().ToString()));
            }
        }
    }
    // Resolved in a second pass, when the entries of every file are known, so `like` may name one
    // that is written later.
    NameMap<Node> entries;
    for (const auto& [name, node] : written) entries[name] = ResolveLikeness(written, node);
    return entries;
}

}  // namespace

fs::path DefaultFolder() {
    std::error_code ignored;
    // If the link can't be read the path is empty, and the result is "content" relative to the
    // working directory.
    return fs::read_symlink("/proc/self/exe", ignored).parent_path() / "content";
}

// The new store starts empty, so files held in memory and cached results are dropped along with
// the old folder.
void Open(fs::path folder) { PerRun<Store>() = {std::move(folder)}; }

// Erasing the cached results ends the references that Yaml and Entries returned for them, so
// callers must not hold those across this call.
void AddFile(std::string path, std::string text) {
    Store& store = PerRun<Store>();
    store.parsed.erase(path);
    std::erase_if(store.entriesByFolder, [&](const auto& folder) { return path.starts_with(folder.first); });
    store.filesInMemory[std::move(path)] = std::move(text);
}

bool Exists(std::string_view path) {
    const Store& store = PerRun<Store>();
    std::error_code ignored;
    return store.filesInMemory.contains(path) || fs::is_regular_file(store.folder / path, ignored);
}

std::optional<std::string> ReadFile(std::string_view path) {
    const Store& store = PerRun<Store>();
    if (const auto held = store.filesInMemory.find(path); held != store.filesInMemory.end()) return held->second;
    if (!Exists(path)) return std::nullopt;
    std::ifstream file(store.folder / path, std::ios::binary);
    if (!file) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), {});
}

std::vector<std::string> FilesIn(std::string_view folder, std::string_view ending) {
    const Store& store = PerRun<Store>();
    // The set sorts the paths and lists a file once when it is both on disk and in memory.
    std::set<std::string> paths;
    std::error_code ignored;
    for (const auto& file : fs::recursive_directory_iterator(store.folder / folder, ignored)) {
        paths.insert(file.path().lexically_relative(store.folder).generic_string());
    }
    for (const auto& held : store.filesInMemory) paths.insert(held.first);

    // The slash keeps a folder "props" from taking in the files of "props2".
    const std::string prefix = fmt::format("{}/", folder);
    std::erase_if(paths, [&](const std::string& path) { return !path.starts_with(prefix) || !path.ends_with(ending); });
    return {paths.begin(), paths.end()};
}

const Node& Yaml(std::string_view path) {
    const auto [file, isNew] = PerRun<Store>().parsed.try_emplace(std::string(path));
    // A missing file is parsed as empty text, and that result is kept as well until AddFile
    // supplies the path.
    if (isNew) file->second = ParseYaml(ReadFile(path).value_or(""), fmt::format("content/{}", path));
    return file->second;
}

const NameMap<Node>& Entries(std::string_view folder) {
    auto& folders = PerRun<Store>().entriesByFolder;
    if (const auto known = folders.find(folder); known != folders.end()) return known->second;
    return folders[std::string(folder)] = GatherEntries(folder);
}

Node WithLikeness(std::string_view folder, const Node& node) {
    // Without a `like` the node is returned as it is, and the folder need not be gathered.
    return node.Find("like") ? ResolveLikeness(Entries(folder), node) : node;
}

}  // namespace tiptoe::Content
