#pragma once

#include "characters/framework/Character.h"
#include "core/services/SceneInstance.h"

namespace tiptoe {

class Collider;
class CopySmoothTransformTarget;
class DogAudio;
class DogHeadLookAt;
class Interactable;

/// Guards the small gate from beside its kennel. Its barking calls the mother; meat keeps it quiet.
class Dog : public Character {
public:
    static void Describe(Type<Dog>& type);
    /// Never null: a scene without a dog gets one that does nothing.
    static Dog* Instance();

    void OnCreate() override;
    void OnUpdate() override;

    /// A dog without a body takes no state.
    void NextState(std::shared_ptr<State> state);
    void StartGame();
    void StartIdleState();
    void PutMeat();
    /// Its mouth has reached the meat.
    void StartEatMeat();
    void ToggleHaveStick(bool has) { haveStick = has; }
    /// On for 1 only.
    void ToggleDangerZone(int value);

    Ref<DogHeadLookAt> headLookAt;
    Ref<DogAudio> dogAudio;
    Ref<Object> meat;
    Ref<CopySmoothTransformTarget> copyTransformMeat;
    Ref<Interactable> doorGate;
    float distanceToPlayer = 20, desireToSleep = 0;
    bool haveStick = true, isSleep = false, isBarking = false, isEating = false;

private:
    void DisableCopyAxisZMeat();

    static inline SceneInstance<Dog> instance;
    Ref<Object> transformDog, targetPlayer;
    Ref<Collider> dangerZone;
};

}  // namespace tiptoe
