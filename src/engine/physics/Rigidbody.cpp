/*
 * Holds the settings of a physical object and hands the work to the bullet::Body it owns. New
 * values for mass, gravity and the kinematic flag only mark that body for a rebuild, which happens
 * when it next catches up. Velocities go straight to Bullet's object, while forces and impulses
 * first pass through PrepareForPush, which turns down bodies that are not dynamic.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/bullet/Body.h"
#include "engine/physics/bullet/PhysicsWorld.h"

namespace tiptoe {

using bullet::FromBullet;
using bullet::ToBullet;

void Rigidbody::Describe(Type<Rigidbody>& type) {
    type.Property("mass", &Rigidbody::Mass, &Rigidbody::SetMass);
    type.Property("isKinematic", &Rigidbody::IsKinematic, &Rigidbody::SetKinematic);
    type.Property("useGravity", &Rigidbody::UsesGravity, &Rigidbody::SetUseGravity);
    type.Field("drag", &Rigidbody::drag).Field("angularDrag", &Rigidbody::angularDrag);
    type.Field("friction", &Rigidbody::friction).Field("bounciness", &Rigidbody::bounciness);
    type.Field("freezePosition", &Rigidbody::freezePosition).Field("freezeRotation", &Rigidbody::freezeRotation);
    type.Property("velocity", &Rigidbody::Velocity, &Rigidbody::SetVelocity);
    type.Property("angularVelocity", &Rigidbody::AngularVelocity, &Rigidbody::SetAngularVelocity);
    type.Property("isSleeping", &Rigidbody::IsSleeping);
    type.Operation("WakeUp", &Rigidbody::WakeUp).Operation("AddImpulse", &Rigidbody::AddImpulse);
}

Rigidbody::Rigidbody() : body(std::make_unique<bullet::Body>(*this)) {}
// Defined here because the header only declares bullet::Body, and unique_ptr needs the whole type
// to delete it.
Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() { body->Enter(); }
void Rigidbody::OnDisable() { body->Leave(); }
void Rigidbody::OnMoved() { body->Touch(); }

void Rigidbody::SetKinematic(bool kinematic) {
    if (std::exchange(isKinematic, kinematic) == kinematic) return;
    // Speed and gathered forces are dropped, so a body that turns dynamic again starts from rest.
    body->Stop();
    body->Rebuild();
}

void Rigidbody::SetUseGravity(bool use) {
    if (std::exchange(useGravity, use) != use) body->Rebuild();
}

void Rigidbody::SetMass(float kilograms) {
    if (std::exchange(mass, kilograms) != kilograms) body->Rebuild();
}

Vec3 Rigidbody::Velocity() const { return FromBullet(body->object.getLinearVelocity()); }

void Rigidbody::SetVelocity(Vec3 velocity) {
    if (isKinematic) return;
    // Bullet's linear factor does not act on a velocity that is set directly, so frozen axes are
    // masked here: (3, 4, 0) with Y frozen becomes (3, 0, 0).
    body->object.setLinearVelocity(ToBullet(velocity * (1.f - freezePosition)));
    WakeUp();
}

Vec3 Rigidbody::AngularVelocity() const { return FromBullet(body->object.getAngularVelocity()); }

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
    if (isKinematic) return;
    body->object.setAngularVelocity(ToBullet(velocity * (1.f - freezeRotation)));
    WakeUp();
}

bool Rigidbody::PrepareForPush() {
    if (!body->IsDynamic()) return false;
    // A new mass reaches Bullet only on catching up; without this, an impulse right after SetMass
    // would be divided by the old mass.
    bullet::TheWorld().CatchUp();
    WakeUp();
    return true;
}

void Rigidbody::AddForce(Vec3 force) {
    if (PrepareForPush()) body->object.applyCentralForce(ToBullet(force));
}

void Rigidbody::AddImpulse(Vec3 impulse) {
    if (PrepareForPush()) body->object.applyCentralImpulse(ToBullet(impulse));
}

void Rigidbody::AddTorqueImpulse(Vec3 impulse) {
    if (PrepareForPush()) body->object.applyTorqueImpulse(ToBullet(impulse));
}

void Rigidbody::WakeUp() { body->object.activate(true); }

bool Rigidbody::IsSleeping() const { return !body->object.isActive(); }

}  // namespace tiptoe
