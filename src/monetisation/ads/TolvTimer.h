#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

/// The timer ad: one interstitial at a fixed interval of play, announced by the loading panel, then a cool-down
/// during which paced interstitials give way. Game time counts, so a pause holds it.
class TolvTimer : public Component {
public:
    static void Describe(Type<TolvTimer>& type);
    static inline Ref<TolvTimer> Instance;

    /// The loading panel stays this long, in real time.
    static constexpr float kLoadingPanel = 3;
    static constexpr float kFirstWait = 3.1f;

    void OnCreate() override;
    void OnUpdate() override;

    void ResetTimer();
    void getTimeFromJson(float timee, float coolDownTime);
    void StopTimer() { Stop = true; }
    void ResumeTimer() { Stop = false; }
    void ForceStopCoolDown();
    void Debug() { DebugMode = !DebugMode; }

    bool DebugMode = false;
    float TimeToEnd = 30;
    float CoolDownTime = 0.1f;
    float tempTime = 0;
    bool Stop = false;
    bool IsAdPlaying = false;
    bool IsInCoolDown = false;

private:
    Sequence CoolDown();

    SequenceSlot CoolCoroutine;
};

/// The "ad is loading" panel before the timer ad and the interstitials that announce themselves.
class AdLoadingPrompt : public Component {
public:
    static void Describe(Type<AdLoadingPrompt>& type);
    static inline Ref<AdLoadingPrompt> Instance;

    void OnCreate() override;
    void ShowPanel(bool status);

    Ref<Object> Panel;
};

}  // namespace tiptoe
