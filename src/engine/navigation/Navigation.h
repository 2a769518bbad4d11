#pragma once

#include <optional>
#include <vector>

#include "engine/navigation/NavData.h"

/// Questions about where characters can walk.
namespace tiptoe::Navigation {

/// The nearest point that a character can stand on, at the height of the floor. Where it can, it passes over
/// places that no agent can get to, such as the top of a bed.
std::optional<Vec3> Sample(Vec3 point, float maxDistance);

/// Replaces `corners` with the way between two points, both ends included, over the links of `areas`. A partial way
/// ends as near to the goal as can be reached. There is none when a point lies far from anywhere walkable.
PathStatus FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners, AreaMask areas = kAllAreas);

}  // namespace tiptoe::Navigation
