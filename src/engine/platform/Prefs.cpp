#include "engine/platform/Prefs.h"

#include <fmt/format.h>

#include <cmath>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PrefsFile.h"

namespace tiptoe::Prefs {
namespace {

/// Read on first use and written when the run ends.
struct Store {
    Store() {
        // What killed writes left went when the run began.
        std::error_code error;
        const std::optional<std::string> bytes = ReadRegularFile(file, error);
        if (!bytes) {
            if (error != std::errc::no_such_file_or_directory) SetAsideUnreadable(error);
            return;
        }
        std::istringstream text(*bytes);
        ParsedPrefs read = ParsePrefs(text);
        table = std::move(read.table);
        if (read.damaged) SetAside();
    }
    ~Store() { Save(); }

    /// Keeps the damaged file for whoever wants to look, beside any kept before, and writes what did read.
    void SetAside() {
        std::error_code error;
        const std::filesystem::path aside = RenameAside(file, ".damaged", error);
        const std::string kept = table.empty()
                                     ? "so the game starts with defaults"
                                     : fmt::format("and the game keeps the {} of them that read", table.size());
        Log::Warning("The preferences in {} are damaged, {}. {}", file.string(), kept,
                     error ? "They cannot be set aside: " + error.message() : "They are kept as " + aside.string());
        changed = !table.empty();
    }

    /// A file that is there but does not read may hold all the player's progress: it is never written over.
    void SetAsideUnreadable(const std::error_code& reading) {
        std::error_code error;
        const std::filesystem::path aside = RenameAside(file, ".damaged", error);
        keepOut = static_cast<bool>(error);
        Log::Warning("Cannot read the preferences in {}, so the game starts with defaults: {}. {}", file.string(),
                     reading.message(),
                     keepOut ? "They cannot be set aside either (" + error.message() +
                                   "), so nothing is written over them in this run"
                             : "They are kept as " + aside.string());
    }

    bool Save() {
        if (keepOut) return false;
        if (!changed) return true;
        const std::error_code error = WriteFileAtomically(file, FormatPrefs(table));
        if (error) Log::Warning("Cannot write the preferences to {}: {}", file.string(), error.message());
        changed = static_cast<bool>(error);
        return !error;
    }

    std::filesystem::path file = DataFolder::Path() / "preferences.txt";
    PrefsTable table;
    bool changed = false;
    /// The file could be neither read nor set aside.
    bool keepOut = false;
};

template <class T>
const T* FindAs(std::string_view key) {
    return std::get_if<T>(Find(key));
}

void Set(std::string_view key, Value value) {
    if (const Value* old = Find(key); old && *old == value) return;
    Store& store = PerRun<Store>();
    store.table.insert_or_assign(std::string(key), std::move(value));
    store.changed = true;
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
    const int* value = FindAs<int>(key);
    return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const float* value = FindAs<float>(key);
    return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = FindAs<std::string>(key);
    return value ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int value) { Set(key, value); }
void SetFloat(std::string_view key, float value) {
    // Such a value would not read back, so the key reads as its fallback at once.
    if (!std::isfinite(value)) return Delete(key);
    Set(key, value);
}
void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

const Value* Find(std::string_view key) {
    const PrefsTable& table = PerRun<Store>().table;
    const auto found = table.find(key);
    return found == table.end() ? nullptr : &found->second;
}

void Delete(std::string_view key) {
    Store& store = PerRun<Store>();
    store.changed |= store.table.erase(std::string(key)) > 0;
}

void DeleteAll() {
    Store& store = PerRun<Store>();
    store.table.clear();
    store.changed = true;
}

bool Flush() { return PerRun<Store>().Save(); }

}  // namespace tiptoe::Prefs
