/*
 * Shows or hides a list of renderers as one group. Outside calls set two flags, for the player
 * being inside and for the player being in sight, and the door's opening and the end of its
 * closing animation rerun the same decision while this component is enabled. Every path ends in
 * ForceEnableMeshRender, which changes no flag, so a later update can override a forced state.
 */
#include "world/environment/MeshRendersController.h"

#include "characters/dad/Dad.h"
#include "characters/framework/PlayerState.h"
#include "core/interactions/AnimationInteraction.h"
#include "core/interactions/Interactable.h"
#include "engine/render/MeshRenderer.h"

namespace tiptoe {

void MeshRendersController::Describe(Type<MeshRendersController>& type) {
    using T = MeshRendersController;
    type.Field("meshRenders", &T::meshRenders).Field("DisableOnStart", &T::DisableOnStart);
    type.Field("door", &T::door).Field("doorAnim", &T::doorAnim);
    type.Field("isPlayerInside", &T::isPlayerInside).Field("canSeePlayer", &T::canSeePlayer);
    type.Operation("ForceEnableMeshRender", &T::ForceEnableMeshRender);
    type.Operation("SetIsPlayerInside", &T::SetIsPlayerInside).Operation("SetCanSeePlayer", &T::SetCanSeePlayer);
    type.Operation("UpdateStateMeshRender", &T::UpdateStateMeshRender);
    type.Operation("SecondDoorForce", &T::SecondDoorForce).Operation("findMeshRender", &T::findMeshRender);
}

void MeshRendersController::OnCreate() {
    // OnStart's hiding goes through this list, so the list has to be filled before then.
    if (meshRenders.empty()) findMeshRender();
}

void MeshRendersController::OnEnable() {
    if (door) door->OnOpen.Add(this, &MeshRendersController::UpdateStateMeshRender);
    if (doorAnim) doorAnim->OnCloseEnd.Add(this, &MeshRendersController::UpdateStateMeshRender);
}

void MeshRendersController::OnStart() {
    if (DisableOnStart) ForceEnableMeshRender(false);
}

// Takes back what OnEnable added, so that enabling again does not leave two handlers on the same
// event.
void MeshRendersController::OnDisable() {
    if (door) door->OnOpen.RemoveAll(this);
    if (doorAnim) doorAnim->OnCloseEnd.RemoveAll(this);
}

void MeshRendersController::ForceEnableMeshRender(bool on) {
    for (const auto& renderer : meshRenders) renderer->SetEnabled(on);
}

void MeshRendersController::SetIsPlayerInside(bool on) {
    isPlayerInside = on;
    // Entering shows the contents at once, without asking about sight or the door.
    if (on) ForceEnableMeshRender(true);
}

void MeshRendersController::SetCanSeePlayer(bool on) {
    canSeePlayer = on;
    UpdateStateMeshRender();
}

void MeshRendersController::UpdateStateMeshRender() {
    // Being inside outranks the rest, so a door that closes behind the player does not empty the
    // room.
    if (isPlayerInside) return;
    // Away from home, canSeePlayer alone decides; at home the door must be open too. With
    // canSeePlayer and isPlayerAtHome both true and the door closed, the result is false and the
    // contents are hidden. The door is read only when the earlier tests have not settled the
    // answer.
    ForceEnableMeshRender(canSeePlayer && (!PlayerState::Instance()->isPlayerAtHome || door->IsOpened()));
}

void MeshRendersController::SecondDoorForce(bool on) {
    const std::string& place = Ref<Dad>(Dad::Instance())->currentPlacePlayer;
    // In any other place the call leaves the renderers as they are, even when `on` is false.
    if (place == "Bedroom" || place == "BedroomCloset") ForceEnableMeshRender(on);
}

void MeshRendersController::findMeshRender() {
    // Starting from an empty list lets this run again without listing a renderer twice.
    meshRenders.clear();
    for (MeshRenderer* renderer : Owner().GetAllInChildren<MeshRenderer>(true)) {
        // A renderer on this very object is left out, so the search never adds it to the group.
        if (&renderer->Owner() != &Owner()) meshRenders.emplace_back(renderer);
    }
}

}  // namespace tiptoe
