#pragma once

#include <vector>

#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"

namespace tiptoe {

/// An upright capsule that goes where it is told as far as the world lets it: it slides along walls, climbs small
/// steps and gentle slopes, and gives way to doors and people that push into it. One that has pinned it where it has
/// no room to give way, as a door swung open in a narrow gap, does not keep it: it walks out of that. It knows no
/// gravity of its own.
/// Setting the object's position teleports it.
class CharacterController : public CapsuleCollider {
public:
    static void Describe(Type<CharacterController>& type);

    CharacterController();

    /// Does nothing while the controller is switched off. ControllerListeners beside it hear of each contact.
    void Move(Vec3 displacement);

    /// Whether the last move ended on something.
    bool IsGrounded() const { return isGrounded; }
    /// What the last move really covered, over the frame's time.
    Vec3 Velocity() const { return velocity; }

    float stepOffset = 0.3f;
    float slopeLimit = 45;    ///< Degrees.
    float skinWidth = 0.01f;  ///< The gap that it keeps from everything.

private:
    bool isGrounded = false;
    Vec3 velocity{0};
    std::vector<RayHit> hits;
    /// What moved into it and pinned it, until it is out of each.
    std::vector<Ref<Collider>> pinnedBy;
};

}  // namespace tiptoe
