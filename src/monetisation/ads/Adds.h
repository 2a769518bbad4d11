#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

/// The persistent ad object: what the ad layer is set to (banners, pacing, which network goes first, the remote
/// switches, the impression limit). The launch scene and the house both hold one; a later one removes itself.
class Adds : public Component {
public:
    enum class BannerType { TopBanner, SmartBanner, None };
    enum class SmartType { Single, Dual, Hybrid };
    enum class AdsPercentage { P100, P50 };
    enum class AdPrefKey { IronSource, Max };
    /// For the remote switches, Yes means that the feature is off.
    enum class Status { Yes, No };
    enum class Memory { None, _1GB, _2GB, _3GB, _4GB };

    static void Describe(Type<Adds>& type);
    static inline Ref<Adds> Instance;
    /// Paced interstitials still to be skipped in this run.
    static int& AdsMissCount();

    /// The first banner waits this long in game time.
    static constexpr float kFirstBannerDelay = 7;

    void OnCreate() override;
    void OnStart() override;

    void SetAdsPercentage(std::string_view Percentage);
    void SetPreference(std::string_view AdProvider);
    void SetBannerPreference(std::string_view AdProvider);
    void SetSmartTypePreference(std::string_view AdProvider);
    void SetSmartTypeSingleWith50PerAds();
    static bool CheckStatus(std::string_view status);
    void SetAdsStatus(std::string_view isActive);
    void SetInhouseAdsStatus(std::string_view isActive);
    void SetAdLimit(int val);
    void AdImpressionDetected();
    static bool IsPortrait();
    static bool isIpad();
    static bool HaveMemory() { return true; }

    BannerType Banner = BannerType::None;
    SmartType smartType = SmartType::Single;
    Status DisableAds = Status::No;
    Status DisableInhouse = Status::No;
    Status CanShowBannerHideBtn = Status::No;
    AdPrefKey PrefKey = AdPrefKey::IronSource;
    AdPrefKey BannerPrefKey = AdPrefKey::IronSource;
    AdsPercentage Ads = AdsPercentage::P100;
    Memory LowMemoryDevice = Memory::_2GB;
    int deviceMem = 0, deviceMemNeeded = 0;
    int AdsLimit = 0;
    bool CanCount = true;

private:
    Sequence StartUp();
    /// A network word: IronSource, Max, or none for an empty or unknown one.
    static std::optional<AdPrefKey> ReadNetworkWord(std::string_view word, std::string_view unknownError);
};

}  // namespace tiptoe
