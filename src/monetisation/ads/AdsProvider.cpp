/*
 * Downloads the remote ad configuration once a run and writes what it says over the identifiers,
 * the ad object and the timer that the ad code shares. OnStart first copies the build's
 * identifiers, then sends the request; the answer runs through Answered to ParseFile and ends in
 * either Failed or Apply. The copy has to be taken before Apply, because AssignIds overwrites the
 * shared identifiers and IsIdsMatched compares against the old ones. When they differ, both
 * networks are told to load again. The progress flags live in per-run state, so every instance
 * sees the same ones.
 */
#include "monetisation/ads/AdsProvider.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/net/WebRequest.h"
#include "monetisation/ads/AddIds.h"
#include "monetisation/ads/Adds.h"
#include "monetisation/ads/AdsSettings.h"
#include "monetisation/ads/AppLovinAdsManager.h"
#include "monetisation/ads/LevelPlayAdsManager.h"
#include "monetisation/ads/TolvTimer.h"

namespace tiptoe {
namespace {

using Json = nlohmann::json;

// One download's state, shared by all providers of a run. `started` bars a second download;
// `loaded` turns true at the end of a failed download as well as of a good one, so it says nothing
// of success.
struct Download {
    bool loaded = false, matched = false, started = false;
    std::string outcome;
};

Download& ThisRun() { return PerRun<Download>(); }

/// A string's content or a number's text; anything else, null included, is absent.
std::optional<std::string> TextOf(const Json& entry, const char* key) {
    const auto found = entry.find(key);
    if (found == entry.end()) return std::nullopt;
    if (found->is_string()) return found->get<std::string>();
    // A number becomes its JSON text, so 30 and "30" read alike later. A 3.0 keeps its point as
    // "3.0", which ReadCount takes for unreadable and turns into 0.
    if (found->is_number()) return found->dump();
    return std::nullopt;
}

// The keys are those of the remote file and differ from the field names in places: the LevelPlay
// key, for one, comes under "IronSourceAppKey". Values stay text here and are turned into numbers
// only when they are applied.
AdIdsData parseIDs(const Json& entry) {
    AdIdsData data;
    data.AppLovinBannerId = TextOf(entry, "AppLovinBannerId");
    data.AppLovinBanner2Id = TextOf(entry, "AppLovinBanner2Id");
    data.AppLovinInterstitialId = TextOf(entry, "AppLovinInterstitialId");
    data.AppLovinRVId = TextOf(entry, "AppLovinRVId");
    data.AppLovinNativeBannerId = TextOf(entry, "AppLovinNativeBannerId");
    data.LevelPlayAppkey = TextOf(entry, "IronSourceAppKey");
    data.ad_miss_count = TextOf(entry, "ad_miss_count");
    data.AdsPercentage = TextOf(entry, "Ads_Percentage");
    data.ad_provider = TextOf(entry, "ad_provider");
    data.DisableInhouse = TextOf(entry, "Disable_Inhouse_Ads");
    data.DisableAds = TextOf(entry, "Disable_Ads");
    data.TimeInSec = TextOf(entry, "TimeInSec");
    data.CoolDownTime = TextOf(entry, "CoolDownTime");
    data.LogImpressions = TextOf(entry, "LogImpressions");
    data.AdsLimit = TextOf(entry, "AdsLimit");
    return data;
}

// The result is a view into `text`, which must outlive it. For " 12\n" the first kept character is
// at 1 and the last at 2, which gives "12"; a text of blanks alone gives an empty view.
std::string_view Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return std::string_view(text).substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

/// Reads the whole text as a T, with a point for the decimals whatever the device's locale.
template <class T>
std::optional<T> Number(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    const std::string_view trimmed = Trimmed(*text);
    T value{};
    const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    // The end must be reached, so "12abc" is refused rather than read as 12. A value too large for
    // T is an error too, not the largest T.
    if (error != std::errc() || end != trimmed.data() + trimmed.size() || trimmed.empty()) return std::nullopt;
    return value;
}

// Only an absent value keeps the old identifier; one that is given but empty replaces it.
void Replace(std::string& id, const std::optional<std::string>& given) {
    if (given) id = *given;
}

}  // namespace

void AdsProvider::Describe(Type<AdsProvider>& type) {
    using T = AdsProvider;
    type.Field("AddidsFromScript", &T::AddidsFromScript).Field("AddidsFromjson", &T::AddidsFromjson);
}

bool& AdsProvider::Is_JsonLoaded() { return ThisRun().loaded; }

bool& AdsProvider::IdsMatched() { return ThisRun().matched; }

std::string& AdsProvider::Outcome() { return ThisRun().outcome; }

// Reading through long long lets a count above the int range be capped instead of lost:
// "3000000000" gives 2147483647. "-4", "2.5" and a number too long even for long long all give 0.
int AdsProvider::ReadCount(const std::optional<std::string>& text) {
    const std::optional<long long> value = Number<long long>(text);
    if (!value || *value < 0) return 0;
    return static_cast<int>(std::min<long long>(*value, std::numeric_limits<int>::max()));
}

float AdsProvider::ReadSeconds(const std::optional<std::string>& text) {
    const std::optional<float> value = Number<float>(text);
    // from_chars accepts "inf" and "nan" as floats, so these have to be turned away here.
    if (!value || !std::isfinite(*value) || *value < 0) return 0;
    return *value;
}

void AdsProvider::OnStart() {
    // One download a run, by the first provider.
    if (ThisRun().started) return;
    ThisRun().started = true;
    AdIdsJson = AddIds::Get().JsonLink;
    GetDataFromAddidsScript();
    // Without a link there is no download to end: in-house ads are switched off, Outcome stays
    // empty and Is_JsonLoaded stays false.
    if (AdIdsJson.empty()) {
        if (Adds* adds = Adds::Instance.Get()) adds->DisableInhouse = Adds::Status::Yes;
        return;
    }
    // The handle is kept in `request` while the download runs and is let go as soon as the answer
    // arrives.
    request = WebRequest::Get(
        AdIdsJson, [this](const WebResponse& answer) { Answered(answer); }, AdsSettings::Get().remote);
}

void AdsProvider::GetDataFromAddidsScript() {
    const AddIds& ids = AddIds::Get();
    AddidsFromScript = {ids.AppLovinBannerId, ids.AppLovinInterstitialId, ids.AppLovinRVId, ids.LevelPlayAppkey};
}

// Entries are added to what `entries` already holds, and the result tells whether it holds any at
// the end, so callers pass an empty list.
bool AdsProvider::ParseFile(std::string_view body, std::vector<AdIdsData>& entries, std::string& problem) {
    // With exceptions switched off, a syntax error comes back as a discarded value, which must be
    // tested before anything is looked up in it.
    const Json root = Json::parse(body, nullptr, false);
    if (root.is_discarded()) {
        problem = "not JSON";
        return false;
    }
    // The key is checked first because `[]` on a constant JSON object must not be used with a key
    // that is not there.
    const Json* list = root.is_object() && root.contains("Android") ? &root["Android"] : nullptr;
    if (!list || !list->is_array()) {
        problem = "no list of entries";
        return false;
    }
    for (const Json& entry : *list) {
        // Items that are not objects are passed over, so a list of 1 and {} still gives one entry,
        // with every value absent.
        if (entry.is_object()) entries.push_back(parseIDs(entry));
    }
    if (entries.empty()) problem = "no entries";
    return !entries.empty();
}

void AdsProvider::Answered(const WebResponse& answer) {
    request.reset();
    if (!answer.Succeeded()) return Failed(answer.Describe());
    std::vector<AdIdsData> entries;
    std::string problem;
    if (!ParseFile(answer.body, entries, problem)) return Failed(problem);
    Apply(entries);
}

// The identifiers stay as the build gave them, so no network is asked to load again. `loaded` is
// set last, when the outcome and the match can already be read.
void AdsProvider::Failed(std::string what) {
    Log::Warning("The remote ad configuration did not come: {}", what);
    if (Adds* adds = Adds::Instance.Get()) adds->DisableInhouse = Adds::Status::Yes;
    Outcome() = "Json failed: " + what;
    IdsMatched() = false;
    Is_JsonLoaded() = true;
}

// Entries are applied in order, so the last one to give a value wins. An absent identifier keeps
// its old value, but the other settings are handed on as "" or 0: if the first entry gives an
// AdsLimit of 5 and the second gives none, SetAdLimit receives 5 and then 0.
void AdsProvider::Apply(const std::vector<AdIdsData>& entries) {
    for (const AdIdsData& entry : entries) {
        AssignIds(entry);
        GetIdsFromJson(entry);
        if (Adds* adds = Adds::Instance.Get()) {
            adds->SetAdsPercentage(entry.AdsPercentage.value_or(""));
            adds->SetPreference(entry.ad_provider.value_or(""));
            adds->SetBannerPreference(entry.ad_provider.value_or(""));
            adds->SetInhouseAdsStatus(entry.DisableInhouse.value_or(""));
            adds->SetAdsStatus(entry.DisableAds.value_or(""));
            adds->SetAdLimit(ReadCount(entry.AdsLimit));
        }
        if (TolvTimer* timer = TolvTimer::Instance.Get()) {
            timer->getTimeFromJson(ReadSeconds(entry.TimeInSec), ReadSeconds(entry.CoolDownTime));
        }
    }
    // Compared once, after all entries are in. Ads asked for under identifiers that have changed
    // are of no use under the new ones, hence the new load on both networks.
    IdsMatched() = IsIdsMatched();
    if (!IdsMatched()) {
        if (AppLovinAdsManager* max = AppLovinAdsManager::Instance.Get()) max->LoadAds();
        if (LevelPlayAdsManager* levelPlay = LevelPlayAdsManager::Instance.Get()) levelPlay->LoadAds();
    }
    Outcome() = fmt::format("Json is Loaded ! ({} entries)", entries.size());
    Is_JsonLoaded() = true;
}

void AdsProvider::AssignIds(const AdIdsData& data) {
    AddIds& ids = AddIds::Get();
    Replace(ids.AppLovinBannerId, data.AppLovinBannerId);
    Replace(ids.AppLovinBanner2Id, data.AppLovinBanner2Id);
    Replace(ids.AppLovinInterstitialId, data.AppLovinInterstitialId);
    Replace(ids.AppLovinRVId, data.AppLovinRVId);
    Replace(ids.AppLovinNativeBannerId, data.AppLovinNativeBannerId);
    Replace(ids.LevelPlayAppkey, data.LevelPlayAppkey);
    // Unlike the identifiers, the miss count is not kept when the entry leaves it out: it becomes
    // 0.
    Adds::AdsMissCount() = ReadCount(data.ad_miss_count);
}

// Adds four values for each entry, the same four kinds that GetDataFromAddidsScript copied.
void AdsProvider::GetIdsFromJson(const AdIdsData& data) {
    // A value the entry leaves out is the one in use, which it leaves as it was.
    const AddIds& ids = AddIds::Get();
    AddidsFromjson.push_back(data.AppLovinBannerId.value_or(ids.AppLovinBannerId));
    AddidsFromjson.push_back(data.AppLovinInterstitialId.value_or(ids.AppLovinInterstitialId));
    AddidsFromjson.push_back(data.AppLovinRVId.value_or(ids.AppLovinRVId));
    AddidsFromjson.push_back(data.LevelPlayAppkey.value_or(ids.LevelPlayAppkey));
}

bool AdsProvider::IsIdsMatched() {
    // The size test comes first so that the index below stays within the downloaded list; a
    // shorter list counts as no match. Each value is looked for anywhere among the build's four,
    // not at its own position.
    bool matched = AddidsFromjson.size() >= AddidsFromScript.size();
    for (size_t i = 0; matched && i < AddidsFromScript.size(); ++i) {
        matched = std::ranges::find(AddidsFromScript, AddidsFromjson[i]) != AddidsFromScript.end();
    }
    Log::Info("Matched {}", matched ? "True" : "False");
    return matched;
}

}  // namespace tiptoe
