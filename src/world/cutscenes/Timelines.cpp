#include "world/cutscenes/Timelines.h"

#include "core/gameflow/Cutscenes.h"
#include "core/gameflow/GameManager.h"
#include "core/player/FP_Control.h"
#include "core/player/FP_Lookpad.h"
#include "engine/cinematics/CameraBrain.h"
#include "engine/cinematics/Director.h"
#include "engine/ui/controls/Button.h"
#include "frontend/hud/GameplayHnadler.h"
#include "frontend/hud/UiManager.h"
#include "monetisation/ads/AdsManager.h"

namespace tiptoe {

void TimelineController::Describe(Type<TimelineController>& type) {
    using T = TimelineController;
    type.Field("Director", &T::director);
    type.Operation("SetPlayerAndPlay", &T::SetPlayerAndPlay).Operation("SkipCutScene", &T::SkipCutScene);
    type.Operation("SettingOnCameraAndPlayer", [](T&) {});
}

void TimelineController::SetPlayerAndPlay() { director->Play(); }

void TimelineController::SkipCutScene() { SkipToLastMoment(*director); }

void TimelineEvents::Describe(Type<TimelineEvents>& type) {
    using T = TimelineEvents;
    type.Field("isSkipAble", &T::isSkipAble).Field("Controller_Timeline", &T::Controller_Timeline);
    type.Field("TimelineEssentails", &T::TimelineEssentails);
    type.Field("OnEnableEvents", &T::OnEnableEvents).Field("OnDisableEvents", &T::OnDisableEvents);
}

void TimelineEvents::SetInTimeline(bool playing) {
    // When the scene ends in mid-cutscene there is nothing to give back.
    if (!playing && Owner().IsDoomed()) return;

    UiManager& hud = *UiManager::Instance;
    hud.IsInTimeline = playing;
    hud.Focus(playing);
    GameManager::instance->controller->Owner().SetActive(!playing);
    GameManager::instance->_FP_Lookpad->Owner().SetActive(!playing);
    for (const Ref<Object>& camera : GameplayHnadler::instance->Cameras_All) camera->SetActive(!playing);
    GameplayHnadler::instance->Brain->Owner().SetActive(playing);
    (playing ? OnEnableEvents : OnDisableEvents).Invoke();
    for (const Ref<Object>& object : TimelineEssentails) object->SetActive(!playing);

    if (playing && !isSkipAble) return;
    Button& skip = *hud.TimelineSkipButton;
    skip.Owner().SetActive(playing);
    skip.RemoveListeners();
    if (playing) skip.onClick.Add(&*Controller_Timeline, &TimelineController::SkipCutScene);
}

void SkipTimeline::Describe(Type<SkipTimeline>& type) {
    using T = SkipTimeline;
    type.Field("playableDirectors", &T::playableDirectors).Field("IsTwoXPlayingBack", &T::IsTwoXPlayingBack);
    type.Field("twoXspeedBtn", &T::twoXspeedBtn).Field("Gotten_Director", &T::Gotten_Director);
    type.Operation("Skip", &T::Skip).Operation("SkipNew", &T::SkipNew);
    type.Operation("DirectorPause", &T::DirectorPause).Operation("TwoXPlayback", &T::TwoXPlayback);
}

void SkipTimeline::Skip() {
    for (const Ref<Director>& director : playableDirectors) {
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
        Gotten_Director = director;
    }
}

void SkipTimeline::SkipNew() {
    if (!Gotten_Director) return;
    Gotten_Director->Play();
    AdsManager::Rewarded_Ad({});
    SkipToLastMoment(*Gotten_Director);
}

void SkipTimeline::TwoXPlayback() {
    if (!Gotten_Director) return;
    AdsManager::Interstitial_Ad();
    Gotten_Director->Play();
    Gotten_Director->speed = 1;
    twoXspeedBtn->Owner().SetActive(false);
    IsTwoXPlayingBack = true;
}

}  // namespace tiptoe
