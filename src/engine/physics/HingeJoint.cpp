/*
 * Keeps the pose that counts as the hinge's zero angle, and has the object's rigid body rebuilt
 * whenever the joint is switched on or off.
 */
#include "engine/physics/HingeJoint.h"

#include "engine/physics/bullet/Body.h"

namespace tiptoe {

namespace {

void RebuildBodyOn(const Object& object) {
    // Without a rigid body on the same object there is nothing to rebuild.
    if (const Rigidbody* rigidbody = object.Get<Rigidbody>()) bullet::Body::Of(*rigidbody).Rebuild();
}

}  // namespace

void HingeJoint::Describe(Type<HingeJoint>& type) {
    type.Field("anchor", &HingeJoint::anchor).Field("axis", &HingeJoint::axis);
    type.Field("useLimits", &HingeJoint::useLimits);
    type.Field("minAngle", &HingeJoint::minAngle).Field("maxAngle", &HingeJoint::maxAngle);
}

void HingeJoint::OnCreate() {
    // Stored relative to the parent, so that the rest pose follows when the parent moves, while
    // swings of the object itself leave it unchanged.
    restLocalPosition = Owner().LocalPosition();
    restLocalRotation = Owner().LocalRotation();
}

void HingeJoint::OnEnable() { RebuildBodyOn(Owner()); }
void HingeJoint::OnDisable() { RebuildBodyOn(Owner()); }

Vec3 HingeJoint::RestPosition() const {
    return Owner().Parent() ? Owner().Parent()->PointToWorld(restLocalPosition) : restLocalPosition;
}

Quat HingeJoint::RestRotation() const {
    return Owner().Parent() ? Owner().Parent()->Rotation() * restLocalRotation : restLocalRotation;
}

}  // namespace tiptoe
