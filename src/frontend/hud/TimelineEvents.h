#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace tiptoe {

class TimelineController;

/// While it is enabled the player is out of the game, the cutscene's cameras have the screen and the HUD is in focus.
class TimelineEvents : public Component {
public:
    static void Describe(Type<TimelineEvents>& type);

    void OnEnable() override { SetInTimeline(true); }
    void OnDisable() override { SetInTimeline(false); }

private:
    void SetInTimeline(bool playing);

    bool isSkipAble = false;
    Ref<TimelineController> Controller_Timeline;
    /// Hidden for as long as it lasts.
    List<Ref<Object>> TimelineEssentails;
    EventList OnEnableEvents, OnDisableEvents;
};

}  // namespace tiptoe
