#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/Collider.h"
#include "engine/physics/bullet/Shape.h"

namespace tiptoe::bullet {

class Body;

/// A collider as the physical world knows it. Changes are only noted, and caught up with before a query or a step.
class Proxy {
public:
    explicit Proxy(Collider& collider);
    static Proxy& Of(const Collider& collider) { return *collider.proxy; }

    void Enter();
    void Leave();
    /// Its pose, its scale or its place in the tree of objects may have changed.
    void Touch();
    void Reshape();
    void ForgetBody();
    void CatchUp();
    /// Wakes the bodies that may be resting on it.
    void WakeNeighbours() const;

    /// Tells the simulation how fast it has moved since the last step, so that it carries and shoves things.
    void BeginStep();
    void EndStep();

    /// Adds the collider's pieces to the shape of a body that stands at `bodyPose`.
    void AddTo(Shape& bodyShape, const btTransform& bodyPose) const;
    /// The shape as it is now, also while the collider is switched off.
    const Shape& CurrentShape();

    template <class Visit>
    void ForEachPiece(const Aabb& region, Visit&& visit) const {
        shape->ForEachPiece(object.getWorldTransform(), region, visit);
    }

    Collider& GetCollider() const { return collider; }
    /// Tells older colliders from newer, so that nothing depends on addresses.
    int Serial() const { return object.getUserIndex(); }
    const Aabb& Bounds() const { return bounds; }
    Body* GetBody() const { return body; }
    bool IsInWorld() const { return inWorld; }
    bool IsMoving() const { return collider.moves || body; }
    /// Whether it has moved, changed or appeared since the last step.
    bool HasChanged() const { return changed; }
    /// False for a trigger, and for a part of a dynamic body, which collides in its place.
    bool IsObstacle() const;

private:
    bool RefreshShape();
    void JoinBody(Body* newBody);
    void Place(const btTransform& pose);

    Collider& collider;
    std::unique_ptr<Shape> shape;
    btRigidBody object{0, nullptr, nullptr};
    Aabb bounds;
    Vec3 builtScale{1};
    btTransform poseAtLastStep = btTransform::getIdentity();
    Body* body = nullptr;
    btTransform poseInBody = btTransform::getIdentity();
    bool inWorld = false, touched = false, reshaped = true, changed = false;
};

/// The pose of an object, without its scale.
inline btTransform PoseOf(const Object& object) { return ToBullet(object.Position(), object.Rotation()); }

}  // namespace tiptoe::bullet
