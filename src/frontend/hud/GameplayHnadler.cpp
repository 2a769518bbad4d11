#include "frontend/hud/GameplayHnadler.h"

#include "engine/cinematics/CameraBrain.h"
#include "frontend/hud/UiManager.h"

namespace tiptoe {

void GameplayHnadler::Describe(Type<GameplayHnadler>& type) {
    using T = GameplayHnadler;
    type.Field("Delay", &T::Delay).Field("OnStartEvent", &T::OnStartEvent).Field("Cameras_All", &T::Cameras_All);
    type.Field("Brain", &T::Brain).Operation("SetIt", &T::SetIt);
}

void GameplayHnadler::OnCreate() {
    if (!instance) instance = this;
}

void GameplayHnadler::SetIt() {
    OnStartEvent.Invoke();
    if (UiManager::Instance) UiManager::Instance->Focus(false);
}

}  // namespace tiptoe
