/*
 * Reads promotion.json into one `PromoSettings` per run. The first `Get` runs `Load`, which passes
 * the file's text to `Parse`; that starts from the defaults and overwrites the values it finds in
 * the right form. A value of the wrong type does not stop the reading: the first one is described
 * in `problem` and reported, and the others still count.
 */
#include "monetisation/promotion/PromoSettings.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/describe/Node.h"
#include "monetisation/ads/AdsSettings.h"

namespace tiptoe {
namespace {

using Json = nlohmann::json;

// A section that is missing or is no object reads as an empty one, so its keys keep their
// defaults. The empty object is static because a reference to it is returned.
const Json& Section(const Json& object, std::string_view key) {
    static const Json empty = Json::object();
    const auto found = object.find(key);
    return found != object.end() && found->is_object() ? *found : empty;
}

void Read(const Json& object, std::string_view key, std::string& into, std::string& problem) {
    const auto found = object.find(key);
    if (found == object.end()) return;
    if (found->is_string()) {
        into = found->get<std::string>();
    } else if (problem.empty()) {
        problem = fmt::format("\"{}\" is not a text", key);
    }
}

/// A whole number of at least 0; one that is not leaves the default.
template <class Number>
void ReadCount(const Json& object, std::string_view key, Number& into, std::string& problem) {
    const auto found = object.find(key);
    if (found == object.end()) return;
    // -1 and 12.0 are not unsigned numbers in JSON and are refused, and so is 3000000000 for an
    // `int`, which ends at 2147483647. 0 is taken.
    if (found->is_number_unsigned() &&
        found->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<Number>::max())) {
        into = found->get<Number>();
    } else if (problem.empty()) {
        problem = fmt::format("\"{}\" is not a whole number of at least 0", key);
    }
}

PromoSettings Load() {
    const ConfigurationFile file = ConfigurationFile::Read(PromoSettings::kFile);
    // Without the file nothing is asked, which is what the shipped one says too.
    if (!file.text) return {};
    std::string problem;
    PromoSettings settings = PromoSettings::Parse(*file.text, problem);
    if (!problem.empty())
        ReportMistake(file.Where(), fmt::format("the promotion configuration is broken: {}", problem));
    return settings;
}

}  // namespace

// `problem` should come in empty: a value of the wrong type is noted only while it is, and nothing
// is written to it when the text is in order.
PromoSettings PromoSettings::Parse(std::string_view text, std::string& problem) {
    PromoSettings settings;
    const Json root = Json::parse(text, nullptr, false);
    if (!root.is_object()) {
        problem = "it is not a JSON object";
        return settings;
    }
    const Json& lists = Section(root, "descriptors");
    // The keys come from `NameOf`, so `kKinds` has to stay equal to the number of names there.
    for (int kind = 0; kind < kKinds; ++kind) {
        Read(lists, NameOf(static_cast<InHouse>(kind)), settings.descriptors[kind], problem);
    }
    Read(lists, "videos", settings.videos, problem);
    const Json& region = Section(root, "region");
    Read(region, "echoService", settings.echoService, problem);
    Read(region, "geolocationService", settings.geolocationService, problem);
    Read(root, "amazonStoreAddress", settings.amazonStoreAddress, problem);
    const Json& limits = Section(root, "limits");
    ReadCount(limits, "mostEntries", settings.limits.mostEntries, problem);
    ReadCount(limits, "mostDownloadBytes", settings.limits.mostDownloadBytes, problem);
    ReadCount(limits, "mostPixels", settings.limits.mostPixels, problem);
    return settings;
}

const PromoSettings& PromoSettings::Get() {
    struct Loaded {
        PromoSettings settings = Load();
    };
    return PerRun<Loaded>().settings;
}

}  // namespace tiptoe
