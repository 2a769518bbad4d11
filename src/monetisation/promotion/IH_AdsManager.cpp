#include "monetisation/promotion/IH_AdsManager.h"

namespace tiptoe {

bool IH_AdsManager::ShowInHouseAd(InHouseSlot) { return false; }

void IH_AdsManager::HideInHouseAd(InHouseSlot) {}

bool IH_AdsManager::IsShowing(InHouseSlot) { return false; }

void IH_AdsManager::HideInhouseAds() {}

}  // namespace tiptoe
