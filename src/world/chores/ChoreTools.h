#pragma once

#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"

namespace tiptoe {

class Animator;
class Collider;
class Interactable;
class ParticleSystem;

/// Swings, and cleans what its head passes over, while the player holds the interact control.
class FloorTool : public Component {
public:
    void OnUpdate() override;

protected:
    Ref<Animator> anim;
    Ref<Collider> trigger;
};

class BroomController : public FloorTool {
public:
    static void Describe(Type<BroomController>& type);

    void AddDust();
    void AddGarbage();

private:
    Ref<ParticleSystem> particleDust, particleSweep;
};

class MopController : public FloorTool {
public:
    static void Describe(Type<MopController>& type);
};

/// Moves the brush from the player's hand into the toilet while he stands by it and holds the interact control.
class ToiletBrushController : public Component {
public:
    static void Describe(Type<ToiletBrushController>& type);

    void OnUpdate() override;

private:
    Ref<Animator> animUpDown, animLeftRightDown, animLeak;
    Ref<Object> lookTarget, cameraPlayer, toiletBrush, toiletBrushInHand;
    Ref<Interactable> capToilet;
};

/// The broom's head: it hits garbage.
class BroomTrigger : public Component, public TriggerListener {
public:
    void OnTriggerEnter(Collider& other) override;
};

/// The mop's head: it hits dirt.
class MopTrigger : public Component, public TriggerListener {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace tiptoe
