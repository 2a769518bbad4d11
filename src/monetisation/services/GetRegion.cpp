/*
 * Runs two web requests in a row: the first fetches the device's public address, the second asks
 * for the country of that address. OnStart fills in missing service URLs and starts SetCountry,
 * which calls Ask and then waits frame by frame until the callback has filled the shared answer.
 * Failures are logged and end the lookup, leaving the stored "IsRussia" as it was.
 */
#include "monetisation/services/GetRegion.h"

#include <arpa/inet.h>

#include <nlohmann/json.hpp>

#include "engine/base/Strings.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Prefs.h"
#include "monetisation/promotion/PromoSettings.h"

namespace tiptoe {
namespace {

constexpr float kStartDelay = 2;
const WebLimits kEchoLimits{.connectSeconds = 5, .totalSeconds = 10, .maxBytes = 256, .maxRedirects = 3};
// 64 << 10 is 65536 bytes, room for a JSON document, where the echo needs just one short line.
const WebLimits kCountryLimits{.connectSeconds = 5, .totalSeconds = 10, .maxBytes = 64 << 10, .maxRedirects = 3};

}  // namespace

void GetRegion::Describe(Type<GetRegion>& type) {
    type.Field("echoServiceUrl", &GetRegion::echoServiceUrl);
    type.Field("geolocationServiceUrl", &GetRegion::geolocationServiceUrl).Field("ended", &GetRegion::ended);
}

bool GetRegion::IsAddressLiteral(std::string_view text) {
    if (text.empty() || text.size() > INET6_ADDRSTRLEN) return false;
    // inet_pton reads up to a terminating zero, which a string_view does not promise.
    const std::string address(text);
    // Sized for the 16 bytes of IPv6, so the 4 of IPv4 fit too; the parsed bytes themselves are
    // not used.
    unsigned char bytes[sizeof(in6_addr)];
    return inet_pton(AF_INET, address.c_str(), bytes) == 1 || inet_pton(AF_INET6, address.c_str(), bytes) == 1;
}

void GetRegion::OnStart() {
    // Addresses of the scene's own come first; otherwise the configuration's, which names none as shipped.
    const PromoSettings& settings = PromoSettings::Get();
    if (echoServiceUrl.empty()) echoServiceUrl = settings.echoService;
    if (geolocationServiceUrl.empty()) geolocationServiceUrl = settings.geolocationService;
    if (!echoServiceUrl.empty() && !geolocationServiceUrl.empty()) StartSequence(SetCountry());
}

void GetRegion::Ask(const std::string& url, const WebLimits& limits) {
    // Cleared before sending, or the wait for the second answer would end at once on the first.
    answer = nullptr;
    request = WebRequest::Get(
        url, [this](const WebResponse& response) { answer = std::make_shared<WebResponse>(response); }, limits);
}

Sequence GetRegion::SetCountry() {
    co_await RealSeconds(kStartDelay);
    // The destructor sets the flag on each way out from here on, including the early co_return
    // lines.
    struct EndMark {
        bool& ended;
        ~EndMark() { ended = true; }
    } endMark{ended};

    Ask(echoServiceUrl, kEchoLimits);
    while (!answer) co_await NextFrame();
    // Copied out because the next Ask drops the answer; trimming removes a trailing line break
    // that would fail the literal check.
    const std::string address(Trim(answer->body));
    if (!answer->Succeeded()) co_return Log::Error("Failed to get IP address");
    // The answer becomes part of an address: anything but an address literal could point the request elsewhere.
    if (!IsAddressLiteral(address)) co_return Log::Error("Failed to get IP address: the answer is not an address");

    Ask(geolocationServiceUrl + address + "/json/", kCountryLimits);
    while (!answer) co_await NextFrame();
    request = nullptr;
    if (!answer->Succeeded()) co_return Log::Error("Failed to get country data");
    // With exceptions off, malformed text gives a discarded value, which the object test below
    // turns away along with arrays and bare values.
    const nlohmann::json json = nlohmann::json::parse(answer->body, nullptr, false);
    if (!json.is_object()) co_return Log::Error("Failed to get country data: the answer is not JSON");

    IpApiData data;
    if (const auto field = json.find("country_name"); field != json.end() && field->is_string()) {
        data.country_name = field->get<std::string>();
    }
    // A missing or non-text country_name leaves the name empty and so stores 0. The comparison is
    // exact, capitals included.
    Prefs::SetInt("IsRussia", data.country_name == "Russia" ? 1 : 0);
}

}  // namespace tiptoe
