#pragma once

namespace tiptoe {

/// The in-house slots by kind.
enum class InHouseSlot { Big, Native, TopBanner, SmartBanner, InHouseAd, Icon };

/// Our own ads for our other games, which the ad controller shows by kind when no network has one.
/// Until the slots have something of their own, none has anything to show.
class IH_AdsManager {
public:
    /// Shows that slot's ad; false when it has nothing to show.
    static bool ShowInHouseAd(InHouseSlot slot);
    static void HideInHouseAd(InHouseSlot slot);
    static bool IsShowing(InHouseSlot slot);
    /// Hides every live slot, and removes the slots that sit in a list.
    static void HideInhouseAds();
};

}  // namespace tiptoe
