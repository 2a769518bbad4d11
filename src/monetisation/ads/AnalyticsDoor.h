#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Where the ad layer's analytics events go: a named one through the analytics service and its filter, one with
/// parameters (an impression's revenue) straight to the device's analytics, as the networks log them. The latest names
/// are kept for the ad test panel and the tests.
namespace tiptoe::AnalyticsDoor {

/// A number, such as a revenue, goes out as a number.
struct Parameter {
    std::string name;
    std::variant<std::string, double> value;
};

/// An event by name, as the facade's Analytics sends it.
void LogScreen(std::string_view name);
/// An event with its parameters, such as the revenue of an impression.
void LogEvent(std::string_view name, const std::vector<Parameter>& parameters);

/// Hands a network's impressions to the attribution service; without one the network goes on without it.
void SubscribeImpressions(std::string_view network);

/// The names of the run's latest events, the newest last.
const std::deque<std::string>& Recent();

}  // namespace tiptoe::AnalyticsDoor
