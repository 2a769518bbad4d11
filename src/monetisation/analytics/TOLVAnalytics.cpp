/*
 * Passes named events from the game to two services, each behind its own component. TOLVAnalytics
 * cleans a name with Filter and hands it to AnalyticsSdk, while TenjinAnalytics connects to
 * AttributionSdk shortly after start and sends events once it holds that object. In both, the
 * first component created becomes the shared instance.
 */
#include "monetisation/analytics/TOLVAnalytics.h"

#include "engine/base/Fault.h"
#include "monetisation/ads/AddIds.h"
#include "monetisation/analytics/AnalyticsSdk.h"
#include "monetisation/analytics/AttributionSdk.h"

namespace tiptoe {
namespace {

constexpr float kAttributionDelay = 0.1f;

bool IsTrimmed(char c) { return c == '.' || c == ' ' || (c >= '0' && c <= '9'); }
bool IsKept(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; }

}  // namespace

// For example, "12. Level 3: Won!" loses "12. " and becomes "Level_3__Won_": the colon and the
// space after it each give an underscore, because a space ends a run. A name made only of trimmed
// characters, such as "3.5", comes back empty.
std::string TOLVAnalytics::Filter(std::string_view name) {
    while (!name.empty() && IsTrimmed(name.front())) name.remove_prefix(1);
    std::string filtered;
    filtered.reserve(name.size());
    for (size_t i = 0; i < name.size();) {
        // A space becomes "_" before the pattern runs, so it is kept and never joins a run.
        const char c = name[i] == ' ' ? '_' : name[i];
        if (IsKept(c)) {
            filtered += c;
            ++i;
            continue;
        }
        // The character at i is neither kept nor a space here, so the loop below moves on by at
        // least one and the outer loop always ends.
        filtered += '_';
        while (i < name.size() && name[i] != ' ' && !IsKept(name[i])) ++i;
    }
    return filtered;
}

void TOLVAnalytics::Describe(Type<TOLVAnalytics>& type) {
    type.Field("ready", &TOLVAnalytics::ready);
    type.Operation("LogScreen", &TOLVAnalytics::LogScreen);
}

TOLVAnalytics& TOLVAnalytics::Instance() {
    // Callers get a Fault rather than a null reference, so a call made before OnCreate must be
    // ready to catch it.
    if (!_Instance) throw Fault("there is no analytics service");
    return *_Instance;
}

void TOLVAnalytics::OnCreate() {
    if (!_Instance) _Instance = this;
}

void TOLVAnalytics::OnStart() { StartSequence(CheckDependencies()); }

Sequence TOLVAnalytics::CheckDependencies() {
    const AnalyticsSdk::DependencyStatus status = AnalyticsSdk::CheckAndFixDependencies();
    AnalyticsSdk::SetDebugLogging(true);
    // The check answers later, as the device's would; events meanwhile are handed over all the same.
    co_await NextFrame();
    if (status == AnalyticsSdk::DependencyStatus::Available) {
        ready = true;
    } else {
        Log::Error("Could not resolve all Firebase dependencies: {}", AnalyticsSdk::NameOf(status));
    }
}

void TOLVAnalytics::LogScreen(std::string_view name) {
    const std::string filtered = Filter(name);
    Log::Info("{}", filtered);
    AnalyticsSdk::LogEvent(filtered);
}

void TenjinAnalytics::Describe(Type<TenjinAnalytics>& type) {
    type.Operation("LogScreen", &TenjinAnalytics::LogScreen);
}

void TenjinAnalytics::OnCreate() {
    if (!Instance) {
        Instance = this;
        return;
    }
    Log::Info("Double TenjinAnalytics Instance{}", Owner().Name());
    // The extra component stays alive but never connects. Its tenjin remains null, so its
    // LogScreen only writes to the log.
    duplicate = true;
}

void TenjinAnalytics::OnStart() {
    // A second copy connecting again would count the install twice.
    if (!duplicate) StartSequence(Connect());
}

Sequence TenjinAnalytics::Connect() {
    co_await Seconds(kAttributionDelay);
    // The build's key, from the ad configuration; it is never logged.
    tenjin = &AttributionSdk::GetInstance(AddIds::Get().TenjinSdkId);
    // The store type is set before Connect, so it is already known when the connection is made.
    tenjin->SetAppStoreType(AttributionSdk::AppStoreType::GooglePlay);
    tenjin->Connect();
}

void TenjinAnalytics::LogScreen(std::string_view name) {
    Log::Info("{}", TOLVAnalytics::Filter(name));
    // Until Connect has run, about 0.1 seconds after start, the pointer is null and an event
    // reaches only the log. The service receives the name as passed in; the filtered form is just
    // for the log line.
    if (tenjin) tenjin->SendEvent(name);
}

}  // namespace tiptoe
