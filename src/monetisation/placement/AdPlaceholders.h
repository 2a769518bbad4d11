#pragma once

// The house's own ad hooks. They last the run and show nothing: all advertising goes through AdsManager.

#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace tiptoe {

class GameFlow;

class BannerAds : public Component {
public:
    static void Describe(Type<BannerAds>& type);

    void OnCreate() override { Owner().MakePersistent(); }
    void HandleAdLoaded();

private:
    bool isBannerLoaded = false;
};

class InterstitialAds : public Component {
public:
    static void Describe(Type<InterstitialAds>& type);

    void OnCreate() override { Owner().MakePersistent(); }
    /// None is ever shown, so the interval since the last has always passed.
    static bool CanShowAd() { return true; }
    /// Finds the computer game's ad screen, which it never shows.
    void InitializeVeskAds();

private:
    /// Known by name: it belongs to the computer's game, above this one.
    Ref<Component> veskAds;
};

class RewardedAds : public Component {
public:
    static void Describe(Type<RewardedAds>& type);

    void OnCreate() override { Owner().MakePersistent(); }
    void InitializeGameManager();
    /// Grants the reward without an ad.
    static void ShowRewardedAd(const std::function<void()>& onReward) { onReward(); }

private:
    Ref<GameFlow> gameManager;
    EventList OnReward;
};

/// These two only mark their objects.
class AddDestroyer : public Component {};
class TolvAdsSafeArea : public Component {};

}  // namespace tiptoe
