/*
 * Keeps the scene's in-house slots by kind and passes show and hide requests on to them. The
 * static calls go through the first registry created and do nothing, or answer false, without one.
 * OnCreate gathers the slots that are set into a list, which the video manager walks to start
 * their downloads.
 */
#include "monetisation/promotion/IH_AdsManager.h"

#include "engine/scene/Find.h"
#include "monetisation/promotion/CrossPromoController.h"

namespace tiptoe {

void IH_AdsManager::Describe(Type<IH_AdsManager>& type) {
    using T = IH_AdsManager;
    type.Field("Big", &T::Big).Field("Native", &T::Native).Field("TopBanner", &T::TopBanner);
    type.Field("SmartBanner", &T::SmartBanner).Field("InHouseAd", &T::InHouseAd).Field("Icon", &T::Icon);
    type.Operation("DestroyCrossPromo", &T::DestroyCrossPromo);
}

void IH_AdsManager::OnCreate() {
    // A later registry does not take the place of the first, but it still fills its own list.
    if (!_Instance) _Instance = this;
    promoControllers.clear();
    for (const Ref<CrossPromoController>& slot : {Big, Native, TopBanner, SmartBanner, InHouseAd, Icon}) {
        if (slot) promoControllers.push_back(slot);
    }
}

CrossPromoController* IH_AdsManager::Slot(InHouseSlot slot) const {
    switch (slot) {
        case InHouseSlot::Big: return Big.Get();
        case InHouseSlot::Native: return Native.Get();
        case InHouseSlot::TopBanner: return TopBanner.Get();
        case InHouseSlot::SmartBanner: return SmartBanner.Get();
        case InHouseSlot::InHouseAd: return InHouseAd.Get();
        case InHouseSlot::Icon: return Icon.Get();
    }
    return nullptr;
}

// True means that the slot was asked to show, not that its window is up: ShowAd starts a sequence
// that may still end without showing.
bool IH_AdsManager::ShowInHouseAd(InHouseSlot slot) {
    CrossPromoController* shown = Instance() ? Instance()->Slot(slot) : nullptr;
    if (!shown || !shown->HasSomethingToShow()) return false;
    shown->ShowAd();
    return true;
}

void IH_AdsManager::HideInHouseAd(InHouseSlot slot) {
    // The inner call picks the overload that takes a pointer, which accepts the null of an unset
    // slot.
    if (Instance()) Instance()->HideInHouseAd(Instance()->Slot(slot));
}

bool IH_AdsManager::IsShowing(InHouseSlot slot) {
    const CrossPromoController* shown = Instance() ? Instance()->Slot(slot) : nullptr;
    return shown && shown->IsShowing;
}

// Searches for the components instead of using the registry, so it works without one and reaches
// slots that no field names.
void IH_AdsManager::HideInhouseAds() {
    for (CrossPromoController* slot : FindAll<CrossPromoController>(true)) slot->HideInhouseAd();
}

void IH_AdsManager::ShowInHouseAd(CrossPromoController* crossPromo) {
    if (crossPromo) crossPromo->ShowAd();
}

void IH_AdsManager::HideInHouseAd(CrossPromoController* crossPromo) {
    if (crossPromo) crossPromo->HideInhouseAd();
}

void IH_AdsManager::DestroyCrossPromo() {
    for (const Ref<CrossPromoController>& slot : promoControllers) {
        if (slot) slot->Owner().Destroy();
    }
    // Emptied so that a later walk over the list finds nothing to fetch. The fields by kind are
    // not reset here.
    promoControllers.clear();
}

}  // namespace tiptoe
