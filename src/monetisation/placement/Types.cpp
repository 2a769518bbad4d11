/*
 * Hands the ad placement components to the registry in a single call. They are passed as template
 * arguments, so a component that is renamed or removed stops the build here instead of failing at
 * run time, and its header has to be included above.
 */
#include "monetisation/placement/Types.h"

#include "engine/describe/TypeRegistry.h"
#include "monetisation/placement/AdPlaceholders.h"
#include "monetisation/placement/AdWidgets.h"
#include "monetisation/placement/BannerOverlays.h"
#include "monetisation/placement/HideBannerHandler.h"
#include "monetisation/placement/PracticeAds.h"
#include "monetisation/placement/TimelineAdsController.h"

namespace tiptoe {

void RegisterAdPlacementTypes(TypeRegistry& types) {
    types.Add<BannerAds, InterstitialAds, RewardedAds, AddDestroyer, TolvAdsSafeArea>();
    types.Add<GoToLink, OpenTgOrYoutube, SkipPuzzleAds, PauseOnShow>();
    types.Add<PracticeAds, TimelineAdsController, TolvPlayable>();
    types.Add<HideBannerHandler, HideBannerBtnController>();
    types.Add<TolvAutoBannerToturial, TolvAdsOnSceneChange, HideBanner, NativeAdsManager, NativeAdsController>();
}

}  // namespace tiptoe
