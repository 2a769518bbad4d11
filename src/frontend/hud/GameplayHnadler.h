#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace tiptoe {

class CameraBrain;
class OnOffGirlBoy;

/// Releases the HUD's focus a moment after the level starts, and holds what the cutscenes switch.
class GameplayHnadler : public Component {
public:
    static void Describe(Type<GameplayHnadler>& type);
    static inline Ref<GameplayHnadler> instance;

    void OnCreate() override;
    void OnStart() override { CallLater("SetIt", Delay); }
    void SetIt();

    List<Ref<Object>> Cameras_All;
    Ref<CameraBrain> Brain;
    /// The player's child of the door ending, as the player chose it.
    Ref<OnOffGirlBoy> BoyGirlCameraScript;

private:
    void ShowChildAtTheDoor();

    float Delay = 1;
    EventList OnStartEvent;
};

}  // namespace tiptoe
