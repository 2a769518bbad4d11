/*
 * Declares a scene component that puts one LocalAdNetwork, which it owns, behind the IAdsInterface
 * calls for full-screen ads, and adds banner and native banner calls of its own. Other code
 * reaches it through the static Instance, as LevelPlayAdsManager does when its own banner fails
 * and the controller grants the fail-over. Its Loading and Initialization sequences have a slot
 * each.
 */
#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "monetisation/ads/IAdsInterface.h"
#include "monetisation/ads/LocalAdNetwork.h"

namespace tiptoe {

/// The first mediation network: its start-up a few seconds after launch, its full-screen ads, banners single, dual
/// or chosen at random, and the MREC. The kit behind it is our local test network.
class AppLovinAdsManager : public Component, public IAdsInterface {
public:
    static void Describe(Type<AppLovinAdsManager>& type);
    static inline Ref<AppLovinAdsManager> Instance;

    static constexpr float kStartDelay = 3;
    static constexpr float kPhoneBannerWidth = 320, kTabletBannerWidth = 468, kMrecWidth = 500;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    bool IsInterstitialLoaded() override;
    void ShowInterstitial() override;
    bool IsRewardedLoaded() override;
    void ShowRewarded() override;

    void LoadInterstitial();
    void LoadRewardedAd();
    void LoadAds();

    void ShowBanner();
    void CreateSmartSingleBanner();
    void CreateDualBanner();
    void CreateLeftBanner();
    void CreateRightBanner();
    void HideBanner();
    void HideBanner(const std::string& Id);
    bool IsBannerShowing() const;

    void ShowNativeBanner();
    void HideNativeBanner();

    void OpenDebugger();
    void ClearMemory() {}
    void Logger(std::string_view text);
    void UpdateBannerPos() {}

    // Dereferences the owning pointer unchecked, so the network must exist before the first call.
    LocalAdNetwork& Network() { return *network; }
    // Reports this component's own flag, whereas LevelPlayAdsManager::IsStarted asks its network
    // whether the start has been answered.
    bool IsStarted() const { return callbacksRegistered; }

    bool ShowDebug = false;
    bool IsNativeBannerLoaded = false;
    bool IsNativeBannerShowing = false;
    int hybridValue = 0;
    bool FirstBanner = true, SecondBanner = true;

private:
    Sequence Initialization();
    Sequence Loading();
    void OnInitialised();
    void CreateBanner(const std::string& unit, BannerPlace place);
    void BannerLoaded(const std::string& unit);
    void BannerFailed(const std::string& unit, const std::string& error);
    void MrecLoaded();
    void MrecFailed(const std::string& error);
    void Revenue(AdFormat format, const std::string& unit, double revenue);
    float BannerWidth() const;

    // Sole owner: references handed out by Network() die with this component, and answers still
    // pending in the network are dropped with it.
    std::unique_ptr<LocalAdNetwork> network;
    SequenceSlot LoadingCoroutine, InitializationCoroutine;
    bool callbacksRegistered = false;
};

}  // namespace tiptoe
