/*
 * Gives small scene props their behaviour: a lookout that notices people, hands that hold a diary,
 * a repeating clip, things that spin or are dragged round, and an element fitted to its picture.
 * The components share no state and do not call one another; each works from its own fields. The
 * lookout moves through phases: OnUpdate watches, ActivateAnimTrigger starts the turn, and
 * TurnToTarget ends it by disabling the component.
 */
#include "frontend/props/SceneProps.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Clip.h"
#include "engine/animation/TwoBoneIk.h"
#include "engine/cinematics/TrackCart.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Prefabs.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widget.h"

namespace tiptoe {
namespace {

constexpr float kSpinDegreesPerSecond = 100;
constexpr float kWheelCartSpeed = 5;
constexpr float kSpawnDelay = 1.5f;
/// A lookout that has turned this close to its target rests.
constexpr float kFacingDegrees = 1;

}  // namespace

void Shukher::Describe(Type<Shukher>& type) {
    using T = Shukher;
    type.Field("animators", &T::animators).Field("target", &T::target).Field("targetMom", &T::targetMom);
    type.Field("nameAnimTrigger", &T::nameAnimTrigger).Field("distanceActivate", &T::distanceActivate);
    type.Field("currentSpeedBodyLookAtPoint", &T::currentSpeedBodyLookAtPoint);
    type.Field("isNeedBodyLookAtTarget", &T::isNeedBodyLookAtTarget).Field("isForce", &T::isForce);
    type.Field("currentTarget", &T::currentTarget);
    type.Operation("ActivateAnimTrigger", &T::ActivateAnimTrigger);
    type.Operation("ForceActivateAnimTrigger", &T::ForceActivateAnimTrigger);
}

void Shukher::OnUpdate() {
    // While it turns, nobody is watched for, so the triggers are not set again and currentTarget
    // stays whoever came near.
    if (isNeedBodyLookAtTarget) return TurnToTarget();
    const Vec3 here = Owner().Position();
    // `target` is tried first and wins when both are near. A distance equal to distanceActivate
    // counts as near: with 3, someone at 3 sets it off and someone at 3.1 does not.
    for (const Ref<Object>& someone : {target, targetMom}) {
        if (!someone || Distance(someone->Position(), here) > distanceActivate) continue;
        currentTarget = someone;
        ActivateAnimTrigger();
        return;
    }
}

void Shukher::ActivateAnimTrigger() {
    for (const Ref<Animator>& animator : animators)
        if (animator) animator->SetTrigger(nameAnimTrigger);
    if (!isForce) isNeedBodyLookAtTarget = true;
}

void Shukher::ForceActivateAnimTrigger() {
    // Stays set, so later calls of ActivateAnimTrigger play without turning as well.
    isForce = true;
    ActivateAnimTrigger();
}

void Shukher::TurnToTarget() {
    if (!currentTarget) return;
    Vec3 toward = currentTarget->Position() - Owner().Position();
    // Dropping the height keeps the body upright, turning only about the vertical.
    toward.y = 0;
    // A target at the same spot, or straight above or below, gives no direction, and normalising a
    // zero vector would spoil the rotation.
    if (glm::length(toward) < 1e-4f) return;
    const Quat wanted = LookRotation(glm::normalize(toward));
    if (Angle(Owner().Rotation(), wanted) > kFacingDegrees) {
        // Each frame covers a share of what remains: at 90 degrees, speed 5 and a frame of 0.02 s
        // the share is 0.1, so 9 degrees are turned and 81 remain. The steps keep shrinking, so
        // the turn ends at a threshold and not at an exact match.
        Owner().SetRotation(Slerp(Owner().Rotation(), wanted, currentSpeedBodyLookAtPoint * Time::Delta()));
        return;
    }
    isNeedBodyLookAtTarget = false;
    // Disabling stops OnUpdate; otherwise someone still standing near would set it off again on
    // the next frame.
    SetEnabled(false);
}

void FullBodyIk::Describe(Type<FullBodyIk>& type) {
    type.Field("leftHand", &FullBodyIk::leftHand).Field("rightHand", &FullBodyIk::rightHand);
}

void BoyHoldingDiary::Describe(Type<BoyHoldingDiary>& type) {
    using T = BoyHoldingDiary;
    type.Field("DairyInHand", &T::DairyInHand).Field("LeftHand", &T::LeftHand).Field("RightHand", &T::RightHand);
    type.Field("IK", &T::IK);
    type.Operation("SetIk", &T::SetIk).Operation("Test", &T::Test);
}

void BoyHoldingDiary::SetIk(bool status) {
    for (auto [ik, hand] : {std::pair{IK.rightHand, RightHand}, std::pair{IK.leftHand, LeftHand}}) {
        // The target and weight are set before the solver is switched, so an enabled one already
        // has its hand to reach for.
        ik->target = hand;
        ik->rotationWeight = 1;
        ik->SetEnabled(status);
    }
    DairyInHand->SetActive(true);
}

void ThingsWeNeedToTurnOff::Describe(Type<ThingsWeNeedToTurnOff>& type) {
    using T = ThingsWeNeedToTurnOff;
    type.Field("AllObjectsAreNotNecessary", &T::AllObjectsAreNotNecessary);
    type.Field("AllSkinRenderes", &T::AllSkinRenderes).Field("Un_necessary_objects", &T::Un_necessary_objects);
    type.Operation("AllSkinsRendersOff", &T::AllSkinsRendersOff);
    type.Operation("DisableAllUnnecessaryObjects", &T::DisableAllUnnecessaryObjects);
}

// Renderers are only switched off, leaving their objects active, while the listed objects are
// deactivated whole. Every entry in both lists must be set; DisableAllUnnecessaryObjects passes
// over empty ones.
void ThingsWeNeedToTurnOff::AllSkinsRendersOff() {
    for (const Ref<Renderer>& renderer : AllSkinRenderes) renderer->SetEnabled(false);
    for (const Ref<Object>& object : Un_necessary_objects) object->SetActive(false);
}

void ThingsWeNeedToTurnOff::DisableAllUnnecessaryObjects() {
    for (const Ref<Object>& object : AllObjectsAreNotNecessary)
        if (object) object->SetActive(false);
}

void DisplayAnimation::Describe(Type<DisplayAnimation>& type) {
    type.Field("animationClip", &DisplayAnimation::animationClip);
}

void DisplayAnimation::OnCreate() {
    animator = Owner().Get<Animator>();
    if (!animationClip || !animator) {
        Mistake("Animator or AnimationClip is not assigned!");
        return;
    }
    // Taken before the first pass, because the clip may move the object.
    initialPosition = Owner().LocalPosition();
    initialRotation = Owner().LocalRotation();
    playing.Restart(*this, PlayOnce());
}

// Despite its name it loops for as long as the sequence runs, waiting out the clip's length and
// restoring the pose before each replay.
Sequence DisplayAnimation::PlayOnce() {
    for (;;) {
        animator->PlayClip(animationClip);
        co_await Seconds(animationClip->Length());
        Owner().SetLocalPosition(initialPosition);
        Owner().SetLocalRotation(initialRotation);
    }
}

void Rotate::Describe(Type<Rotate>& type) { type.Field("angle", &Rotate::angle); }

void Rotate::OnUpdate() {
    // The angle is added up in the field and not read back from the object, so converting a
    // rotation to Euler angles cannot make it jump. A frame of 0.02 s adds 2 degrees.
    angle.y += kSpinDegreesPerSecond * Time::Delta();
    Owner().SetLocalEuler(angle);
}

void RotateOnTap::Describe(Type<RotateOnTap>& type) { type.Field("rotSpeed", &RotateOnTap::rotSpeed); }

void RotateOnTap::OnColliderDragged(const PointerEvent& event) {
    // Multiplying from the left turns about the world's vertical, however the object is tilted. A
    // drag of 10 to the right at rotSpeed 3 turns it by -30 degrees.
    Owner().SetRotation(AngleAxis(-event.delta.x * rotSpeed, kUp) * Owner().Rotation());
}

void RotateWheels::Describe(Type<RotateWheels>& type) {
    using T = RotateWheels;
    type.Field("CarWheels", &T::CarWheels).Field("Cart", &T::Cart).Field("Moving", &T::Moving);
    type.Operation("Handlestate", &T::Handlestate);
}

void RotateWheels::OnUpdate() {
    if (!Moving) return;
    // Written on every moving frame, so a speed set elsewhere does not last while Moving is true.
    Cart->speed = kWheelCartSpeed;
    // One full turn per unit of speed each second: 5 gives 1800 degrees a second, or 36 in a frame
    // of 0.02 s.
    const float degrees = Cart->speed * 360 * Time::Delta();
    for (const Ref<Object>& wheel : CarWheels) wheel->Rotate(Vec3(degrees, 0, 0));
}

void SpawnAndChangeAnimator::Describe(Type<SpawnAndChangeAnimator>& type) {
    using T = SpawnAndChangeAnimator;
    type.Field("OldOne", &T::OldOne).Field("NewOne", &T::NewOne);
    type.Field("CharacterToSpawn", &T::CharacterToSpawn).Field("Position", &T::Position);
    type.Property("Obj", [](T& self) { return self.Obj.Get(); });
}

void SpawnAndChangeAnimator::OnStart() { StartSequence(SpawnLater()); }

Sequence SpawnAndChangeAnimator::SpawnLater() {
    co_await Seconds(kSpawnDelay);
    Object& copy = Instantiate(*CharacterToSpawn, Position->Position(), Position->Rotation());
    Obj = copy;
    Anim = copy.Get<Animator>();
}

void SpawnAndChangeAnimator::OnUpdate() {
    // Anim is empty until SpawnLater has made the copy, so the keys do nothing before then.
    if (!Anim) return;
    if (Input::KeyDown(Key::L)) Anim->SetController(NewOne);
    // Checked last, so K wins if both keys go down in the same frame.
    if (Input::KeyDown(Key::K)) Anim->SetController(OldOne);
}

void MousePositionTracker::Describe(Type<MousePositionTracker>& type) {
    type.Field("HandImage", &MousePositionTracker::HandImage);
}

void MousePositionTracker::OnStart() { HandImage->Owner().SetActive(false); }

void AdjustWidthToImage::Describe(Type<AdjustWidthToImage>& type) {
    type.Field("targetImage", &AdjustWidthToImage::targetImage).Operation("Adjust", &AdjustWidthToImage::Adjust);
}

void AdjustWidthToImage::OnStart() {
    _rectTransform = Owner().Get<Widget>();
    if (targetImage) Adjust();
}

// Repeated every frame, so a changed sprite or box is followed without anyone calling Adjust.
void AdjustWidthToImage::OnUpdate() { Adjust(); }

void AdjustWidthToImage::Adjust() {
    if (!targetImage || !targetImage->sprite || !_rectTransform) return;
    const Vec2 box = targetImage->Size();
    // The width of a picture fitted inside the box with its proportions kept. In a box of 200 by
    // 100, an aspect of 1.5 gives 150, while an aspect of 3 would give 300 and is held to 200.
    const float width = std::min(box.x, box.y * targetImage->sprite->Aspect());
    // The widget's asked width is both its own size and what a layout around it gives it.
    _rectTransform->SetWidth(width);
}

}  // namespace tiptoe
