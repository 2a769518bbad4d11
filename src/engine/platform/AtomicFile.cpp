#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace tiptoe {
namespace {

constexpr std::string_view kTemporaryEnding = ".tmp-";
/// The letters that the temporary file's name ends in, which make it a name of its own.
constexpr size_t kUniqueLetters = 6;
constexpr int kMostSetAside = 1000, kMostTries = 5;
constexpr std::time_t kStaleWithoutLocks = 60;

std::error_code LastError() { return {errno, std::generic_category()}; }

std::error_code WriteAndSync(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return LastError();
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return ::fsync(descriptor) == 0 ? std::error_code() : LastError();
}

/// Makes a rename outlast a power cut. Some file systems cannot do this, and the file is whole either way.
void SyncFolder(const std::filesystem::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

bool SameFile(int descriptor, const std::filesystem::path& path) {
    struct stat opened {
    }, named{};
    return ::fstat(descriptor, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

/// Whether `name` is that of a temporary file of a write into a file whose name begins `prefix`, with the ending.
bool IsTemporaryName(std::string_view name, std::string_view prefix) {
    const size_t ending = name.rfind(kTemporaryEnding);
    if (ending == std::string_view::npos || ending < prefix.size() || !name.starts_with(prefix)) return false;
    const std::string_view unique = name.substr(ending + kTemporaryEnding.size());
    return unique.size() == kUniqueLetters && std::ranges::all_of(unique, [](char c) { return std::isalnum(c); });
}

/// Removes the temporary file unless a write holds it. A write that was killed holds nothing any more. On a file
/// system without locks, one that no write would take so long over goes.
void RemoveUnlessHeld(const std::filesystem::path& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0) return;
    struct stat status {};
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
        const bool unheld = ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 ||
                            (errno != EWOULDBLOCK && std::time(nullptr) - status.st_mtime > kStaleWithoutLocks);
        if (unheld && SameFile(descriptor, path)) ::unlink(path.c_str());
    }
    ::close(descriptor);
}

void RemoveTemporaries(const std::filesystem::path& folder, std::string_view prefix, bool andInside) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (andInside && entry.is_directory(error) && !entry.is_symlink(error)) {
            RemoveTemporaries(entry.path(), prefix, false);
        } else if (IsTemporaryName(entry.path().filename().string(), prefix)) {
            RemoveUnlessHeld(entry.path());
        }
    }
}

}  // namespace

std::error_code WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return error;

    // A name of its own keeps two running games from writing into one temporary file. The lock, held until the
    // rename, tells a game that starts meanwhile that this one is not left over; should that game have removed the
    // file in the moment before the lock, the write begins again with another.
    std::string temporary;
    int descriptor = -1;
    for (int attempt = 0; attempt < kMostTries && descriptor < 0; ++attempt) {
        temporary = file.string() + std::string(kTemporaryEnding) + std::string(kUniqueLetters, 'X');
        descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
        if (descriptor < 0) return LastError();
        // A file system without locks still takes the write.
        int locked;
        do locked = ::flock(descriptor, LOCK_EX);
        while (locked != 0 && errno == EINTR);
        if (!SameFile(descriptor, temporary)) {
            ::close(descriptor);
            descriptor = -1;
        }
    }
    if (descriptor < 0) return std::make_error_code(std::errc::device_or_resource_busy);

    error = WriteAndSync(descriptor, bytes);
    if (!error) std::filesystem::rename(temporary, file, error);
    if (error) ::unlink(temporary.c_str());
    // Closing lets go of the lock, so it comes after the rename.
    if (::close(descriptor) != 0 && !error) error = LastError();
    if (error) return error;
    SyncFolder(folder);
    return {};
}

void RemoveStaleTemporaries(const std::filesystem::path& file) {
    RemoveTemporaries(file.has_parent_path() ? file.parent_path() : ".", file.filename().string(), false);
}

void RemoveStaleTemporariesIn(const std::filesystem::path& folder) { RemoveTemporaries(folder, "", true); }

std::optional<std::string> ReadRegularFile(const std::filesystem::path& file, std::error_code& error,
                                           std::uintmax_t mostBytes) {
    error.clear();
    // Without O_NONBLOCK, opening a named pipe would wait for a writer.
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        error = LastError();
        return std::nullopt;
    }
    std::optional<std::string> bytes;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        error = LastError();
    } else if (!S_ISREG(status.st_mode)) {
        error = std::make_error_code(std::errc::not_supported);
    } else if (static_cast<std::uintmax_t>(status.st_size) > mostBytes) {
        error = std::make_error_code(std::errc::file_too_large);
    } else {
        bytes.emplace();
        char buffer[1 << 16];
        for (ssize_t count; (count = ::read(descriptor, buffer, sizeof buffer)) != 0;) {
            if (count < 0 && errno == EINTR) continue;
            if (count < 0) {
                error = LastError();
                bytes.reset();
                break;
            }
            bytes->append(buffer, static_cast<size_t>(count));
            // It grows while it is read.
            if (bytes->size() > mostBytes) {
                error = std::make_error_code(std::errc::file_too_large);
                bytes.reset();
                break;
            }
        }
    }
    ::close(descriptor);
    return bytes;
}

std::filesystem::path RenameAside(const std::filesystem::path& file, std::string_view ending, std::error_code& error) {
    for (int number = 1; number <= kMostSetAside; ++number) {
        std::filesystem::path aside = file.string() + std::string(ending);
        if (number > 1) aside += "-" + std::to_string(number);
        // Unlike rename, this never replaces a file that is there already.
        int renamed = ::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE);
        if (renamed != 0 && errno == EINVAL) {
            // A file system that cannot do that still refuses to link over a file.
            renamed = ::link(file.c_str(), aside.c_str());
            if (renamed == 0) ::unlink(file.c_str());
        }
        if (renamed == 0) {
            error.clear();
            return aside;
        }
        if (errno != EEXIST) {
            error = LastError();
            return {};
        }
    }
    error = std::make_error_code(std::errc::file_exists);
    return {};
}

}  // namespace tiptoe
