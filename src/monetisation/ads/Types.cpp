/*
 * Registers the component types of the ad code with the type registry.
 */
#include "monetisation/ads/Types.h"

#include "engine/describe/TypeRegistry.h"
#include "monetisation/ads/AdScreen.h"
#include "monetisation/ads/Adds.h"
#include "monetisation/ads/AddsCalling.h"
#include "monetisation/ads/AdsProvider.h"
#include "monetisation/ads/AppLovinAdsManager.h"
#include "monetisation/ads/AppstoreHandler.h"
#include "monetisation/ads/LevelPlayAdsManager.h"
#include "monetisation/ads/TOLVAdsTest.h"
#include "monetisation/ads/TolvTimer.h"

namespace tiptoe {

void RegisterAdTypes(TypeRegistry& types) {
    // A new ad component has to be added to one of these two lists, because nothing here finds
    // types by itself.
    types.Add<Adds, AddsCalling, AdsProvider, AppLovinAdsManager, LevelPlayAdsManager, TolvTimer, AdLoadingPrompt>();
    types.Add<AdScreen, AppstoreHandler, TOLVAdsTest, TOLVAdsMenuItem>();
}

}  // namespace tiptoe
