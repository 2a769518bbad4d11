#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace tiptoe {

class WebRequest;
struct WebLimits;
struct WebResponse;

/// Looks up once, shortly after its scene starts, whether the device's public address lies in Russia, and stores
/// "IsRussia". It asks nothing unless both services are configured; the address is never logged.
class GetRegion : public Component {
public:
    static void Describe(Type<GetRegion>& type);

    struct IpApiData {
        std::string country_name;
    };

    void OnStart() override;

    /// Whether an echo answer is an IP address literal that may go into the geolocation address.
    static bool IsAddressLiteral(std::string_view text);
    /// The lookup has come to its end, whatever it found.
    bool HasEnded() const { return ended; }

private:
    Sequence SetCountry();
    /// Sends a GET whose answer lands in `answer`.
    void Ask(const std::string& url, const WebLimits& limits);

    /// The echo service answers with the caller's public address as bare text.
    std::string echoServiceUrl;
    /// The address goes after this, then "/json/".
    std::string geolocationServiceUrl;
    std::shared_ptr<WebRequest> request;
    std::shared_ptr<WebResponse> answer;
    bool ended = false;
};

}  // namespace tiptoe
