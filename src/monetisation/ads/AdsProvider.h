#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace tiptoe {

class WebRequest;
struct WebResponse;

/// One entry of the remote ad configuration. A value is absent when the entry does not give it.
struct AdIdsData {
    std::optional<std::string> AppLovinBannerId, AppLovinBanner2Id, AppLovinInterstitialId, AppLovinRVId;
    std::optional<std::string> AppLovinNativeBannerId, LevelPlayAppkey, ad_miss_count, AdsPercentage, ad_provider;
    std::optional<std::string> DisableInhouse, DisableAds, TimeInSec, CoolDownTime, LogImpressions, AdsLimit;
};

/// Fetches the remote ad configuration once a run, when the configuration names a link, and applies each of its
/// entries to the identifiers, the ad object and the timer ads. Whatever the download comes to, `Is_JsonLoaded`
/// becomes true at its end, so that nothing waits for it for ever.
class AdsProvider : public Component {
public:
    static void Describe(Type<AdsProvider>& type);

    static bool& Is_JsonLoaded();
    static bool& IdsMatched();
    /// What the download came to, for the test panel: empty while it is under way or when there is no link.
    static std::string& Outcome();

    void OnStart() override;

    /// Reads a body; false, with the reason, when it holds no entries to apply.
    static bool ParseFile(std::string_view body, std::vector<AdIdsData>& entries, std::string& problem);
    /// A whole number, whatever the locale, and never below 0; 0 when it cannot be read.
    static int ReadCount(const std::optional<std::string>& text);
    /// A number of seconds, the same; 0 when it cannot be read or is below 0.
    static float ReadSeconds(const std::optional<std::string>& text);

    void AssignIds(const AdIdsData& data);
    void GetIdsFromJson(const AdIdsData& data);
    void GetDataFromAddidsScript();
    bool IsIdsMatched();

    std::string AdIdsJson;
    std::vector<std::string> AddidsFromScript, AddidsFromjson;

private:
    void Answered(const WebResponse& answer);
    void Failed(std::string what);
    void Apply(const std::vector<AdIdsData>& entries);

    std::shared_ptr<WebRequest> request;
};

}  // namespace tiptoe
