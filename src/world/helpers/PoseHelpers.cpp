/*
 * Components that place, turn, scale or respawn their object when content calls their operations.
 * The setters write fixed values from their fields, and RandomRotate draws its angles.
 * ChangePosition keeps two saved places that ManagerChangePosition can save or load for a whole
 * list at once. RespawnTo works in two stages: it picks a point first and moves the character a
 * moment later.
 */
#include "world/helpers/PoseHelpers.h"

#include "engine/math/Random.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Find.h"

namespace tiptoe {
namespace {

// Shared so that a single box and the manager of many offer the same four operation names; T needs
// a method for each.
template <class T>
void DescribePlaces(Type<T>& type) {
    type.Operation("SaveDefaultPosition", &T::SaveDefaultPosition).Operation("SaveNewPosition", &T::SaveNewPosition);
    type.Operation("LoadDefaultPosition", &T::LoadDefaultPosition).Operation("LoadNewPosition", &T::LoadNewPosition);
}

}  // namespace

void Set_Transform::Describe(Type<Set_Transform>& type) {
    using T = Set_Transform;
    type.Field("setPosition", &T::setPosition).Field("setRotation", &T::setRotation).Field("setScale", &T::setScale);
    type.Operation("SetTransform", &T::SetTransform);
}

void Set_Transform::SetTransform() {
    Owner().SetPose(setPosition, Euler(setRotation));
    // Position and rotation are set in the world, but scale is relative to the parent: under a
    // parent scaled by 2, a setScale of 1 appears as 2.
    Owner().SetLocalScale(setScale);
}

void Set_Transform_Local::Describe(Type<Set_Transform_Local>& type) {
    using T = Set_Transform_Local;
    type.Field("setLocalPosition", &T::setLocalPosition).Field("setLocalRotation", &T::setLocalRotation);
    type.Field("setScale", &T::setScale).Operation("SetTransform", &T::SetTransform);
}

void Set_Transform_Local::SetTransform() {
    Owner().SetLocalPosition(setLocalPosition);
    Owner().SetLocalEuler(setLocalRotation);
    Owner().SetLocalScale(setScale);
}

void Set_RectTransform_Local::Describe(Type<Set_RectTransform_Local>& type) {
    using T = Set_RectTransform_Local;
    type.Field("setAnchoredPosition", &T::setAnchoredPosition).Field("setLocalRotation", &T::setLocalRotation);
    type.Field("setScale", &T::setScale).Operation("SetRectTransform", &T::SetRectTransform);
}

void Set_RectTransform_Local::SetRectTransform() {
    // The anchored position has no depth, so each call also puts the local z back to 0.
    Owner().SetLocalPosition({setAnchoredPosition, 0});
    Owner().SetLocalEuler(setLocalRotation);
    Owner().SetLocalScale(setScale);
}

void SetNewScale::Describe(Type<SetNewScale>& type) {
    type.Field("setScale", &SetNewScale::setScale).Operation("SetScale", &SetNewScale::SetScale);
}

void RandomRotate::Describe(Type<RandomRotate>& type) {
    using T = RandomRotate;
    type.Field("minXRotation", &T::minXRotation)
        .Field("minYRotation", &T::minYRotation)
        .Field("minZRotation", &T::minZRotation);
    type.Field("maxXRotation", &T::maxXRotation)
        .Field("maxYRotation", &T::maxYRotation)
        .Field("maxZRotation", &T::maxZRotation);
    type.Field("rotateAroundX", &T::rotateAroundX)
        .Field("rotateAroundY", &T::rotateAroundY)
        .Field("rotateAroundZ", &T::rotateAroundZ);
    type.Operation("RandomlyRotate", &T::RandomlyRotate);
}

void RandomRotate::RandomlyRotate() {
    // Starting from the current angles leaves the axes that aren't chosen as they were: with only
    // Y chosen, (10, 20, 30) becomes (10, drawn, 30).
    Vec3 angles = Owner().WorldEuler();
    if (rotateAroundX) angles.x = Random::Range(minXRotation, maxXRotation);
    if (rotateAroundY) angles.y = Random::Range(minYRotation, maxYRotation);
    if (rotateAroundZ) angles.z = Random::Range(minZRotation, maxZRotation);
    Owner().SetWorldEuler(angles);
}

void ChangePosition::Describe(Type<ChangePosition>& type) {
    type.Field("defaultPosition", &ChangePosition::defaultPosition).Field("newPosition", &ChangePosition::newPosition);
    DescribePlaces(type);
}

void ManagerChangePosition::Describe(Type<ManagerChangePosition>& type) {
    type.Field("_scriptChangePosition", &ManagerChangePosition::_scriptChangePosition);
    type.Operation("FindAllBoxes", &ManagerChangePosition::FindAllBoxes);
    DescribePlaces(type);
}

// Replaces the list, hand-assigned entries included. Boxes created afterwards aren't in it until
// this runs again.
void ManagerChangePosition::FindAllBoxes() {
    const List<ChangePosition*> found = FindAll<ChangePosition>();
    _scriptChangePosition.assign(found.begin(), found.end());
}

// Takes a pointer to one of the box's methods, so that the four operations share one loop. Each
// box saves or loads its own places.
void ManagerChangePosition::ForAll(void (ChangePosition::*operation)()) {
    for (const Ref<ChangePosition>& box : _scriptChangePosition) (*box.*operation)();
}

void RespawnTo::Describe(Type<RespawnTo>& type) {
    type.Field("spawnPoints", &RespawnTo::spawnPoints).Operation("SpawnTo", &RespawnTo::SpawnTo);
    type.Operation("SpawnToRandom", &RespawnTo::SpawnToRandom).Operation("SetPosition", &RespawnTo::SetPosition);
}

// An invalid index is reported and moves nothing. The point's position is copied now and used
// after the delay, so the point may move or vanish in between. A second call within the delay
// overwrites the copy, and a move still waiting then goes to the newer place.
void RespawnTo::SpawnTo(int index) {
    constexpr float kDelay = 0.1f;
    if (!spawnPoints.HasIndex(index)) return Mistake("Invalid spawn point index!");
    spawnPosition = spawnPoints[index]->Position();
    CallLater("SetPosition", kDelay);
}

// The draw goes through SpawnTo, so its index check and delay apply here too.
void RespawnTo::SpawnToRandom() { SpawnTo(Random::Range(0, spawnPoints.Count())); }

void RespawnTo::SetPosition() {
    auto& controller = Owner().Require<CharacterController>();
    // The controller is off while the position is written, so it isn't driving the object during
    // the jump; keep the three calls in this order. It ends up enabled even if it was off before.
    controller.SetEnabled(false);
    Owner().SetPosition(spawnPosition);
    controller.SetEnabled(true);
    Log::Info("Respawn");
}

}  // namespace tiptoe
