#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "monetisation/ads/IAdsInterface.h"
#include "monetisation/ads/LocalAdNetwork.h"

namespace tiptoe {

/// The second mediation network: it starts once the remote configuration has come, with the app key as that left
/// it, reloads after every full-screen ad and shows one banner at the top. The kit behind it is our local network.
class LevelPlayAdsManager : public Component, public IAdsInterface {
public:
    static void Describe(Type<LevelPlayAdsManager>& type);
    static inline Ref<LevelPlayAdsManager> Instance;

    /// Without a configuration link the network starts this long after launch, in real time.
    static constexpr float kStartWithoutLink = 2;

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    bool IsInterstitialLoaded() override;
    void ShowInterstitial() override;
    bool IsRewardedLoaded() override;
    void ShowRewarded() override;
    void LoadAds();

    void ShowBanner();
    void HideBanner();
    bool IsBannerShowing() const;
    void OnAplicationPaused(bool isPaused);
    void Validate_IronSource();
    void InvokeBannerAgain(bool CallBanner);
    void RepairTheLevelPlayBanner();
    void RepairNowLevelPlayBanner() {}
    void ClearMemory() {}

    LocalAdNetwork& Network() { return *network; }
    bool IsStarted() const { return network->IsInitialised(); }

    bool IsBannerAdClicked = false;
    bool isLevelPlayBannerLoaded = false;

private:
    Sequence StartUp();
    Sequence Loading();
    Sequence BannerAgain(bool CallBanner);
    void Register();
    void BannerLoaded();
    void BannerFailed(const std::string& error);
    /// The player is back from where a click on the banner took him.
    void BannerScreenDismissed();
    void Revenue(AdFormat format, const std::string& unit, double revenue);

    std::unique_ptr<LocalAdNetwork> network;
    SequenceSlot LoadingCoroutine, startUp, bannerAgain;
};

}  // namespace tiptoe
