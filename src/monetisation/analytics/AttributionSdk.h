#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tiptoe {

/// The attribution service of the device, of our own: it reaches no server, but keeps a record of the calls made on
/// it, so that a test or a developer can see that the game connects, and connects before the ad networks start.
/// It checks the key as the real service would, and a malformed one connects nothing.
class AttributionSdk {
public:
    enum class AppStoreType { Unspecified, GooglePlay };

    /// The run's instance for this key. The key itself is never recorded or logged.
    static AttributionSdk& GetInstance(std::string_view sdkKey);
    /// Every call of this run, in order: "GetInstance", "SetAppStoreType GooglePlay", "Connect", "Event NAME",
    /// "SubscribeImpressions NETWORK".
    static const std::vector<std::string>& Calls();

    void SetAppStoreType(AppStoreType type);
    /// False, with a warning in the log, when the key was not 32 capital letters and digits.
    bool Connect();
    void SendEvent(std::string_view name);
    /// An ad network hands over its impressions, once it has started.
    void SubscribeImpressions(std::string_view network);

    bool IsConnected() const { return connected; }
    bool KeyIsWellFormed() const { return keyWellFormed; }

private:
    bool keyWellFormed = false;
    bool connected = false;
};

}  // namespace tiptoe
