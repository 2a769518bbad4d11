#include "monetisation/analytics/AnalyticsSdk.h"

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

bool Append(const std::string& line) {
    std::ofstream file(File(), std::ios::app | std::ios::binary);
    file << line << '\n';
    file.flush();
    return static_cast<bool>(file);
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
