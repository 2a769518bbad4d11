#include "monetisation/ads/AppstoreHandler.h"

#include "monetisation/ads/AdsSettings.h"
#include "monetisation/ads/LevelPlayAdsManager.h"

namespace tiptoe {

void AppstoreHandler::Describe(Type<AppstoreHandler>& type) {
    using T = AppstoreHandler;
    type.Field("splitarray", &T::splitarray).Field("version", &T::version).Field("CurrentTime", &T::CurrentTime);
    type.Operation("ResetTheScreen", &T::ResetTheScreen).Operation("ResetTheBanner", &T::ResetTheBanner);
    type.Operation("openAppInStore", &T::openAppInStore).Operation("appstoreClosed", &T::appstoreClosed);
}

void AppstoreHandler::ResetTheBanner() { StartSequence(BannerAfterAFrame()); }

Sequence AppstoreHandler::BannerAfterAFrame() {
    // Instance and the loaded flag are read after the wait, so a manager that went away or lost
    // its banner during that frame is left alone.
    co_await NextFrame();
    LevelPlayAdsManager* levelPlay = LevelPlayAdsManager::Instance.Get();
    if (levelPlay && levelPlay->isLevelPlayBannerLoaded) levelPlay->RepairNowLevelPlayBanner();
}

void AppstoreHandler::openAppInStore(std::string_view) {
    Log::Info("AppstoreHandler:: Cannot open Appstore in Editor.");
}

void AppstoreHandler::appstoreClosed() { Log::Info("AppstoreHandler:: Appstore closed."); }

namespace SdkKeyManager {

std::optional<SdkKeyScriptable> GetSdkObject() {
    const std::string& key = AdsSettings::Get().ApplovinSdkKey;
    if (key.empty()) return std::nullopt;
    return SdkKeyScriptable{key};
}

// The entries are copies of the configured accounts, in configuration order, which decides the
// winner in GetSDKProperty.
const std::vector<ApplovinSDKProperties>& Sdk_Keys() {
    struct Table {
        std::vector<ApplovinSDKProperties> keys;
        Table() {
            for (const SdkAccount& account : AdsSettings::Get().sdkKeys)
                keys.push_back({account.AccountName, account.sdkKey});
        }
    };
    return PerRun<Table>().keys;
}

// The pointer leads into the Sdk_Keys table and is not the caller's to delete; no match gives
// null.
const ApplovinSDKProperties* GetSDKProperty(std::string_view StringToMatch) {
    for (const ApplovinSDKProperties& entry : Sdk_Keys()) {
        if (entry.AccountName == StringToMatch || entry.sdkKey == StringToMatch) return &entry;
    }
    return nullptr;
}

}  // namespace SdkKeyManager
}  // namespace tiptoe
