#pragma once

#include "engine/base/List.h"
#include "engine/scene/Component.h"

namespace tiptoe {

class CrossPromoController;

/// The in-house slots by kind.
enum class InHouseSlot { Big, Native, TopBanner, SmartBanner, InHouseAd, Icon };

/// The in-house slots of the scene by kind, for the ad controller to show and hide in place of network ads.
class IH_AdsManager : public Component {
public:
    static void Describe(Type<IH_AdsManager>& type);
    static inline Ref<IH_AdsManager> _Instance;
    static IH_AdsManager* Instance() { return _Instance.Get(); }

    void OnCreate() override;

    // What the ad controller asks of the live registry; without one, no slot has anything to show.
    /// Shows that slot's ad; false when there is no such slot or it has nothing to show.
    static bool ShowInHouseAd(InHouseSlot slot);
    static void HideInHouseAd(InHouseSlot slot);
    static bool IsShowing(InHouseSlot slot);
    /// Hides every slot of the loaded scenes.
    static void HideInhouseAds();
    CrossPromoController* Slot(InHouseSlot slot) const;

    void ShowInHouseAd(CrossPromoController* crossPromo);
    void HideInHouseAd(CrossPromoController* crossPromo);
    /// In-house ads are off: every slot goes.
    void DestroyCrossPromo();

    Ref<CrossPromoController> Big, Native, TopBanner, SmartBanner, InHouseAd, Icon;
    /// The slots that are set, in the order above.
    List<Ref<CrossPromoController>> promoControllers;
};

}  // namespace tiptoe
