#pragma once

#include "core/services/Singleton.h"

namespace tiptoe {

/// The store-page object that the networks touch when their ads show or are clicked. There is no store page to open
/// on this platform.
class AppstoreHandler : public Singleton<AppstoreHandler> {
public:
    static void Describe(Type<AppstoreHandler>& type);

    void ResetTheScreen() {}
    void ResetTheBanner();
    void ResetBannerAndOrientation() {}
    void StopTheTime() {}
    void ResumeTheTime() {}
    void openAppInStore(std::string_view appID);
    void appstoreClosed();

    std::vector<std::string> splitarray;
    std::string version;
    float CurrentTime = 1;

private:
    Sequence BannerAfterAFrame();
};

/// One account of the first network and its key.
struct ApplovinSDKProperties {
    std::string AccountName, sdkKey;
};

/// Where the first network's key is kept.
struct SdkKeyScriptable {
    std::string ApplovinSdkKey;
};

/// The first network's accounts and keys, from the configuration; never shown.
namespace SdkKeyManager {

/// The key the build uses; none when the configuration has none.
std::optional<SdkKeyScriptable> GetSdkObject();
const std::vector<ApplovinSDKProperties>& Sdk_Keys();
/// The first account whose name or key is exactly the text.
const ApplovinSDKProperties* GetSDKProperty(std::string_view StringToMatch);

}  // namespace SdkKeyManager
}  // namespace tiptoe
