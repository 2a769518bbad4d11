#include "monetisation/ads/AnalyticsDoor.h"

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"

namespace tiptoe::AnalyticsDoor {
namespace {

constexpr size_t kKept = 64;

struct Sent {
    std::deque<std::string> names;
};

void Note(std::string_view name) {
    std::deque<std::string>& names = PerRun<Sent>().names;
    names.emplace_back(name);
    if (names.size() > kKept) names.pop_front();
    Log::Info("Analytics event {}", name);
}

}  // namespace

void LogScreen(std::string_view name) { Note(name); }

void LogEvent(std::string_view name, const std::vector<Parameter>&) { Note(name); }

const std::deque<std::string>& Recent() { return PerRun<Sent>().names; }

}  // namespace tiptoe::AnalyticsDoor
