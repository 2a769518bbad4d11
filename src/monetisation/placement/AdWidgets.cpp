/*
 * Opens links, hands out a puzzle-skip reward and slows the game while a panel is up. The two link
 * components decide in OnStart whether their object stays, so their links must be set before that.
 */
#include "monetisation/placement/AdWidgets.h"

#include "core/localisation/LocalizationUtils.h"
#include "core/services/TolvHaptics.h"
#include "engine/audio/AudioListener.h"
#include "engine/platform/Application.h"
#include "engine/scene/Find.h"
#include "monetisation/ads/AdsManager.h"

namespace tiptoe {

void GoToLink::Describe(Type<GoToLink>& type) {
    type.Field("androidLink", &GoToLink::androidLink).Field("desktopLink", &GoToLink::desktopLink);
    type.Field("iosLink", &GoToLink::iosLink).Field("url", &GoToLink::url).Operation("OpenLink", &GoToLink::OpenLink);
}

void GoToLink::OnStart() {
    // Replaces any url the scene gave: OpenLink follows desktopLink alone.
    url = desktopLink;
    if (url.empty()) Owner().SetActive(false);
}

void GoToLink::OpenLink() { Application::OpenUrl(url); }

void OpenTgOrYoutube::Describe(Type<OpenTgOrYoutube>& type) {
    using T = OpenTgOrYoutube;
    type.Field("tgLink", &T::tgLink).Field("youTubeLink", &T::youTubeLink).Operation("OpenLink", &T::OpenLink);
}

void OpenTgOrYoutube::OnStart() {
    localizationUtils = Find<LocalizationUtils>();
    if (tgLink.empty() && youTubeLink.empty()) Owner().SetActive(false);
}

void OpenTgOrYoutube::OpenLink() {
    constexpr int kRussian = 0;
    // Without a LocalizationUtils in the scene the player counts as not Russian and gets
    // youTubeLink.
    const bool russian = localizationUtils && localizationUtils->languageId == kRussian;
    Application::OpenUrl(russian ? tgLink : youTubeLink);
}

void SkipPuzzleAds::Describe(Type<SkipPuzzleAds>& type) {
    using T = SkipPuzzleAds;
    type.Field("onWatchedReward", &T::onWatchedReward);
    type.Operation("SkipPuzzle", &T::SkipPuzzle).Operation("StartEvent", &T::StartEvent);
    type.BoundInContent({"SkipPuzzle", "StartEvent"});
}

// The reward listeners run first, so the skip is granted whatever becomes of the ad.
void SkipPuzzleAds::SkipPuzzle() {
    StartEvent();
    AdsManager::PresistAdCalling();
    TolvHaptics::Play(VibrationTypes::Reward);
}

void PauseOnShow::Describe(Type<PauseOnShow>& type) { type.Operation("PauseApp", &PauseOnShow::PauseApp); }

void PauseOnShow::PauseApp(bool state) {
    constexpr float kCreep = 0.0001f;
    AudioListener::SetPaused(state);
    // A second pause must not store the creep itself. From scale 1, the first call stores 1 and
    // sets 0.0001; a repeat skips the store, so resuming still returns to 1.
    if (state && Time::Scale() != kCreep) currentTimeScale = Time::Scale();
    Time::SetScale(state ? kCreep : currentTimeScale);
}

}  // namespace tiptoe
