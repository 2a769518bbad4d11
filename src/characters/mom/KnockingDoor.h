#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

class Collider;
class Controller_Animation;
class Interactable;

/// The mother knocks her way out of the storeroom, against the nightstand that bars its door.
class KnockingDoor : public Component {
public:
    static void Describe(Type<KnockingDoor>& type);

    void OnStart() override;
    void OnUpdate() override;

    void Knock();
    void BigKnock();
    void ToggleLockedExit(bool on) { isExitLocked = on; }

private:
    void FreeNightstand();
    void Release();

    Ref<Object> doorStoreroom, nightstand, triggerCloseDoor;
    /// Hold the nightstand in place until the first knock.
    Ref<Collider> boxA, boxB, boxC;
    /// The nightstand's shape before the first knock, and after it.
    Ref<Collider> meshColliderNightstand, boxColliderNightstand;
    Ref<Controller_Animation> controller_Animation;
    bool isExitLocked = false, enoughSpaceToGetOut = false, startKnocking = false, startBigKnocking = false;
    /// The rotations of the shut door and of the nightstand that bars it.
    Quat targetDoor{1, 0, 0, 0}, targetNightstand{1, 0, 0, 0};
};

}  // namespace tiptoe
