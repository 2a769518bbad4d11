/*
 * Stores each pose relative to the parent and works out the world pose only when it is asked for.
 * A local change marks the object and everything below it as moved; WorldMatrix rebuilds a marked
 * object from its parent's matrix and clears the mark. The world setters convert into the parent's
 * space and end in the local ones.
 */
#include "engine/scene/Component.h"

namespace tiptoe {

void Object::SetLocalPosition(Vec3 position) {
    if (position == localPosition) return;
    if (!IsFinite(position)) throw Fault(fmt::format("{} cannot move to a position that is not finite", Path()));
    localPosition = position;
    MarkMoved();
}

void Object::SetLocalRotation(Quat rotation) {
    if (rotation == localRotation) return;
    const float norm = glm::dot(rotation, rotation);
    if (!std::isfinite(norm)) throw Fault(fmt::format("{} cannot take a rotation that is not finite", Path()));
    // Rounding adds up over many small turns.
    localRotation = std::abs(norm - 1) > 1e-6f ? glm::normalize(rotation) : rotation;
    MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
    if (scale == localScale) return;
    localScale = scale;
    MarkMoved();
}

void Object::MarkMoved() {
    // A marked object has only marked descendants, so the walk can stop here. Several changes
    // without a read of the world pose between them therefore cause one OnMoved.
    if (std::exchange(moved, true)) return;
    for (Object* child : children) child->MarkMoved();
    if (!hasMoveListeners) return;
    for (const auto& component : components) {
        if (component->running && component->Overrides(Moment::Moved)) component->OnMoved();
    }
}

const Mat4& Object::WorldMatrix() const {
    if (!moved) return worldMatrix;
    worldMatrix = glm::mat4_cast(localRotation);
    for (int axis = 0; axis < 3; ++axis) worldMatrix[axis] *= localScale[axis];
    worldMatrix[3] = Vec4(localPosition, 1);
    worldRotation = localRotation;
    if (parent) {
        worldMatrix = parent->WorldMatrix() * worldMatrix;
        // The parent's `worldRotation` is current only because its WorldMatrix was called on the
        // line above.
        worldRotation = parent->worldRotation * localRotation;
    }
    moved = false;
    return worldMatrix;
}

Quat Object::Rotation() const {
    WorldMatrix();
    return worldRotation;
}

Vec3 Object::WorldScale() const { return parent ? parent->WorldScale() * localScale : localScale; }

void Object::SetPosition(Vec3 position) { SetLocalPosition(parent ? parent->PointToLocal(position) : position); }

void Object::SetRotation(Quat rotation) {
    // The conjugate serves as the inverse, which holds for unit quaternions; SetLocalRotation
    // keeps them so.
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void Object::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vec3 Object::PointToLocal(Vec3 world) const {
    const Mat3 axes(WorldMatrix());
    // An object scaled to nothing has only one point.
    return glm::determinant(axes) == 0 ? Vec3(0) : glm::inverse(axes) * (world - Position());
}

}  // namespace tiptoe
