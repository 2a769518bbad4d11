/*
 * Passes the ad layer's events on to the analytics services and remembers the latest names.
 * LogScreen and LogEvent both note the name before they send, so Recent shows what was asked for,
 * even if the sending failed.
 */
#include "monetisation/ads/AnalyticsDoor.h"

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "monetisation/analytics/AnalyticsSdk.h"
#include "monetisation/analytics/AttributionSdk.h"
#include "monetisation/analytics/TOLVAnalytics.h"

namespace tiptoe::AnalyticsDoor {
namespace {

constexpr size_t kKept = 64;

struct Sent {
    std::deque<std::string> names;
};

void Note(std::string_view name) {
    std::deque<std::string>& names = PerRun<Sent>().names;
    names.emplace_back(name);
    // Trimmed after adding: the 65th name pushes out the first, and 64 remain.
    if (names.size() > kKept) names.pop_front();
}

}  // namespace

void LogScreen(std::string_view name) {
    Note(name);
    // An exception from the analytics service stops here, so that a failed event cannot break the
    // ad call that sent it.
    try {
        TOLVAnalytics::Instance().LogScreen(name);
    } catch (const std::exception& failure) {
        Log::Info("The analytics event {} was not sent: {}", name, failure.what());
    }
}

void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
    Note(name);
    AnalyticsSdk::Parameters values;
    for (const Parameter& parameter : parameters) values.emplace_back(parameter.name, parameter.value);
    AnalyticsSdk::LogEvent(name, values);
}

void SubscribeImpressions(std::string_view network) {
    // Either the analytics object or its service may be absent; both cases end in the same log
    // line.
    AttributionSdk* tenjin = TenjinAnalytics::Instance ? TenjinAnalytics::Instance->GetTenjin() : nullptr;
    if (!tenjin) return Log::Info("No attribution service takes the impressions of {}", network);
    tenjin->SubscribeImpressions(network);
}

const std::deque<std::string>& Recent() { return PerRun<Sent>().names; }

}  // namespace tiptoe::AnalyticsDoor
