#include "monetisation/analytics/AnalyticsSdk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/platform/DataFolder.h"
#include "engine/time/Time.h"

namespace tiptoe::AnalyticsSdk {
namespace {

struct SinkState {
    bool debugLogging = false;
    bool warned = false;
};

/// Where the file's last whole line ends: its size, unless a write that was cut short left part of a line after it.
off_t EndOfLastLine(int descriptor, off_t size) {
    char last = '\n';
    if (size == 0 || ::pread(descriptor, &last, 1, size - 1) != 1 || last == '\n') return size;
    char buffer[4096];
    for (off_t end = size; end > 0;) {
        const off_t start = std::max<off_t>(0, end - static_cast<off_t>(sizeof buffer));
        const ssize_t count = ::pread(descriptor, buffer, static_cast<size_t>(end - start), start);
        if (count <= 0) return size;
        for (ssize_t i = count - 1; i >= 0; --i) {
            if (buffer[i] == '\n') return start + i + 1;
        }
        end = start;
    }
    return 0;
}

/// Each event goes in whole or not at all: a write that the disk cuts short is taken back, and the part of a line
/// that an earlier run left (killed, or out of room) is taken away before the next line goes after it.
bool Append(const std::string& line) {
    const int descriptor = ::open(File().c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (descriptor < 0) return false;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        ::close(descriptor);
        return false;
    }
    const off_t end = EndOfLastLine(descriptor, status.st_size);
    bool whole = end == status.st_size || ::ftruncate(descriptor, end) == 0;
    const std::string withEnd = line + '\n';
    for (std::string_view left = withEnd; whole && !left.empty();) {
        const ssize_t written = ::write(descriptor, left.data(), left.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            whole = false;
        } else {
            left.remove_prefix(static_cast<size_t>(written));
        }
    }
    if (!whole && ::ftruncate(descriptor, end) != 0) Log::Warning("Part of an analytics event stays in its file");
    ::close(descriptor);
    return whole;
}

}  // namespace

std::string_view NameOf(DependencyStatus status) {
    return status == DependencyStatus::Available ? "Available" : "UnavailableOther";
}

std::filesystem::path File() { return DataFolder::Path() / "analytics.jsonl"; }

DependencyStatus CheckAndFixDependencies() {
    std::error_code error;
    std::filesystem::create_directories(DataFolder::Path(), error);
    std::ofstream file(File(), std::ios::app | std::ios::binary);
    return file ? DependencyStatus::Available : DependencyStatus::UnavailableOther;
}

void SetDebugLogging(bool on) { PerRun<SinkState>().debugLogging = on; }

void LogEvent(std::string_view name, const Parameters& parameters) {
    nlohmann::json values = nlohmann::json::object();
    for (const auto& [key, value] : parameters) {
        std::visit([&values, &key](const auto& v) { values[key] = v; }, value);
    }
    const nlohmann::json event = {
        {"time", std::round(Time::RealNow() * 1000) / 1000}, {"event", name}, {"parameters", values}};
    // A name that is not UTF-8 must not stop the game: it is written with its bad bytes replaced.
    const std::string line = event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);

    SinkState& state = PerRun<SinkState>();
    if (!Append(line)) {
        if (!std::exchange(state.warned, true)) Log::Warning("Analytics events cannot be kept in the data folder");
        return;
    }
    if (state.debugLogging) Log::Info("Analytics: {}", line);
}

}  // namespace tiptoe::AnalyticsSdk
