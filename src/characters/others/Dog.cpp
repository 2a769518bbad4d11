/*
 * Keeps the facts about the dog that its states share and runs the state machine over them. Each
 * frame updates the current state, then measures the player's distance and shifts the desire to
 * sleep; the states read these fields and pick their successors through NextState. StartGame
 * resets the fields, PutMeat begins the eating state, and StartEatMeat raises the flag that state
 * waits for.
 */
#include "characters/others/Dog.h"

#include "characters/others/DogAudio.h"
#include "characters/others/DogHeadLookAt.h"
#include "characters/others/DogStates.h"
#include "core/interactions/Interactable.h"
#include "engine/physics/Collider.h"
#include "world/helpers/Followers.h"

namespace tiptoe {

void Dog::Describe(Type<Dog>& type) {
    using T = Dog;
    type.Base<Character>().Field("transformDog", &T::transformDog).Field("targetPlayer", &T::targetPlayer);
    type.Field("meat", &T::meat).Field("dangerZone", &T::dangerZone).Field("doorGate", &T::doorGate);
    type.Field("distanceToPlayer", &T::distanceToPlayer).Field("desireToSleep", &T::desireToSleep);
    type.Field("haveStick", &T::haveStick).Field("isSleep", &T::isSleep);
    type.Field("isBarking", &T::isBarking).Field("isEating", &T::isEating);
    type.Operation("StartGame", &T::StartGame).Operation("StartIdleState", &T::StartIdleState);
    type.Operation("PutMeat", &T::PutMeat).Operation("StartEatMeat", &T::StartEatMeat);
    type.Operation("DisableCopyAxisZMeat", &T::DisableCopyAxisZMeat);
    type.Operation("ToggleHaveStick", &T::ToggleHaveStick).Operation("ToggleDangerZone", &T::ToggleDangerZone);
}

Dog* Dog::Instance() { return instance.GetOrAdd("AI.Dog.Dog"); }

void Dog::OnCreate() {
    // Claimed before the first state is made, because a DogState finds its dog through Instance().
    instance.Claim(*this);
    Character::OnCreate();
    headLookAt = Owner().Get<DogHeadLookAt>();
    dogAudio = Owner().Get<DogAudio>();
    if (meat) copyTransformMeat = meat->Get<CopySmoothTransformTarget>();
    StartIdleState();
}

void Dog::OnUpdate() {
    constexpr float kFullDesire = 10, kTiringRate = 0.04f, kRestingRate = 0.05f;
    if (!anim) return;
    stateMachine.Update();
    // Measured after the state has run, so a state works with the distance of the frame before.
    distanceToPlayer = Distance(transformDog->Position(), targetPlayer->Position());
    // Rises while awake, 250 seconds from 0 to 10, and falls while asleep. An awake dog at 10 also
    // takes the second branch, so its value hovers there.
    if (!isSleep && desireToSleep < kFullDesire) {
        desireToSleep += kTiringRate * Time::Delta();
    } else if (desireToSleep > 0) {
        desireToSleep -= kRestingRate * Time::Delta();
    }
}

void Dog::NextState(std::shared_ptr<State> state) {
    if (anim) Character::NextState(std::move(state));
}

void Dog::StartGame() {
    haveStick = true;
    isSleep = isBarking = isEating = false;
    // At exactly 10 none of the distance tests in DogIdleState::OnUpdate passes, so the new state
    // does nothing until a real distance is measured.
    distanceToPlayer = 10;
    desireToSleep = 0;
    StartIdleState();
}

void Dog::StartIdleState() { NextState(std::make_shared<DogIdleState>()); }

void Dog::PutMeat() { NextState(std::make_shared<DogEatingState>()); }

void Dog::StartEatMeat() {
    isEating = true;
    copyTransformMeat->SetEnabled(true);
    CallLater("DisableCopyAxisZMeat", 0.1f);
}

void Dog::DisableCopyAxisZMeat() { copyTransformMeat->DisableRotationAxisName("X"); }

void Dog::ToggleDangerZone(int value) { dangerZone->SetEnabled(value == 1); }

}  // namespace tiptoe
