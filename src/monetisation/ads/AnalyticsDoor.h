#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

/// Where the ad layer's analytics events go. Until the analytics service takes them they are only noted, and the
/// latest of them kept for the ad test panel and the tests.
namespace tiptoe::AnalyticsDoor {

struct Parameter {
    std::string name, value;
};

/// An event by name, as the facade's Analytics sends it.
void LogScreen(std::string_view name);
/// An event with its parameters, such as the revenue of an impression.
void LogEvent(std::string_view name, const std::vector<Parameter>& parameters);

/// The names of the run's latest events, the newest last.
const std::deque<std::string>& Recent();

}  // namespace tiptoe::AnalyticsDoor
