#pragma once

#include <optional>

#include "engine/physics/bullet/Shape.h"

namespace tiptoe::bullet {

/// A point on an obstacle, the direction away from it there, and how far off or along it was found.
struct Touch {
    btVector3 point;
    btVector3 normal;
    float distance;
};

/// What a sweep makes of an obstacle that it is already in.
enum class StartInside { Ignore, BlockGoingDeeper };

bool Overlap(const Piece& a, const Piece& b);

/// The gap between the two; its distance is negative when they overlap.
std::optional<Touch> Gap(const Piece& mover, const Piece& obstacle);

/// Where `mover` first meets the obstacle within `distance` along the unit vector `direction`.
std::optional<Touch> Sweep(const Piece& mover, const btVector3& direction, float distance, const Piece& obstacle,
                           StartInside startInside);

/// The same for a point. A triangle is only met from its front.
std::optional<Touch> CastRay(const btVector3& origin, const btVector3& direction, float distance,
                             const Piece& obstacle);

}  // namespace tiptoe::bullet
