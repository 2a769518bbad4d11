/*
 * Connects buttons and triggers to cutscene directors. TimelineController acts on its one
 * director. SkipTimeline searches a list for those playing; DirectorPause remembers what it paused
 * in Gotten_Director, and SkipNew and TwoXPlayback need that, so they do nothing before a pause
 * has found one.
 */
#include "world/cutscenes/Timelines.h"

#include "core/gameflow/Cutscenes.h"
#include "engine/cinematics/Director.h"
#include "engine/ui/controls/Button.h"
#include "monetisation/ads/AdsManager.h"

namespace tiptoe {

void TimelineController::Describe(Type<TimelineController>& type) {
    using T = TimelineController;
    type.Field("Director", &T::director);
    type.Operation("SetPlayerAndPlay", &T::SetPlayerAndPlay).Operation("SkipCutScene", &T::SkipCutScene);
    // Callers can use this operation by name, but it does nothing.
    type.Operation("SettingOnCameraAndPlayer", [](T&) {});
}

void TimelineController::SetPlayerAndPlay() { director->Play(); }

void TimelineController::SkipCutScene() { SkipToLastMoment(*director); }

void SkipTimeline::Describe(Type<SkipTimeline>& type) {
    using T = SkipTimeline;
    type.Field("playableDirectors", &T::playableDirectors).Field("IsTwoXPlayingBack", &T::IsTwoXPlayingBack);
    type.Field("twoXspeedBtn", &T::twoXspeedBtn).Field("Gotten_Director", &T::Gotten_Director);
    type.Operation("Skip", &T::Skip).Operation("SkipNew", &T::SkipNew);
    type.Operation("DirectorPause", &T::DirectorPause).Operation("TwoXPlayback", &T::TwoXPlayback);
}

void SkipTimeline::Skip() {
    for (const Ref<Director>& director : playableDirectors) {
        // Empty entries in the list are passed over.
        if (!director || !director->IsPlaying()) continue;
        AdsManager::Interstitial_Ad();
        director->SetTime(director->Duration());
        return;
    }
}

void SkipTimeline::DirectorPause() {
    for (const Ref<Director>& director : playableDirectors) {
        if (!director || !director->IsPlaying()) continue;
        director->Pause();
        // Every playing director is paused, but only the last in list order is remembered: if the
        // first and third were playing, the third is the one resumed later.
        Gotten_Director = director;
    }
}

void SkipTimeline::SkipNew() {
    if (!Gotten_Director) return;
    // It was left paused by DirectorPause, so it is set going before it is moved to its last
    // moment.
    Gotten_Director->Play();
    AdsManager::Rewarded_Ad({});
    SkipToLastMoment(*Gotten_Director);
}

void SkipTimeline::TwoXPlayback() {
    if (!Gotten_Director) return;
    AdsManager::Interstitial_Ad();
    Gotten_Director->Play();
    // Playback goes on at speed 1, whatever speed the director had before, and the button
    // disappears.
    Gotten_Director->speed = 1;
    twoXspeedBtn->Owner().SetActive(false);
    IsTwoXPlayingBack = true;
}

}  // namespace tiptoe
