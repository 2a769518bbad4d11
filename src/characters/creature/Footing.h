#pragma once

#include "engine/math/Random.h"
#include "engine/physics/Physics.h"

namespace tiptoe {

/// What the creature's body and legs stand on and are blocked by: the building, not people or zones.
namespace Footing {

inline LayerMask Ground() { return LayerMask::Named({"Default"}); }

/// Looks down from `height` above the point.
inline std::optional<Vec3> GroundUnder(Vec3 point, float height) {
    const auto hit = Physics::Raycast(point + height * kUp, -kUp, kInfinity, Ground(), Triggers::Ignore);
    return hit ? std::optional(hit->point) : std::nullopt;
}

inline std::optional<RayHit> Between(Vec3 from, Vec3 to) {
    return Physics::Linecast(from, to, Ground(), Triggers::Ignore);
}

/// A random point of the level unit disc.
inline Vec3 RandomOnFloor() {
    const Vec2 point = Random::InsideUnitCircle();
    return {point.x, 0, point.y};
}

}  // namespace Footing

}  // namespace tiptoe
