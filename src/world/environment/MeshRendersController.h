#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

class AnimationInteraction;
class Interactable;
class MeshRenderer;

/// Draws a room's contents only while the player is in it or can see into it. Content that lists no renderers gets
/// every one below it.
class MeshRendersController : public Component {
public:
    static void Describe(Type<MeshRendersController>& type);

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void ForceEnableMeshRender(bool on);
    /// Leaving hides nothing until the next update of the state.
    void SetIsPlayerInside(bool on);
    void SetCanSeePlayer(bool on);
    void UpdateStateMeshRender();
    /// For a room that is also seen from the Bedroom.
    void SecondDoorForce(bool on);
    /// Takes every renderer below this object.
    void findMeshRender();

private:
    List<Ref<MeshRenderer>> meshRenders;
    bool DisableOnStart = true;
    Ref<Interactable> door;
    Ref<AnimationInteraction> doorAnim;
    bool isPlayerInside = false, canSeePlayer = false;
};

}  // namespace tiptoe
