/*
 * Small helpers that act on rigid bodies and colliders: scattered impulses, a steady pull toward a
 * point, bringing a body to rest, a delayed switch to triggers and kinematic bodies, and a pose
 * put back on enable and disable. Most work through operations that content calls, while the pull
 * runs on each physics step.
 */
#include "world/helpers/PhysicsHelpers.h"

#include "engine/math/Random.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"

namespace tiptoe {

namespace {

// The percentage is taken to both sides of the strength: 10 with 20 percent draws from 8 to 12,
// and 0 percent leaves the strength as it is.
float Scattered(float strength, float percent) {
    const float scatter = strength / 100 * percent;
    return Random::Range(strength - scatter, strength + scatter);
}

}  // namespace

void Add_Force::Describe(Type<Add_Force>& type) {
    using T = Add_Force;
    type.Field("once", &T::once).Field("disableIsKinematic", &T::disableIsKinematic).Field("forced", &T::forced);
    type.Field("direction", &T::direction)
        .Field("forceDirection", &T::forceDirection)
        .Field("forceDirectionScatter", &T::forceDirectionScatter);
    type.Field("rotatation", &T::rotatation).Field("forceRotatation", &T::forceRotatation);
    type.Field("forceRotatationScatter", &T::forceRotatationScatter).Field("rigidbodyArray", &T::rigidbodyArray);
    type.Operation("StartAddForce", &T::StartAddForce).Operation("ResetForced", &T::ResetForced);
}

void Add_Force::StartAddForce() {
    if (forced) return;
    for (const Ref<Rigidbody>& body : rigidbodyArray) {
        // Comes before the impulses, because a kinematic body doesn't respond to them.
        if (disableIsKinematic) body->SetKinematic(false);
        body->WakeUp();
        // Push and spin are drawn separately for each body, so a group flies apart unevenly. The
        // direction isn't normalized here, so its length counts too: (0, 0, 2) at strength 10
        // pushes with 20.
        body->AddImpulse(direction * Scattered(forceDirection, forceDirectionScatter));
        body->AddTorqueImpulse(rotatation * Scattered(forceRotatation, forceRotatationScatter));
    }
    // With once set, later calls return at the top until ResetForced; otherwise the flag stays
    // false and every call pushes again.
    forced = once;
}

void MoveDynamicObject::Describe(Type<MoveDynamicObject>& type) {
    type.Field("targetPosition", &MoveDynamicObject::targetPosition).Field("speed", &MoveDynamicObject::speed);
}

void MoveDynamicObject::OnStart() { rb = Owner().Get<Rigidbody>(); }

// Only the direction to the target counts, not the distance: speed is the size of the force, the
// same 10 from one metre away or a hundred, so the body keeps gaining velocity.
void MoveDynamicObject::OnPhysicsStep() { rb->AddForce(Normalized(targetPosition - Owner().Position()) * speed); }

void ResetPhysics::Describe(Type<ResetPhysics>& type) {
    type.Operation("ResetPhysicsObject", &ResetPhysics::ResetPhysicsObject);
}

void ResetPhysics::ResetPhysicsObject() {
    Rigidbody* body = Owner().Get<Rigidbody>();
    if (!body) return Log::Warning("Rigidbody не найден на данном объекте.");
    body->SetVelocity({});
    body->SetAngularVelocity({});
}

void SetIsTriggerIsKinematic::Describe(Type<SetIsTriggerIsKinematic>& type) {
    using T = SetIsTriggerIsKinematic;
    type.Field("obj", &T::obj).Field("timer", &T::timer);
    type.Operation("ToggleIsTriggerIsKinematic", &T::ToggleIsTriggerIsKinematic);
    type.Operation("SetEnableIsTriggerIsKinematic", &T::SetEnableIsTriggerIsKinematic);
    type.Operation("SetDisableTrigger", &T::SetDisableTrigger).Operation("ResetTimer", &T::ResetTimer);
}

void SetIsTriggerIsKinematic::ToggleIsTriggerIsKinematic(bool on) {
    if (on) {
        // The string is the name that Describe registers for the operation, so the two have to be
        // renamed together.
        CallLater("SetEnableIsTriggerIsKinematic", timer);
    } else {
        SetDisableTrigger();
    }
}

void SetIsTriggerIsKinematic::SetEnableIsTriggerIsKinematic() {
    SetTriggers(true);
    for (const Ref<Object>& object : obj) {
        if (auto* body = object->Get<Rigidbody>()) body->SetKinematic(true);
    }
}

void SetIsTriggerIsKinematic::SetDisableTrigger() {
    // A switch-on still waiting is dropped first, or it would undo this one. With a timer of 2, on
    // at 0 and off at 1 leaves nothing to happen at 2.
    ResetTimer();
    SetTriggers(false);
}

void SetIsTriggerIsKinematic::ResetTimer() { CancelAllCalls(); }

void SetIsTriggerIsKinematic::SetTriggers(bool isTrigger) {
    for (const Ref<Object>& object : obj) {
        if (auto* collider = object->Get<MeshCollider>()) collider->SetTrigger(isTrigger);
    }
}

void HingeJointController::Describe(Type<HingeJointController>& type) {
    using T = HingeJointController;
    type.Field("_hingeJoint", &T::_hingeJoint)
        .Field("startPosition", &T::startPosition)
        .Field("startRotation", &T::startRotation);
}

// Nothing here records the pose: both values come from the fields, in local space, and have to be
// filled in to match the part's rest position.
void HingeJointController::PutBack() {
    _hingeJoint->SetLocalPosition(startPosition);
    _hingeJoint->SetLocalEuler(startRotation);
}

}  // namespace tiptoe
