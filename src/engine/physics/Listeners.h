#pragma once

#include "engine/math/Math.h"

namespace tiptoe {

class Collider;
class Object;

/// Implemented by components that want to hear of trigger volumes. Both the trigger's object and the visitor's are
/// told, each of the other's collider; so is the object of the rigid body that either belongs to.
class TriggerListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// Every physics step of the visit, the first included.
    virtual void OnTriggerStay(Collider& /*other*/) {}
    /// Not called when the visit ends because either collider was switched off or destroyed.
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerListener() = default;
};

/// A touch between a dynamic rigid body and something solid, as one of the two sees it.
struct Contact {
    Object& other;  ///< The object of the other collider, or of the other dynamic body.
    Vec3 point;
    Vec3 normal;            ///< Points away from `other`.
    Vec3 relativeVelocity;  ///< Of `other`, just before the touch.
    Vec3 impulse;           ///< Received in this step.
};

/// Implemented by components that want to hear of their object's contacts.
class ContactListener {
public:
    virtual void OnContactEnter(const Contact& /*contact*/) {}
    /// Every later physics step of the contact, until the body sleeps.
    virtual void OnContactStay(const Contact& /*contact*/) {}

protected:
    ~ContactListener() = default;
};

struct RayHit;

/// Implemented by components beside a CharacterController. After a move they hear of walls first, the floor last.
class ControllerListener {
public:
    virtual void OnControllerHit(const RayHit& hit) = 0;

protected:
    ~ControllerListener() = default;
};

}  // namespace tiptoe
