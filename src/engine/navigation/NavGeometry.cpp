/*
 * Sorts world triangles into walkable and steep ones and answers how high the floor is at a point.
 * The constructor keeps the triangles that touch the bounds and files the walkable ones under the
 * grid cells that their boxes cover. A height query then needs the list of one cell only. Filing
 * and lookup both go through CellOf, so they agree on the cell, also for points outside the
 * bounds.
 */
#include "engine/navigation/NavGeometry.h"

#include <cmath>

namespace tiptoe {
namespace {

constexpr float kFloorCellSize = 1;
/// Lets a point on the edge between two triangles belong to both.
constexpr float kEdgeTolerance = 1e-4f;

// Solves for the point's shares along two sides as seen from above, and gives nothing when it lies
// outside. A triangle standing on edge has no area from above, so only walkable ones belong here.
std::optional<float> HeightOver(const std::array<Vec3, 3>& corners, Vec3 point) {
    const Vec3 u = corners[1] - corners[0];
    const Vec3 v = corners[2] - corners[0];
    const Vec3 p = point - corners[0];
    const float area = u.x * v.z - u.z * v.x;
    const float alongU = (p.x * v.z - p.z * v.x) / area;
    const float alongV = (u.x * p.z - u.z * p.x) / area;
    if (alongU < -kEdgeTolerance || alongV < -kEdgeTolerance || alongU + alongV > 1 + kEdgeTolerance) return {};
    return corners[0].y + u.y * alongU + v.y * alongV;
}

}  // namespace

NavGeometry::NavGeometry(const Bounds& bounds, std::span<const Vec3> corners, float maxSlope) : bounds(bounds) {
    const Vec3 size = (bounds.max - bounds.min) / kFloorCellSize;
    // The extra cell takes points on the far border: 10 m across gives cells 0 to 10.
    cellCount = glm::ivec2(size.x, size.z) + 1;
    floors.resize(cellCount.x * cellCount.y);

    const float minUpright = std::cos(Radians(maxSlope));
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
        const Vec3 a = corners[i], b = corners[i + 1], c = corners[i + 2];
        const Bounds box = BoundsOf(corners.subspan(i, 3));
        if (!box.Overlaps(bounds)) continue;
        const Vec3 normal = glm::cross(b - a, c - a);
        // At 50 degrees the limit is about 0.64, so a floor tilted by 40 (0.77) passes. The
        // winding does not matter, and a triangle without area fails, as 0 is not more than 0.
        const bool walkable = std::abs(normal.y) > minUpright * Length(normal);
        triangles.push_back({{a, b, c}, box, walkable});
        if (walkable) AddFloor(static_cast<int>(triangles.size()) - 1);
    }
}

std::optional<float> NavGeometry::FloorHeight(Vec3 point, float reach) const {
    const glm::ivec2 cell = CellOf(point);
    const Bounds column{point - Vec3(0, reach, 0), point + Vec3(0, reach, 0)};
    std::optional<float> highest;
    for (int index : floors[cell.y * cellCount.x + cell.x]) {
        if (!triangles[index].bounds.Overlaps(column)) continue;
        const std::optional<float> height = HeightOver(triangles[index].corners, point);
        // An empty optional compares below any height, so the first hit replaces it.
        if (height && std::abs(*height - point.y) <= reach) highest = std::max(highest, height);
    }
    return highest;
}

glm::ivec2 NavGeometry::CellOf(Vec3 point) const {
    const Vec3 cell = (glm::clamp(point, bounds.min, bounds.max) - bounds.min) / kFloorCellSize;
    return {cell.x, cell.z};
}

void NavGeometry::AddFloor(int triangle) {
    const glm::ivec2 first = CellOf(triangles[triangle].bounds.min);
    const glm::ivec2 last = CellOf(triangles[triangle].bounds.max);
    for (int z = first.y; z <= last.y; ++z) {
        for (int x = first.x; x <= last.x; ++x) floors[z * cellCount.x + x].push_back(triangle);
    }
}

}  // namespace tiptoe
