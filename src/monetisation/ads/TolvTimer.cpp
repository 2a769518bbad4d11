/*
 * Counts play time down to a timer ad and then holds the count through a cool-down. OnUpdate
 * subtracts frame time from tempTime, asks AddsCalling for the ad at zero and starts CoolDown,
 * which refills the count. IsInCoolDown and IsAdPlaying both block the countdown, but IsAdPlaying
 * is only read here, so other code must set and clear it. AdLoadingPrompt is a separate component
 * that switches a panel on and off.
 */
#include "monetisation/ads/TolvTimer.h"

#include "engine/platform/Application.h"
#include "engine/scene/Find.h"
#include "engine/scene/Scenes.h"
#include "monetisation/ads/Adds.h"
#include "monetisation/ads/AddsCalling.h"
#include "monetisation/ads/AdsManager.h"

namespace tiptoe {
namespace {

// An empty first-scene name counts as not being in the launch scene, so it does not hold the timer
// back.
bool InLaunchScene() { return !Scenes::First().empty() && Scenes::ActiveName() == Scenes::First(); }

}  // namespace

void TolvTimer::Describe(Type<TolvTimer>& type) {
    using T = TolvTimer;
    type.Field("DebugMode", &T::DebugMode).Field("TimeToEnd", &T::TimeToEnd).Field("CoolDownTime", &T::CoolDownTime);
    type.Field("tempTime", &T::tempTime).Field("Stop", &T::Stop).Field("IsAdPlaying", &T::IsAdPlaying);
    type.Field("IsInCoolDown", &T::IsInCoolDown);
    type.Operation("StopTimer", &T::StopTimer).Operation("ResumeTimer", &T::ResumeTimer);
    type.Operation("ForceStopCoolDown", &T::ForceStopCoolDown).Operation("Debug", &T::Debug);
}

void TolvTimer::OnCreate() {
    if (!Instance) Instance = *this;
    tempTime = TimeToEnd;
}

void TolvTimer::ResetTimer() {
    // At P50 the interval doubles, so ads come about half as often: 30 seconds become 60.
    const bool halved = Adds::Instance && Adds::Instance->Ads == Adds::AdsPercentage::P50;
    tempTime = halved ? TimeToEnd * 2 : TimeToEnd;
}

void TolvTimer::getTimeFromJson(float timee, float coolDownTime) {
    // Zero switches the timer off and leaves both stored times as they were; ResumeTimer can start
    // it again.
    if (timee == 0) {
        Stop = true;
        return;
    }
    TimeToEnd = timee;
    ResetTimer();
    CoolDownTime = coolDownTime;
}

void TolvTimer::ForceStopCoolDown() {
    if (!CoolCoroutine.IsRunning()) return;
    CoolCoroutine.Stop();
    // The stopped sequence never reaches its own last line, so the flag has to be cleared here.
    IsInCoolDown = false;
}

void TolvTimer::OnUpdate() {
    if (Stop || AddsCalling::AdsDisabled()) return;
    if (!DebugMode && InLaunchScene()) return;
    if (IsInCoolDown || IsAdPlaying || !Application::HasFocus()) return;
    tempTime -= Time::Delta();
    if (tempTime > 0) return;
    if (AddsCalling* controller = AddsCalling::Instance.Get()) controller->PersistentShowAds(kLoadingPanel, true, true);
    AdsManager::Analytics("Timer_Ad");
    // tempTime stays at or below zero until CoolDown refills it, so this flag is what prevents
    // another request on the next frame.
    IsInCoolDown = true;
    if (!CoolCoroutine.IsRunning()) CoolCoroutine.Restart(*this, CoolDown());
}

Sequence TolvTimer::CoolDown() {
    // Slightly longer than the 3-second loading panel, so that IsAdPlaying is not read too early.
    // With the defaults the cool-down lasts at least 3.1 + 0.1 = 3.2 seconds.
    co_await Seconds(kFirstWait);
    while (IsAdPlaying) co_await NextFrame();
    co_await Seconds(CoolDownTime);
    ResetTimer();
    IsInCoolDown = false;
}

void AdLoadingPrompt::Describe(Type<AdLoadingPrompt>& type) {
    type.Field("Panel", &AdLoadingPrompt::Panel).Operation("ShowPanel", &AdLoadingPrompt::ShowPanel);
}

void AdLoadingPrompt::OnCreate() {
    // A second prompt removes its whole owner object, and the first stays the instance.
    if (Instance && Instance.Get() != this) return Owner().Destroy();
    Instance = *this;
}

void AdLoadingPrompt::ShowPanel(bool status) {
    if (Panel) Panel->SetActive(status);
}

}  // namespace tiptoe
