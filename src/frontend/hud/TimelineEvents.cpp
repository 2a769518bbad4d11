/*
 * Hands the screen to a cutscene and back through one method, called with true on enable and false
 * on disable. Most settings take the flag or its opposite, so the way back mirrors the way in and
 * needs no record of the earlier state.
 */
#include "frontend/hud/TimelineEvents.h"

#include "core/gameflow/GameFlow.h"
#include "core/player/FP_Control.h"
#include "core/player/FP_Lookpad.h"
#include "engine/cinematics/CameraBrain.h"
#include "engine/ui/controls/Button.h"
#include "frontend/hud/GameplayHnadler.h"
#include "frontend/hud/UiManager.h"
#include "world/cutscenes/Timelines.h"

namespace tiptoe {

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
    GameFlow::instance->controller->Owner().SetActive(!playing);
    GameFlow::instance->_FP_Lookpad->Owner().SetActive(!playing);
    // All the listed cameras come on at the end, whether or not they were on before.
    for (const Ref<Object>& camera : GameplayHnadler::instance->Cameras_All) camera->SetActive(!playing);
    GameplayHnadler::instance->Brain->Owner().SetActive(playing);
    (playing ? OnEnableEvents : OnDisableEvents).Invoke();
    for (const Ref<Object>& object : TimelineEssentails) object->SetActive(!playing);

    // The start of a cutscene that cannot be skipped leaves the button alone, while the end goes
    // on to hide it.
    if (playing && !isSkipAble) return;
    Button& skip = *hud.TimelineSkipButton;
    skip.Owner().SetActive(playing);
    // Clearing first keeps one cutscene's listener from staying on for the next.
    skip.RemoveListeners();
    if (playing) skip.onClick.Add(&*Controller_Timeline, &TimelineController::SkipCutScene);
}

}  // namespace tiptoe
