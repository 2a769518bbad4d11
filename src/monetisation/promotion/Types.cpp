/*
 * Hands the promotion components to the type registry in a single Add call. A new component in
 * this folder needs its header included here and its name added to that list.
 */
#include "monetisation/promotion/Types.h"

#include "engine/describe/TypeRegistry.h"
#include "monetisation/promotion/CrossPromoController.h"
#include "monetisation/promotion/IH_AdsManager.h"
#include "monetisation/promotion/IH_VideoAdsManager.h"
#include "monetisation/promotion/LevelsAdsHandler.h"
#include "monetisation/promotion/PopupView.h"
#include "monetisation/promotion/ScreenOrientation_Handler.h"

namespace tiptoe {

void RegisterPromotionTypes(TypeRegistry& types) {
    types.Add<CrossPromoController, IH_AdsManager, IH_VideoAdsManager, LevelsAdsHandler, ScreenOrientation_Handler,
              NativePopup, PopupView>();
}

}  // namespace tiptoe
