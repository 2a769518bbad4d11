#pragma once

#include "engine/physics/CharacterController.h"
#include "engine/physics/bullet/Queries.h"

namespace tiptoe::bullet {

/// One move of a character controller: out of whatever has pushed into it, then up, sideways and down.
class CapsuleMover {
public:
    /// Contacts are appended to `hits`. `pinnedBy` is kept from one move to the next.
    CapsuleMover(const CharacterController& controller, std::vector<RayHit>& hits,
                 std::vector<Ref<Collider>>& pinnedBy);

    /// Returns how far the capsule really got.
    Vec3 Move(Vec3 displacement);
    bool IsGrounded() const { return isGrounded; }

private:
    void StepOutOfOverlaps();
    /// Forgets those that pinned it and that it is out of now.
    void KeepPinnersStillIn();
    /// Goes as far as it can in a straight line, and leaves in `motion` what is left over.
    std::optional<RayHit> Advance(Vec3& motion);
    /// Follows whatever it meets.
    void Glide(Vec3 motion);
    /// Follows gentle slopes up and walls sideways. False when a wall took some of the motion.
    bool Walk(Vec3 motion);
    /// Tries the same walk from `height` higher up, and keeps it if that leads farther and onto a step.
    bool TryStep(Vec3 start, Vec3 motion, float height);
    /// Slides off what is too steep to stand on.
    void Drop(float distance);
    /// Whether the capsule can stand on this: a gentle slope, or the edge of one.
    bool Supports(const RayHit& hit) const;
    Piece Capsule() const { return {capsule, At(ToBullet(center))}; }

    const CharacterController& controller;
    std::vector<RayHit>& hits;
    std::vector<Ref<Collider>>& pinnedBy;
    /// The same, as the sweeps see them.
    std::vector<const Proxy*> pinners;
    const Filter filter;
    const CapsuleSize size;
    const btCapsuleShape capsule;
    /// The upward part of the normal of the steepest slope that can be walked on.
    const float leastFlatness;
    Vec3 center;
    bool isGrounded = false;
};

}  // namespace tiptoe::bullet
