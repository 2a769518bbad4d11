#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/Shape.h"

namespace tiptoe::bullet {

class Proxy;

/// A Rigidbody as the physical world knows it. Only a dynamic one is simulated; the colliders of a kinematic one
/// stand in the way by themselves, like any other.
class Body {
public:
    explicit Body(Rigidbody& rigidbody);
    static Body& Of(const Rigidbody& rigidbody) { return *rigidbody.body; }
    /// The body that colliders on this object belong to.
    static Body* Above(const Object& object);

    void Enter();
    void Leave();
    void AddPart(Proxy& part);
    void RemovePart(Proxy& part);
    /// Its object may have been put somewhere else.
    void Touch();
    /// Its parts, its mass or its joint have changed.
    void Rebuild();
    void CatchUp();
    void Stop();

    void BeginStep();
    /// Takes back the part of a step that led through something. Bullet's own guard leaves out compound shapes.
    void StopAtWalls();
    /// Gives the simulated pose to the object.
    void EndStep();
    void ApplyGravity();

    Rigidbody& GetRigidbody() const { return rigidbody; }
    Object& Owner() const { return rigidbody.Owner(); }
    bool IsDynamic() const { return inWorld && !rigidbody.isKinematic; }

    btRigidBody object{0, nullptr, nullptr};
    btVector3 velocityBeforeStep{0, 0, 0};

private:
    void TouchColliders();
    void StartSimulating();
    void StopSimulating();
    void BuildShape();
    void Configure();
    void AttachHinge();

    Rigidbody& rigidbody;
    std::vector<Proxy*> parts;
    std::unique_ptr<Shape> shape;
    std::unique_ptr<btHingeConstraint> hinge;
    /// In the object's space, but in metres.
    btVector3 centerOfMass{0, 0, 0};
    btVector3 centerBeforeStep{0, 0, 0};
    float coreRadius = 0;
    /// Where the object was when the simulation last saw it.
    btTransform knownPose = btTransform::getIdentity();
    bool inWorld = false, touched = false, outdated = true;
};

}  // namespace tiptoe::bullet
