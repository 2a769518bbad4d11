#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace tiptoe {

namespace bullet {
class Body;
}

/// Lets its object fall, be pushed and be thrown. Its shape is every solid collider on the object and below it.
/// However fast it flies, it does not pass through walls. Setting the object's pose teleports it.
class Rigidbody : public Component {
public:
    static void Describe(Type<Rigidbody>& type);

    Rigidbody();
    ~Rigidbody() override;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    /// A kinematic body is moved by its object alone, and ignores velocities, forces and impulses.
    bool IsKinematic() const { return isKinematic; }
    void SetKinematic(bool kinematic);
    bool UsesGravity() const { return useGravity; }
    void SetUseGravity(bool use);
    float Mass() const { return mass; }
    void SetMass(float kilograms);

    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    /// Radians a second, about world axes.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);

    /// Acts throughout the next physics step.
    void AddForce(Vec3 force);
    void AddImpulse(Vec3 impulse);
    void AddTorqueImpulse(Vec3 impulse);

    void WakeUp();
    bool IsSleeping() const;

private:
    friend class bullet::Body;

    /// Wakes the body and makes sure that its mass and shape are known; false when it cannot be pushed.
    bool PrepareForPush();

    float mass = 1;
    float drag = 0;  ///< The rate at which it loses speed, per second.
    float angularDrag = 0.05f;
    float friction = 0.6f;
    float bounciness = 0;
    bool useGravity = true;
    bool isKinematic = false;
    Vec3 freezePosition{0};  ///< 1 for each world axis that it may not move along.
    Vec3 freezeRotation{0};  ///< 1 for each world axis that it may not turn about.
    std::unique_ptr<bullet::Body> body;
};

}  // namespace tiptoe
