/*
 * Keeps a collider's Bullet object in line with the scene. Changes set flags and queue the proxy
 * once; CatchUp then reads the pose, renews the shape, finds the body above and places the object
 * in the broadphase. A placed proxy counts as changed until EndStep, which stores the pose that
 * the next BeginStep measures speed from.
 */
#include "engine/physics/bullet/Proxy.h"

#include "engine/physics/bullet/Body.h"
#include "engine/physics/bullet/PhysicsWorld.h"

namespace tiptoe::bullet {

namespace {

/// Whatever covers more than this in one step was put there, and flings nothing.
constexpr float kTeleport = 0.5f;
constexpr float kSameScale = 1e-4f;

}  // namespace

Proxy::Proxy(Collider& collider) : collider(collider) {
    object.setUserPointer(this);
    // The dispatcher also goes by this flag when it reads the user pointer as a Proxy.
    object.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    object.forceActivationState(ISLAND_SLEEPING);
    // Bullet multiplies the two sides' values, so the body's own decide.
    object.setFriction(1);
    object.setRestitution(1);
}

void Proxy::Enter() {
    // Bullet's user index starts at -1, so the serial is given on the first entry and kept through
    // later ones.
    if (Serial() < 0) object.setUserIndex(TheWorld().NextSerial());
    inWorld = true;
    Touch();
}

void Proxy::Leave() {
    PhysicsWorld& world = TheWorld();
    // This has to come before the removal, because WakeNeighbours does nothing without a
    // broadphase handle. Sleeping bodies would otherwise stay hanging where the collider was.
    if (!collider.isTrigger) WakeNeighbours();
    if (object.getBroadphaseHandle()) world.Remove(object);
    // The world's lists hold bare pointers, so the proxy must be out of them before it can be
    // destroyed.
    if (touched) std::erase(world.touchedProxies, this);
    if (changed) std::erase(world.changedProxies, this);
    if (collider.isTrigger) world.triggers.Forget(*this);
    JoinBody(nullptr);
    inWorld = touched = changed = false;
}

void Proxy::Touch() {
    if (!inWorld || touched) return;
    touched = true;
    TheWorld().touchedProxies.push_back(this);
}

void Proxy::Reshape() {
    reshaped = true;
    Touch();
}

// Unlike JoinBody this does not call RemovePart, so the body has to drop the part itself. The next
// CatchUp looks for a body again.
void Proxy::ForgetBody() {
    body = nullptr;
    Touch();
}

void Proxy::CatchUp() {
    touched = false;
    const Object& owner = collider.Owner();
    const btTransform pose = PoseOf(owner);
    const bool isNew = !object.getBroadphaseHandle();
    const bool hasNewShape = RefreshShape();
    const bool hasMoved = !isNew && !SamePose(pose, object.getWorldTransform());
    const Body* earlierBody = body;

    JoinBody(Body::Above(owner));
    if (body) {
        const btTransform relative = PoseOf(body->Owner()).inverseTimes(pose);
        // The pose relative to the body is what counts: when a body and its part both move 2 m,
        // the part is placed anew but the body's shape is not rebuilt.
        if (hasNewShape || body != earlierBody || !SamePose(relative, poseInBody)) {
            poseInBody = relative;
            body->Rebuild();
        }
    }
    if (hasMoved) collider.moves = true;
    // A collider that has just appeared thus starts without any speed.
    if (isNew) poseAtLastStep = pose;
    if (isNew || hasNewShape || hasMoved || body != earlierBody) Place(pose);
}

bool Proxy::RefreshShape() {
    const Vec3 scale = collider.Owner().WorldScale();
    // `reshaped` starts out true, so the first call builds a shape whatever the scale.
    if (!reshaped && Distance(scale, builtScale) < kSameScale) return false;
    // What Bullet remembers of its contacts points into the old shape.
    if (object.getBroadphaseHandle()) TheWorld().ForgetContacts(object);
    shape = std::make_unique<Shape>();
    shape->Begin(scale, collider.isTrigger);
    collider.BuildShape(*shape);
    object.setCollisionShape(&shape->Root());
    builtScale = scale;
    reshaped = false;
    return true;
}

void Proxy::JoinBody(Body* newBody) {
    if (newBody == body) return;
    if (body) body->RemovePart(*this);
    body = newBody;
    if (body) body->AddPart(*this);
}

// Wakes the bodies around the old bounds, which may lose their support, and then those around the
// new ones, which may be hit. For a new collider the first call does nothing, as there is no
// handle yet.
void Proxy::Place(const btTransform& pose) {
    PhysicsWorld& world = TheWorld();
    if (IsObstacle()) WakeNeighbours();
    object.setWorldTransform(pose);
    bounds = shape->Bounds(pose);
    world.Place(object, bounds);
    if (IsObstacle()) WakeNeighbours();
    if (!std::exchange(changed, true)) world.changedProxies.push_back(this);
}

void Proxy::WakeNeighbours() const {
    if (object.getBroadphaseHandle()) TheWorld().WakeBodiesNear(bounds, collider.Owner().GetLayer());
}

void Proxy::BeginStep() {
    const btTransform& pose = object.getWorldTransform();
    // A jump of 0.6 leaves the speeds at the zero that EndStep set, while one of 0.4 is turned
    // into a velocity. Turning alone is not limited.
    if (pose.getOrigin().distance(poseAtLastStep.getOrigin()) > kTeleport) return;
    btVector3 linear, angular;
    btTransformUtil::calculateVelocity(poseAtLastStep, pose, Time::PhysicsStep(), linear, angular);
    object.setLinearVelocity(linear);
    object.setAngularVelocity(angular);
}

void Proxy::EndStep() {
    object.setLinearVelocity({0, 0, 0});
    object.setAngularVelocity({0, 0, 0});
    poseAtLastStep = object.getWorldTransform();
    changed = false;
}

void Proxy::AddTo(Shape& bodyShape, const btTransform& bodyPose) const {
    // Asks for hulls, since Bullet's triangle mesh shapes are not made for moving bodies. The
    // scale is that of the last build, so the proxy's own shape must be up to date.
    bodyShape.Begin(builtScale, true, bodyPose.inverseTimes(PoseOf(collider.Owner())));
    collider.BuildShape(bodyShape);
}

const Shape& Proxy::CurrentShape() {
    // In the world everything pending is applied, not just this proxy. The reference holds until
    // the shape is next rebuilt.
    if (inWorld) {
        TheWorld().CatchUp();
    } else {
        RefreshShape();
    }
    return *shape;
}

bool Proxy::IsObstacle() const { return !collider.isTrigger && !(body && body->IsDynamic()); }

}  // namespace tiptoe::bullet
