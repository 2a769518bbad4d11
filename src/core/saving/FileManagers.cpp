/*
 * Implements storage twice: on local files, and on the game's read-only content. The local manager
 * reads whole files through one helper that throws, and its public methods turn the exceptions
 * into a log line and an empty or false result. Writes go through WriteFileAtomically. The content
 * manager answers reads from Content and refuses the rest with a logged error.
 */
#include "core/saving/FileManagers.h"

#include <filesystem>
#include <fstream>

#include "core/saving/nrbf/Nrbf.h"
#include "engine/assets/Content.h"
#include "engine/base/Log.h"
#include "engine/platform/AtomicFile.h"

namespace tiptoe {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Throws if the file can't be measured, opened or read to its measured length. The filesystem
// error from file_size is a runtime_error too, so a caller that catches runtime_error gets each of
// these cases. An empty file gives an empty string.
std::string ReadBytes(const std::string& path) {
    std::string bytes(fs::file_size(path), '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), std::ssize(bytes))) throw std::runtime_error("Cannot read " + path);
    return bytes;
}

/// Text resources are named without their ending.
std::string TextResource(const std::string& path) { return path + ".txt"; }

}  // namespace

std::string IFileManager::Combine(std::span<const std::string> paths) const {
    fs::path joined;
    for (const std::string& part : paths) {
        // Appending an empty part would add a trailing separator, so it is skipped: "a", "" and
        // "b" give a/b.
        if (!part.empty()) joined /= part;
    }
    return joined.string();
}

bool StandaloneFileManager::Exists(const std::string& path) {
    std::error_code ignored;
    // The error_code overload keeps this from throwing; a folder, or a path that can't be
    // examined, counts as not existing.
    return fs::is_regular_file(path, ignored);
}

std::optional<std::string> StandaloneFileManager::ReadAllText(const std::string& path) {
    // Shared with WriteAllText, so a text read and a text write don't overlap. The mutex is not
    // recursive: Exists, called under it, must not take it.
    const std::scoped_lock lock(m_Locker);
    if (!Exists(path)) {
        Log::Error("[StandaloneFileManager:ReadAllText] File {} does not exist!", path);
        return std::nullopt;
    }
    try {
        const std::string text = ReadBytes(path);
        // Drops a leading byte order mark, three bytes long, so a file of six bytes that starts
        // with one gives three.
        return text.substr(text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0);
    } catch (const std::runtime_error& error) {
        Log::Error("{}", error.what());
        return std::nullopt;
    }
}

bool StandaloneFileManager::WriteAllText(const std::string& path, std::string_view content) {
    const std::scoped_lock lock(m_Locker);
    const std::error_code error = WriteFileAtomically(path, content);
    if (error) Log::Error("{}", error.message());
    return !error;
}

bool StandaloneFileManager::SaveFile(const std::string& path, const SaveDictionary& data) {
    try {
        // Thrown rather than returned, so that a failed write is logged by the same handler as a
        // runtime_error from Serialize.
        if (const std::error_code error = WriteFileAtomically(path, nrbf::Serialize(data)))
            throw std::system_error(error);
        return true;
    } catch (const std::runtime_error& error) {
        Log::Error("[StandaloneFileManager.SaveFile] Error occured while saving file at path: '{}'. Error: '{}'", path,
                   error.what());
        return false;
    }
}

std::optional<SaveDictionary> StandaloneFileManager::LoadFile(const std::string& path) {
    try {
        // The folder is created even if no file is then found. A bare file name has an empty
        // parent path, which create_directories must not be given.
        if (const fs::path folder = fs::path(path).parent_path(); !folder.empty()) fs::create_directories(folder);
        // Has to come before file_size, which throws for a missing file and would turn a first run
        // into a logged error.
        if (!Exists(path)) return std::nullopt;
        // Checked before reading, so an oversized file is never taken into memory.
        if (fs::file_size(path) > nrbf::kMostStreamBytes) throw nrbf::FormatError("The file is larger than any save");
        return nrbf::Deserialize(ReadBytes(path));
    } catch (const std::exception& error) {
        // Running out of memory as well: the save is refused, and the game goes on without it.
        Log::Error("[StandaloneFileManager.LoadFile] Error occured while loading file at path: '{}'. Error: '{}'", path,
                   error.what());
    }
    return std::nullopt;
}

bool WebGLFileManager::Exists(const std::string& path) {
    // Either name will do: "a/b" exists if the content has "a/b.txt" or "a/b".
    return Content::Exists(TextResource(path)) || Content::Exists(path);
}

std::optional<std::string> WebGLFileManager::ReadAllText(const std::string& path) {
    return Content::ReadFile(TextResource(path));
}

bool WebGLFileManager::WriteAllText(const std::string&, std::string_view) {
    Log::Error("Cannot save data on WEBGL");
    return false;
}

bool WebGLFileManager::SaveFile(const std::string&, const SaveDictionary&) {
    Log::Error("[WebGLFileManager.SaveFile] Not supported on WebGL");
    return false;
}

std::optional<SaveDictionary> WebGLFileManager::LoadFile(const std::string&) {
    Log::Error("[WebGLFileManager.LoadFile] Not supported on WebGL");
    return std::nullopt;
}

}  // namespace tiptoe
