/*
 * Fills one table of ad and app identifiers from the settings, lists its fields by name, and masks
 * values for display. Get hands out a reference to the table held through PerRun, so a change made
 * through it is seen by later callers in that run.
 */
#include "monetisation/ads/AddIds.h"

#include "engine/base/PerRun.h"
#include "monetisation/ads/AdsSettings.h"

namespace tiptoe {
namespace {

// Version, Bundle and AppleAppID are not copied, and keep the values that AddIds starts with.
AddIds FromSettings() {
    const AdsSettings& settings = AdsSettings::Get();
    AddIds ids;
    ids.AppLovinInterstitialId = settings.AppLovinInterstitialId;
    ids.AppLovinRVId = settings.AppLovinRVId;
    ids.AppLovinBannerId = settings.AppLovinBannerId;
    ids.AppLovinBanner2Id = settings.AppLovinBanner2Id;
    ids.AppLovinNativeBannerId = settings.AppLovinNativeBannerId;
    ids.LevelPlayAppkey = settings.LevelPlayAppkey;
    ids.AppName = settings.AppName;
    ids.Package = settings.Package;
    ids.JsonLink = settings.JsonLink;
    ids.TenjinSdkId = settings.TenjinSdkId;
    return ids;
}

}  // namespace

AddIds& AddIds::Get() {
    struct Table {
        AddIds ids = FromSettings();
    };
    return PerRun<Table>().ids;
}

// Each row sets one of two member pointers: Bundle the second, the others the first. A reader must
// test which one is set. The array is static, so the span stays valid after the return.
std::span<const AddIds::Field> AddIds::Fields() {
    using T = AddIds;
    static const Field fields[] = {
        {"AppLovinInterstitialId", &T::AppLovinInterstitialId, nullptr, true},
        {"AppLovinRVId", &T::AppLovinRVId, nullptr, true},
        {"AppLovinBannerId", &T::AppLovinBannerId, nullptr, true},
        {"AppLovinBanner2Id", &T::AppLovinBanner2Id, nullptr, true},
        {"AppLovinNativeBannerId", &T::AppLovinNativeBannerId, nullptr, true},
        {"LevelPlayAppkey", &T::LevelPlayAppkey, nullptr, true},
        {"AppName", &T::AppName},
        {"Package", &T::Package},
        {"Version", &T::Version},
        {"Bundle", nullptr, &T::Bundle},
        {"AppleAppID", &T::AppleAppID},
        {"JsonLink", &T::JsonLink, nullptr, true},
        {"TenjinSdkId", &T::TenjinSdkId, nullptr, true},
    };
    return fields;
}

// Ten characters ending in "ij" become "******ij (10)", while seven give "****** (7)", as two
// shown characters would reveal too much of a short value.
std::string Masked(std::string_view secret) {
    constexpr size_t kShown = 2, kLongEnough = 8;
    if (secret.empty()) return "(empty)";
    std::string masked = "******";
    if (secret.size() >= kLongEnough) masked += secret.substr(secret.size() - kShown);
    return masked + " (" + std::to_string(secret.size()) + ")";
}

}  // namespace tiptoe
