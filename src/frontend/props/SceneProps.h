#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointer/Listeners.h"

namespace tiptoe {

class Animator;
class AnimatorController;
class Clip;
class Image;
class Renderer;
class TrackCart;
class TwoBoneIk;
class Widget;

/// A lookout: when the player, or else the mother, comes near, it sets off its animators and turns to face whoever it
/// was, and then rests. A forced one only plays, without turning.
class Shukher : public Component {
public:
    static void Describe(Type<Shukher>& type);

    void OnUpdate() override;

    void ActivateAnimTrigger();
    void ForceActivateAnimTrigger();

    List<Ref<Animator>> animators;
    Ref<Object> target, targetMom;
    std::string nameAnimTrigger;
    float distanceActivate = 0;
    /// The share of the remaining turn made in a second.
    float currentSpeedBodyLookAtPoint = 5;
    bool isNeedBodyLookAtTarget = false;
    bool isForce = false;
    Ref<Object> currentTarget;

private:
    void TurnToTarget();
};

/// The two hands' reach of a jointed figure.
struct FullBodyIk {
    static void Describe(Type<FullBodyIk>& type);

    Ref<TwoBoneIk> leftHand, rightHand;
};

/// Puts the diary into the boy's hands.
class BoyHoldingDiary : public Component {
public:
    static void Describe(Type<BoyHoldingDiary>& type);

    void SetIk(bool status);
    void Test() { SetIk(true); }

    Ref<Object> DairyInHand, LeftHand, RightHand;
    FullBodyIk IK;
};

/// What the friend's ending hides while it plays: models and the on-screen hints that would stand in its way.
class ThingsWeNeedToTurnOff : public Component {
public:
    static void Describe(Type<ThingsWeNeedToTurnOff>& type);

    void AllSkinsRendersOff();
    void DisableAllUnnecessaryObjects();

    List<Ref<Object>> AllObjectsAreNotNecessary;
    List<Ref<Renderer>> AllSkinRenderes;
    List<Ref<Object>> Un_necessary_objects;
};

/// Plays one clip on its object's animator again and again, putting the object back where it stood before each pass.
class DisplayAnimation : public Component {
public:
    static void Describe(Type<DisplayAnimation>& type);

    void OnCreate() override;

    Asset<Clip> animationClip;

private:
    Sequence PlayOnce();

    Ref<Animator> animator;
    Vec3 initialPosition{0};
    Quat initialRotation{1, 0, 0, 0};
    SequenceSlot playing;
};

/// Spins about the vertical at 100 degrees a second.
class Rotate : public Component {
public:
    static void Describe(Type<Rotate>& type);

    void OnStart() override { angle = Owner().LocalEuler(); }
    void OnUpdate() override;

    Vec3 angle{0};
};

/// Turns about the vertical under a finger or the mouse dragged across it.
class RotateOnTap : public Component, public ColliderPressListener {
public:
    static void Describe(Type<RotateOnTap>& type);

    void OnColliderDragged(const PointerEvent& event) override;

    /// Degrees per pixel.
    float rotSpeed = 3;
};

/// A car on a track whose wheels turn while it rides.
class RotateWheels : public Component {
public:
    static void Describe(Type<RotateWheels>& type);

    void OnUpdate() override;
    void Handlestate(bool state) { Moving = state; }

    List<Ref<Object>> CarWheels;
    Ref<TrackCart> Cart;
    bool Moving = false;
};

/// A developer's tool: spawns a copy of a character, whose controller L and K then swap.
class SpawnAndChangeAnimator : public Component {
public:
    static void Describe(Type<SpawnAndChangeAnimator>& type);

    void OnStart() override;
    void OnUpdate() override;

    Asset<AnimatorController> OldOne, NewOne;
    Ref<Object> CharacterToSpawn, Position;
    Ref<Object> Obj;
    Ref<Animator> Anim;

private:
    Sequence SpawnLater();
};

/// Hides the pointing hand when the scene starts.
class MousePositionTracker : public Component {
public:
    static void Describe(Type<MousePositionTracker>& type);

    void OnStart() override;

    Ref<Image> HandImage;
};

/// Keeps an element as wide as its picture is shown, within the picture's box.
class AdjustWidthToImage : public Component {
public:
    static void Describe(Type<AdjustWidthToImage>& type);

    void OnStart() override;
    void OnUpdate() override;
    void Adjust();

    Ref<Image> targetImage;

private:
    Ref<Widget> _rectTransform;
};

}  // namespace tiptoe
