/*
 * Shows a cutscene's running time with buttons to skip it, and may follow a skip with an
 * interstitial. Each TolvPlayable listens to the Director on its own object and reports starts and
 * stops to the shared TimelineAdsController, which restarts its timer with each report. The
 * controller must therefore exist before a cutscene plays.
 */
#include "monetisation/placement/TimelineAdsController.h"

#include "core/gameflow/Cutscenes.h"
#include "engine/cinematics/Director.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "monetisation/ads/Adds.h"
#include "monetisation/ads/AdsManager.h"

namespace tiptoe {
namespace {

constexpr std::string_view kHintSeenKey = "T_Toturial";

}  // namespace

void TimelineAdsController::Describe(Type<TimelineAdsController>& type) {
    using T = TimelineAdsController;
    type.Field("timelinePanel", &T::timelinePanel).Field("DurationTxt", &T::DurationTxt);
    type.Field("SkipBtn", &T::SkipBtn).Field("SkipBigBtn", &T::SkipBigBtn);
    type.Field("Toturial", &T::Toturial).Field("BgImage", &T::BgImage).Field("MissCount", &T::MissCount);
    type.Field("IsTimelinePlaying", &T::IsTimelinePlaying).Field("CanPlayAd", &T::CanPlayAd);
    type.Operation("SkipCutscene", &T::SkipCutscene);
}

void TimelineAdsController::OnCreate() {
    if (!Instance) Instance = this;
    // Either button may be absent; both lead to the same skip.
    for (const Ref<Button>& button : {SkipBtn, SkipBigBtn}) {
        if (button) button->onClick.Add(this, &TimelineAdsController::SkipCutscene);
    }
}

// The director and the flag are stored before the restart, because the timer reads both.
void TimelineAdsController::IsTimelineBeingPlayed(Director& director, bool IsPlaying) {
    playableDirector = director;
    IsTimelinePlaying = IsPlaying;
    timer.Restart(*this, TimelineTimer());
    checkForToturial();
}

// Runs on stops as well as starts. On the first start the key reads 0, so the hint shows and
// MissCount is 0; the key is then set, and the stop that follows reads 1, hides the hint and makes
// MissCount 1.
void TimelineAdsController::checkForToturial() {
    const bool isFirstTime = Prefs::GetInt(kHintSeenKey) == 0;
    Toturial->SetActive(isFirstTime);
    BgImage->SetEnabled(isFirstTime);
    MissCount = isFirstTime ? 0 : 1;
    Prefs::SetInt(kHintSeenKey, 1);
}

Sequence TimelineAdsController::TimelineTimer() {
    // After a stop this hides the panel, and the loop below is not entered.
    timelinePanel->SetActive(IsTimelinePlaying);
    while (IsTimelinePlaying) {
        // The casts drop fractions: 75.9 seconds of 130 shows as 01:15 / 02:10.
        const int now = static_cast<int>(playableDirector->GetTime());
        const int whole = static_cast<int>(playableDirector->Duration());
        DurationTxt->SetText(fmt::format("{:02}:{:02} / {:02}:{:02}", now / 60, now % 60, whole / 60, whole % 60));
        co_await NextFrame();
    }
}

void TimelineAdsController::SkipCutscene() {
    timelinePanel->SetActive(false);
    SkipToLastMoment(*playableDirector);
    // The first skip of an installation, with the hint up, costs nothing, and neither does one in the 50-percent mode.
    const bool fullShare = Adds::Instance && Adds::Instance->Ads == Adds::AdsPercentage::P100;
    // CanPlayAd is the setting of the cutscene that started last. Past this point the skip brings
    // an ad and is counted in analytics.
    if (!CanPlayAd || MissCount == 0 || !fullShare) return;
    AdsManager::Interstitial_Ad();
    AdsManager::Analytics("Timeline_Skipped");
}

void TolvPlayable::Describe(Type<TolvPlayable>& type) {
    using T = TolvPlayable;
    type.Field("PlayOnAwake", &T::PlayOnAwake).Field("CanPlayAd", &T::CanPlayAd);
    type.Operation("playCutscene", &T::playCutscene);
    type.BoundInContent({"playCutscene"});
}

void TolvPlayable::OnCreate() {
    playableDirector = Owner().Get<Director>();
    // Without a Director nothing is subscribed, so this object reports nothing.
    if (!playableDirector) return;
    playableDirector->OnPlayed.Add(this, &TolvPlayable::OnPlayed);
    playableDirector->OnStopped.Add(this, &TolvPlayable::OnStopped);
}

void TolvPlayable::OnStart() {
    // Played from OnStart, once OnCreate has subscribed, so that the start is reported.
    if (PlayOnAwake) playCutscene();
}

void TolvPlayable::playCutscene() { playableDirector->Play(); }

void TolvPlayable::OnPlayed() {
    // Set on each start, so that a skip is judged by this cutscene and not by the one before.
    TimelineAdsController::Instance->CanPlayAd = CanPlayAd;
    TimelineAdsController::Instance->IsTimelineBeingPlayed(*playableDirector, true);
    Log::Info("Cutscene started!");
}

void TolvPlayable::OnStopped() {
    // A stop on an object already marked for removal is not reported.
    if (Owner().IsDoomed()) return;
    TimelineAdsController::Instance->IsTimelineBeingPlayed(*playableDirector, false);
    Log::Info("Cutscene ended!");
}

}  // namespace tiptoe
