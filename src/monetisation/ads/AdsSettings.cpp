/*
 * Reads the ad layer's settings from a JSON file and keeps them for the run. Get triggers Load on
 * first use; Load asks ConfigurationFile::Read for the text, from the data folder or else from the
 * content, and passes it to Parse. Parse starts from the defaults in the header and overwrites
 * only the fields whose values have the right JSON type, so a partial file is valid. Errors are
 * logged or reported, and the caller still gets settings.
 */
#include "monetisation/ads/AdsSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/assets/Content.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/describe/Node.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"

namespace tiptoe {
namespace {

using Json = nlohmann::json;

// These three overloads leave `into` untouched when the key is missing or its value has another
// type, so the caller's default survives. Nothing is converted: "5" is no number and 1 is no
// boolean.
void Read(const Json& object, std::string_view key, std::string& into) {
    const auto found = object.find(key);
    if (found != object.end() && found->is_string()) into = found->get<std::string>();
}

void Read(const Json& object, std::string_view key, float& into) {
    const auto found = object.find(key);
    if (found != object.end() && found->is_number()) into = found->get<float>();
}

void Read(const Json& object, std::string_view key, bool& into) {
    const auto found = object.find(key);
    if (found != object.end() && found->is_boolean()) into = found->get<bool>();
}

// Gives an empty object for a missing section, so that reads can be chained without checks. The
// object is static because a reference to it is returned; otherwise the reference points into the
// document passed in, which must stay alive.
const Json& Section(const Json& object, std::string_view key) {
    static const Json empty = Json::object();
    const auto found = object.find(key);
    return found != object.end() && found->is_object() ? *found : empty;
}

// A network with no section at all comes out with a fill of 0 for all four formats and with an
// empty name and key.
TestNetworkSettings ReadNetwork(const Json& object) {
    TestNetworkSettings network;
    Read(object, "name", network.name);
    Read(object, "key", network.key);
    Read(object, "initSeconds", network.initSeconds);
    for (int i = 0; i < kAdFormats; ++i) {
        const AdFormat format = static_cast<AdFormat>(i);
        TestNetworkSettings::Format& settings = network.formats[i];
        // A format the network does not name is one it never fills.
        settings.fill = 0;
        const Json& section = Section(object, NameOf(format));
        Read(section, "fill", settings.fill);
        Read(section, "latencySeconds", settings.latencySeconds);
        Read(section, "failToShow", settings.failToShow);
        // Values out of range are pulled in rather than refused: a fill of 1.5 becomes 1, a
        // latency of -2 becomes 0.
        settings.fill = std::clamp(settings.fill, 0.f, 1.f);
        settings.latencySeconds = std::max(settings.latencySeconds, 0.f);
    }
    // Keyed by ad unit, so one unit can be given 0 while its format keeps a fill of 1. Entries
    // that are not numbers are left out, and those units go by their format.
    for (const auto& [unit, fill] : Section(object, "unitFill").items()) {
        if (fill.is_number()) network.unitFill[unit] = std::clamp(fill.get<float>(), 0.f, 1.f);
    }
    return network;
}

AdsSettings Load() {
    const ConfigurationFile file = ConfigurationFile::Read(AdsSettings::kFile);
    if (!file.text) {
        Log::Error("There is no ad configuration: ads stay off");
        return {};
    }
    std::string problem;
    AdsSettings settings = AdsSettings::Parse(*file.text, problem);
    // The mistake is reported, but whatever Parse could read is still used.
    if (!problem.empty()) ReportMistake(file.Where(), fmt::format("the ad configuration is broken: {}", problem));
    return settings;
}

}  // namespace

Source ConfigurationFile::Where() const { return {std::make_shared<const std::string>(path), 1}; }

ConfigurationFile ConfigurationFile::Read(std::string_view name) {
    std::error_code error;
    const std::filesystem::path own = DataFolder::Path() / name;
    // A missing or refused copy leaves `text` empty, which leads to the shipped file below. An
    // oversized copy takes the same way after its log line.
    ConfigurationFile file{ReadRegularFile(own, error, kMostBytes), true, own.string()};
    if (error == std::errc::file_too_large) {
        Log::Error("The {} of the data folder is larger than {} KB and is not read", name, kMostBytes >> 10);
    }
    // `isOwn` and `path` change together with the text, so a report names the file that was really
    // read. `text` can still be empty here, and callers must check it.
    if (!file.text) file = {Content::ReadFile(name), false, "content/" + std::string(name)};
    return file;
}

// The names stand in the order of AdFormat and must be changed together with it. They are also the
// section names in the configuration and the ad_format of revenue events, so renaming one changes
// both.
std::string_view NameOf(AdFormat format) {
    constexpr std::string_view kNames[] = {"interstitial", "rewarded", "banner", "mrec"};
    return kNames[static_cast<int>(format)];
}

AdsSettings AdsSettings::Parse(std::string_view text, std::string& problem) {
    AdsSettings settings;
    const Json root = Json::parse(text, nullptr, false);
    // A syntax error gives a discarded value, which is no object either, so this one test covers
    // broken text as well as a valid array or number.
    if (!root.is_object()) {
        problem = "it is not a JSON object";
        return settings;
    }
    const Json& ids = Section(root, "ids");
    for (auto [key, field] : {
             // One element has to spell out std::pair: the type of the bare braces after it is
             // deduced from it. A new identifier needs only a line here and its field.
             std::pair{"AppLovinInterstitialId", &AdsSettings::AppLovinInterstitialId},
             {"AppLovinRVId", &AdsSettings::AppLovinRVId},
             {"AppLovinBannerId", &AdsSettings::AppLovinBannerId},
             {"AppLovinBanner2Id", &AdsSettings::AppLovinBanner2Id},
             {"AppLovinNativeBannerId", &AdsSettings::AppLovinNativeBannerId},
             {"LevelPlayAppkey", &AdsSettings::LevelPlayAppkey},
             {"AppName", &AdsSettings::AppName},
             {"Package", &AdsSettings::Package},
             {"JsonLink", &AdsSettings::JsonLink},
             {"TenjinSdkId", &AdsSettings::TenjinSdkId},
         }) {
        Read(ids, key, settings.*field);
    }
    Read(root, "ApplovinSdkKey", settings.ApplovinSdkKey);
    if (const auto accounts = root.find("sdkKeys"); accounts != root.end() && accounts->is_array()) {
        for (const Json& account : *accounts) {
            if (!account.is_object()) continue;
            // The account is added before its fields are read, so one without a name or key stays
            // in the table with empty strings.
            SdkAccount& entry = settings.sdkKeys.emplace_back();
            Read(account, "AccountName", entry.AccountName);
            Read(account, "sdkKey", entry.sdkKey);
        }
    }
    Read(root, "storeAddress", settings.storeAddress);
    Read(root, "privacyPolicy", settings.privacyPolicy);
    // The switch is a text: a JSON `true` here is not read and leaves it empty.
    Read(root, "Disable_Ads", settings.Disable_Ads);

    const Json& remote = Section(root, "remote");
    Read(remote, "connectSeconds", settings.remote.connectSeconds);
    Read(remote, "totalSeconds", settings.remote.totalSeconds);
    // Both limits pass through float because that is the overload for numbers. The default of
    // 65536 bytes survives exactly, as do all whole numbers up to 16777216; negative limits become
    // 0.
    float maxBytes = static_cast<float>(settings.remote.maxBytes), maxRedirects = settings.remote.maxRedirects;
    Read(remote, "maxBytes", maxBytes);
    Read(remote, "maxRedirects", maxRedirects);
    settings.remote.maxBytes = static_cast<size_t>(std::max(maxBytes, 0.f));
    settings.remote.maxRedirects = static_cast<int>(std::max(maxRedirects, 0.f));

    const Json& networks = Section(root, "networks");
    settings.max = ReadNetwork(Section(networks, "max"));
    settings.levelPlay = ReadNetwork(Section(networks, "levelPlay"));
    return settings;
}

// Replaces any ads.json in that folder. It has to run before the first Get of a run, since the
// settings are not read again after that. The stream is closed at the end of the statement, so the
// file is complete on return.
void AdsSettings::Silence(const std::filesystem::path& dataFolder) {
    std::ofstream(dataFolder / kFile) << R"({"Disable_Ads": "yes"})"
                                      << "\n";
}

const AdsSettings& AdsSettings::Get() {
    struct Loaded {
        // The member initialiser does the reading, so Load runs when the per-run object is made.
        AdsSettings settings = Load();
    };
    return PerRun<Loaded>().settings;
}

}  // namespace tiptoe
