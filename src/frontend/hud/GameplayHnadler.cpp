/*
 * Once the level has started and Delay has run out, SetIt fires the start events and takes the HUD
 * out of focus. The same component shows and dresses the chosen child when Zavaru reports the
 * ending at the door.
 */
#include "frontend/hud/GameplayHnadler.h"

#include "characters/others/Zavaru.h"
#include "engine/cinematics/CameraBrain.h"
#include "frontend/customisation/CustomizeEquiper.h"
#include "frontend/hud/UiManager.h"

namespace tiptoe {

void GameplayHnadler::Describe(Type<GameplayHnadler>& type) {
    using T = GameplayHnadler;
    type.Field("Delay", &T::Delay).Field("OnStartEvent", &T::OnStartEvent).Field("Cameras_All", &T::Cameras_All);
    type.Field("Brain", &T::Brain).Field("BoyGirlCameraScript", &T::BoyGirlCameraScript);
    type.Operation("SetIt", &T::SetIt);
}

void GameplayHnadler::OnCreate() {
    if (!instance) instance = this;
    // The component that holds instance is the one that listens, so a second copy in the scene
    // does not answer the door as well.
    if (instance == this) Zavaru::OnEndingDoor().Add(this, &GameplayHnadler::ShowChildAtTheDoor);
}

void GameplayHnadler::ShowChildAtTheDoor() {
    if (!BoyGirlCameraScript) return;
    // The model waits hidden until now; showing it dresses it.
    BoyGirlCameraScript->Owner().SetActive(true);
    BoyGirlCameraScript->Check();
    BoyGirlCameraScript->SetIt();
}

void GameplayHnadler::SetIt() {
    OnStartEvent.Invoke();
    if (UiManager::Instance) UiManager::Instance->Focus(false);
}

}  // namespace tiptoe
