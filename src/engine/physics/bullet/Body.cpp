/*
 * Keeps a Bullet rigid body in line with a Rigidbody and its object. Changes only set flags and
 * queue the body in the world's touchedBodies; CatchUp later takes it out of the simulation,
 * rebuilds what is outdated and puts a dynamic body back at its object's pose. Around a step,
 * BeginStep notes velocity and centre, StopAtWalls measures the motion from that centre and may
 * cut it short, and EndStep writes the resulting pose to the object.
 */
#include "engine/physics/bullet/Body.h"

#include "engine/physics/HingeJoint.h"
#include "engine/physics/bullet/Queries.h"

namespace tiptoe::bullet {

namespace {

// Bullet takes a mass of 0 to mean a static body, so smaller masses are raised to this.
constexpr float kLeastMass = 1e-4f;
/// A body that stays slower than both of these for two seconds falls asleep.
constexpr float kSleepSpeed = 0.08f;
constexpr float kSleepSpin = 0.5f;
/// The sphere that is swept along the way of a fast body, as a share of its thinnest side. It must fit inside the
/// shape.
constexpr float kCoreShare = 0.4f;

/// Bullet counts the share of the speed that is lost in a second; drag is the rate at which it is lost.
float Damping(float drag) { return 1 - std::exp(-drag); }

}  // namespace

Body::Body(Rigidbody& rigidbody) : rigidbody(rigidbody) {
    object.setUserPointer(this);
    // Without this flag, Bullet would overwrite the body's own gravity whenever it is added to the
    // world.
    object.setFlags(object.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    object.setSleepingThresholds(kSleepSpeed, kSleepSpin);
}

Body* Body::Above(const Object& object) {
    for (const Object* at = &object; at; at = at->Parent()) {
        for (const auto& component : at->Components()) {
            // Everything that moves asks this at every step, so no dynamic_cast.
            if (&component->GetType() != &TypeOf<Rigidbody>()) continue;
            // The nearest body up the tree wins, but one that is not in the world is passed over
            // for one higher up.
            if (Body& body = Of(static_cast<const Rigidbody&>(*component)); body.inWorld) return &body;
        }
    }
    return nullptr;
}

void Body::Enter() {
    if (object.getUserIndex() < 0) object.setUserIndex(TheWorld().NextSerial());
    inWorld = true;
    TouchColliders();
    Rebuild();
}

void Body::Leave() {
    StopSimulating();
    Stop();
    // The world's list holds plain pointers, so a queued body has to take itself out.
    if (touched) std::erase(TheWorld().touchedBodies, this);
    inWorld = touched = false;
    // The list is emptied before the loop, so a part that calls RemovePart meanwhile cannot
    // disturb it.
    for (Proxy* part : std::exchange(parts, {})) part->ForgetBody();
}

void Body::TouchColliders() {
    for (const Collider* collider : Owner().GetAllInChildren<Collider>()) Proxy::Of(*collider).Touch();
}

void Body::AddPart(Proxy& part) {
    const auto isOlder = [](const Proxy* a, const Proxy* b) { return a->Serial() < b->Serial(); };
    // Sorting by serial keeps the shape's order independent of the order of arrival: 7 joining 2,
    // 5 and 9 goes before 9.
    parts.insert(std::ranges::upper_bound(parts, &part, isOlder), &part);
    Rebuild();
}

void Body::RemovePart(Proxy& part) {
    std::erase(parts, &part);
    Rebuild();
}

void Body::Touch() {
    if (!inWorld || touched) return;
    touched = true;
    TheWorld().touchedBodies.push_back(this);
}

void Body::Rebuild() {
    outdated = true;
    Touch();
}

void Body::CatchUp() {
    touched = false;
    const btTransform pose = PoseOf(Owner());
    // EndStep stores the pose it gave the object, so the simulation's own movement ends here and
    // only a pose set from elsewhere counts as a teleport.
    if (!outdated && SamePose(pose, knownPose)) return;
    knownPose = pose;
    StopSimulating();
    // For a kinematic body outdated stays set, so its shape is built once it turns dynamic.
    if (!IsDynamic()) return;
    if (std::exchange(outdated, false)) {
        BuildShape();
        Configure();
    }
    StartSimulating();
}

void Body::Stop() {
    object.setLinearVelocity({0, 0, 0});
    object.setAngularVelocity({0, 0, 0});
    object.clearForces();
}

void Body::StartSimulating() {
    // Bullet places a body by its centre of mass: an unrotated object at height 5 with its centre
    // 1 above goes in at 6. EndStep undoes this.
    object.setCenterOfMassTransform(knownPose * At(centerOfMass));
    TheWorld().Add(*this);
    object.activate(true);
    AttachHinge();
}

void Body::StopSimulating() {
    if (!object.getBroadphaseHandle()) return;
    if (hinge) TheWorld().Dynamics().removeConstraint(hinge.get());
    hinge.reset();
    TheWorld().Remove(*this);
}

void Body::BuildShape() {
    shape = std::make_unique<Shape>();
    for (const Proxy* part : parts) {
        if (!part->GetCollider().IsTrigger()) part->AddTo(*shape, knownPose);
    }
    centerOfMass = shape->Recenter();
    object.setCollisionShape(&shape->Root());

    const Aabb bounds = shape->Bounds(btTransform::getIdentity());
    const btVector3 size = bounds.max - bounds.min;
    coreRadius = kCoreShare * size[size.minAxis()];
}

void Body::Configure() {
    const float mass = std::max(rigidbody.mass, kLeastMass);
    btVector3 inertia(mass, mass, mass);
    // With no solid parts there is nothing to compute from, and the mass itself serves as inertia
    // about each axis.
    if (shape->Root().getNumChildShapes() > 0) shape->Root().calculateLocalInertia(mass, inertia);
    object.setMassProps(mass, inertia);
    object.setDamping(Damping(rigidbody.drag), Damping(rigidbody.angularDrag));
    object.setFriction(rigidbody.friction);
    object.setRestitution(rigidbody.bounciness);
    object.setLinearFactor(ToBullet(1.f - rigidbody.freezePosition));
    object.setAngularFactor(ToBullet(1.f - rigidbody.freezeRotation));
    ApplyGravity();
}

void Body::ApplyGravity() { object.setGravity(ToBullet(rigidbody.useGravity ? TheWorld().Gravity() : Vec3(0))); }

void Body::AttachHinge() {
    const HingeJoint* joint = Owner().Get<HingeJoint>();
    if (!joint || !joint->IsRunning()) return;
    // Bullet's hinges turn about the Z axis of a frame that each side holds.
    const btTransform pin = ToBullet(joint->anchor * Owner().WorldScale(), FromToRotation(kForward, joint->axis));
    const btTransform pinInBody = At(-centerOfMass) * pin;
    hinge = std::make_unique<btHingeConstraint>(object, pinInBody);
    // The fixed side is placed at the joint's rest pose, so limits count from there even if the
    // object is already turned when the hinge is attached.
    hinge->setFrames(pinInBody, ToBullet(joint->RestPosition(), joint->RestRotation()) * pin);
    if (joint->useLimits) hinge->setLimit(Radians(joint->minAngle), Radians(joint->maxAngle));
    TheWorld().Dynamics().addConstraint(hinge.get());
}

void Body::BeginStep() {
    velocityBeforeStep = object.getLinearVelocity();
    centerBeforeStep = object.getCenterOfMassPosition();
}

void Body::StopAtWalls() {
    const btVector3 motion = object.getCenterOfMassPosition() - centerBeforeStep;
    // Short moves need no sweep: with a core radius of 0.2, a step of 0.15 is left alone and one
    // of 0.5 is checked.
    if (coreRadius == 0 || motion.length() <= coreRadius) return;
    const Filter walls{.layers = TheWorld().matrix.TouchedBy(Owner().GetLayer()), .obstaclesOnly = true};
    const std::optional<RayHit> hit =
        FirstInSweep({btSphereShape(coreRadius), At(centerBeforeStep)}, FromBullet(motion.normalized()),
                     motion.length(), walls, StartInside::BlockGoingDeeper);
    if (!hit) return;
    object.getWorldTransform().setOrigin(centerBeforeStep + motion.normalized() * hit->distance);
    // The first time, the next step finds the contact and makes a proper bounce of it. If that was not enough, slide.
    if (hit->distance > 0) return;
    const btVector3 normal = ToBullet(hit->normal);
    // Only the part along the normal goes: (3, -4, 0) on a floor becomes (3, 0, 0).
    object.setLinearVelocity(object.getLinearVelocity() - normal * normal.dot(object.getLinearVelocity()));
}

void Body::EndStep() {
    const btTransform pose = object.getWorldTransform() * At(-centerOfMass);
    if (SamePose(pose, knownPose)) return;
    Owner().SetPose(FromBullet(pose.getOrigin()), FromBullet(pose.getRotation()));
    // Read back from the object, since conversion may round and the next CatchUp compares against
    // exactly this.
    knownPose = PoseOf(Owner());
}

}  // namespace tiptoe::bullet
