#include "monetisation/promotion/InhouseAdsHost.h"

#include "engine/base/PerRun.h"
#include "monetisation/ads/AddIds.h"
#include "monetisation/ads/AddsCalling.h"
#include "monetisation/ads/AdsProvider.h"
#include "monetisation/ads/AdsSettings.h"
#include "monetisation/ads/AppLovinAdsManager.h"

namespace tiptoe {

InhouseAdsHost& InhouseAdsHost::Current() { return PerRun<InhouseAdsHost>(); }

InhouseAdsHost::InhouseAdsHost() {
    AdsDisabled = [] { return AddsCalling::AdsDisabled(); };
    InhouseDisabled = [] { return AddsCalling::InhouseDisabled(); };
    HasConfigurationLink = [] { return !AddIds::Get().JsonLink.empty(); };
    ConfigurationLoaded = [] { return AdsProvider::Is_JsonLoaded(); };
    CanShowNativeAd = [] { return AddsCalling::Instance && AddsCalling::Instance->CanShowNativeAd; };
    ShowNativeAd = [] {
        if (AddsCalling::Instance) AddsCalling::Instance->ShowNativeAd();
    };
    HideNativeBanner = [] {
        if (AddsCalling::Instance) AddsCalling::Instance->HideNativeBanner();
    };
    IsNativeBannerShowing = [] {
        return AppLovinAdsManager::Instance && AppLovinAdsManager::Instance->IsNativeBannerShowing;
    };
    ShowBanner = [] {
        if (AddsCalling::Instance) AddsCalling::Instance->ShowBanner();
    };
    StoreAddress = [] { return AdsSettings::Get().storeAddress; };
}

}  // namespace tiptoe
