#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/mesh/Mesh.h"

namespace tiptoe {

/// A point of an outline with the direction that is outward there.
struct OutlinePoint {
    Vec2 position;
    Vec2 normal;
};

/// The outline without repeated points, backwards if `reverse`.
std::vector<Vec2> TidyOutline(std::span<const Vec2> points, bool reverse);
/// Positive for an outline that runs counter-clockwise.
float SignedArea(std::span<const Vec2> outline);
/// Adds normals to a counter-clockwise outline. A sharp corner comes out twice, once for each side.
std::vector<OutlinePoint> WithNormals(std::span<const Vec2> outline, bool closed);
/// Fills a counter-clockwise outline whose vertices lie in `mesh`, in order, from `first`.
void FillPolygon(Mesh& mesh, std::uint32_t first, std::span<const Vec2> outline);

}  // namespace tiptoe
