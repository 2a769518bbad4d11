#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace tiptoe {

/// The device's analytics service, of our own: it sends nothing anywhere, but writes each event with its parameters
/// as one JSON line to "analytics.jsonl" in the data folder, so that a developer can read what the game reported.
namespace AnalyticsSdk {

using Value = std::variant<std::string, double>;
using Parameters = std::vector<std::pair<std::string, Value>>;

enum class DependencyStatus { Available, UnavailableOther };
std::string_view NameOf(DependencyStatus status);

/// Whether events can be kept: the data folder takes the file.
DependencyStatus CheckAndFixDependencies();
/// With true, every line written is also put into the log.
void SetDebugLogging(bool on);

/// Appends the event's line. A file that cannot be written loses the event and says so in the log, once a run.
void LogEvent(std::string_view name, const Parameters& parameters = {});

std::filesystem::path File();

}  // namespace AnalyticsSdk
}  // namespace tiptoe
