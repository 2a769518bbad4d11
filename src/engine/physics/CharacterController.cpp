/*
 * Carries out one requested move of the capsule: the mover finds how far the world lets it go,
 * then the ground state, velocity and position are stored, and only then do listeners hear of the
 * hits.
 */
#include "engine/physics/CharacterController.h"

#include "engine/physics/Listeners.h"
#include "engine/physics/bullet/CapsuleMover.h"

namespace tiptoe {

void CharacterController::Describe(Type<CharacterController>& type) {
    type.Base<CapsuleCollider>();
    type.Field("stepOffset", &CharacterController::stepOffset).Field("slopeLimit", &CharacterController::slopeLimit);
    type.Field("skinWidth", &CharacterController::skinWidth);
    type.Property("isGrounded", &CharacterController::IsGrounded).Property("velocity", &CharacterController::Velocity);
}

CharacterController::CharacterController() { moves = true; }

void CharacterController::Move(Vec3 displacement) {
    if (!IsRunning() || !IsFinite(displacement)) return;
    velocity = Vec3(0);
    // A zero move still resets the velocity, but keeps the ground state and the hits of the move
    // before.
    if (displacement == Vec3(0)) return;

    hits.clear();
    bullet::CapsuleMover mover(*this, hits, pinnedBy);
    const Vec3 covered = mover.Move(displacement);
    isGrounded = mover.IsGrounded();
    // When no time has passed, the velocity stays zero instead of being divided by zero.
    if (Time::Delta() > 0) velocity = covered / Time::Delta();
    if (covered != Vec3(0)) Owner().SetPosition(Owner().Position() + covered);

    // By index and by value: a listener may move the controller again.
    for (size_t i = 0; i < hits.size(); ++i) Owner().Send(&ControllerListener::OnControllerHit, RayHit(hits[i]));
}

}  // namespace tiptoe
