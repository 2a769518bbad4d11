#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

/// Shows the hide-banner tutorial `Delay` seconds after the first load of a scene other than the launch, once.
class TolvAutoBannerToturial : public Component {
public:
    static void Describe(Type<TolvAutoBannerToturial>& type);

    void OnCreate() override;
    void OnDestroy() override;
    void ActionInvoke();

private:
    void SceneLoaded(const std::string& scene);

    float Delay = 1;
    /// The load of the scene it came with has been seen: that scene's own tutorials come first, and the tip waits for
    /// the next one.
    bool hasSeenItsOwnScene = false;
};

/// Notes the next scene change in the log, once, until the tutorial is done.
class TolvAdsOnSceneChange : public Component {
public:
    static void Describe(Type<TolvAdsOnSceneChange>&) {}

    void OnCreate() override;
    void OnDestroy() override;

private:
    void SceneLoaded(const std::string& scene);
};

/// While its panel is open, banners stay hidden.
class HideBanner : public Component {
public:
    static void Describe(Type<HideBanner>& type);

    void OnEnable() override;
    void OnDisable() override;
    void StopHiding() { hiding.Stop(); }

private:
    Sequence KeepHidden();

    SequenceSlot hiding;
};

/// Clears in-house banner and native slots that come up late, for five seconds after a native panel closes.
class NativeAdsManager : public Component {
public:
    static void Describe(Type<NativeAdsManager>& type);
    static inline Ref<NativeAdsManager> _Instance;
    static NativeAdsManager* Instance() { return _Instance.Get(); }

    void OnCreate() override;
    void OnUpdate() override;
    void Reset();

    bool CheckBanner = false, CheckNative = false;
    bool CanShowBanner = true;

private:
    Sequence ClearLater();

    SequenceSlot co;
};

/// Shows the native ad while its panel is open, and the in-house banner slot where there are no banners.
class NativeAdsController : public Component {
public:
    static void Describe(Type<NativeAdsController>&) {}

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tiptoe
