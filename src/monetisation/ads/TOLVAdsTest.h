#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

class Image;
class Text;

/// The developer's ad panel: a button for every ad of both networks and of the in-house slots, what came of the
/// remote configuration, and the identifiers in use, masked.
class TOLVAdsTest : public Component {
public:
    static void Describe(Type<TOLVAdsTest>& type);

    void OnStart() override;

    void ShowBanner();
    void HideBanner();
    void Toggle_Banner_Type(Object& button);
    void ShowInterstitial();
    void AdIsLoadingAd();
    void ShowRewarded();
    void ReteUs();
    void NativeRating();
    void MoreGames();
    void ShowNative();
    /// Switches the native-ad panel component of the pressed button on or off.
    void NativeAdsController(Object& button);
    void HideNative();
    void ShowAppOpen();
    void ShowInhouseAd();
    void ShowInhouseBanner();
    void ShowInhouseAppOpen();
    void ShowInhouseNative();
    void HideInhouse();
    void Show_AddIds();
    void AppLovin_ShowBanner();
    void AppLovin_HideBanner();
    void AppLovin_LoadAds();
    void AppLovin_ShowInterstitial();
    void AppLovin_ShowRewarded();
    void ApplovinOpenDebugger();
    void IS_ShowBanner();
    void IS_HideBanner();
    void IS_LoadAds();
    void IS_ShowInterstitial();
    void IS_ShowRewarded();

    /// The label of the banner-type button.
    static std::string BannerTypeLabel();

private:
    Sequence FirstRun();

    Ref<Text> JsonStatusText;
    Ref<Image> IdsMatchStatusText;
    Ref<Object> TextPrefab, AddIdsPanel, IdsScrollview;
};

/// Marks the ad toolkit's menu; it does nothing.
class TOLVAdsMenuItem : public Component {
public:
    static void Describe(Type<TOLVAdsMenuItem>&) {}
};

}  // namespace tiptoe
