/*
 * Stands in for an attribution service by recording calls in memory. GetInstance judges the key
 * and returns the run's single object, and Connect then succeeds or refuses by that judgement, so
 * GetInstance must come first.
 */
#include "monetisation/analytics/AttributionSdk.h"

#include <fmt/core.h>
#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"

namespace tiptoe {
namespace {

constexpr size_t kKeyLength = 32;

struct Attribution {
    AttributionSdk sdk;
    std::vector<std::string> calls;
};

void Record(std::string call) { PerRun<Attribution>().calls.push_back(std::move(call)); }

bool IsWellFormedKey(std::string_view key) {
    const auto allowed = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); };
    // Length and characters must both fit: 31 capitals fail, and so do 32 characters with one
    // small letter.
    return key.size() == kKeyLength && std::ranges::all_of(key, allowed);
}

}  // namespace

AttributionSdk& AttributionSdk::GetInstance(std::string_view sdkKey) {
    Record("GetInstance");
    AttributionSdk& sdk = PerRun<Attribution>().sdk;
    // Only the verdict is kept, not the key. A later call with another key replaces the verdict on
    // the same shared object.
    sdk.keyWellFormed = IsWellFormedKey(sdkKey);
    return sdk;
}

const std::vector<std::string>& AttributionSdk::Calls() { return PerRun<Attribution>().calls; }

void AttributionSdk::SetAppStoreType(AppStoreType type) {
    Record(type == AppStoreType::GooglePlay ? "SetAppStoreType GooglePlay" : "SetAppStoreType Unspecified");
}

bool AttributionSdk::Connect() {
    // Recorded before the check, so a refused attempt appears in Calls as well.
    Record("Connect");
    if (!keyWellFormed) {
        Log::Warning("The attribution key is not a key: nothing is connected");
        return false;
    }
    connected = true;
    return true;
}

void AttributionSdk::SendEvent(std::string_view name) { Record(fmt::format("Event {}", name)); }

void AttributionSdk::SubscribeImpressions(std::string_view network) {
    Record(fmt::format("SubscribeImpressions {}", network));
}

}  // namespace tiptoe
