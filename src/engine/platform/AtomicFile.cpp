#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace tiptoe {
namespace {

constexpr std::string_view kTemporaryEnding = ".tmp-";
/// No write takes this long, so a temporary file this old was left by a run that was killed.
constexpr auto kStaleAfter = std::chrono::minutes(1);
constexpr int kMostSetAside = 1000;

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

}  // namespace

std::error_code WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return error;

    // A name of its own keeps two running games from writing into one temporary file.
    std::string temporary = file.string() + std::string(kTemporaryEnding) + "XXXXXX";
    const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) return LastError();

    error = WriteAndSync(descriptor, bytes);
    if (::close(descriptor) != 0 && !error) error = LastError();
    if (!error) std::filesystem::rename(temporary, file, error);
    if (error) {
        ::unlink(temporary.c_str());
        return error;
    }
    SyncFolder(folder);
    return {};
}

void RemoveStaleTemporaries(const std::filesystem::path& file) {
    const std::string prefix = file.filename().string() + std::string(kTemporaryEnding);
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::error_code error;
    const auto now = std::filesystem::file_time_type::clock::now();
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!entry.path().filename().string().starts_with(prefix) || !entry.is_regular_file(error)) continue;
        if (now - entry.last_write_time(error) < kStaleAfter || error) continue;
        std::filesystem::remove(entry.path(), error);
    }
}

std::optional<std::string> ReadRegularFile(const std::filesystem::path& file, std::error_code& error) {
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
