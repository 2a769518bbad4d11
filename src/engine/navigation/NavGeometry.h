#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/navigation/NavData.h"

namespace tiptoe {

/// The solid triangles under a mesh: what it is baked from, and what gives the exact height of a floor.
class NavGeometry {
public:
    struct Triangle {
        std::array<Vec3, 3> corners;
        Bounds bounds;
        bool walkable = false;
    };

    /// Keeps those of the triangles, three world points each, that touch `bounds`.
    NavGeometry(const Bounds& bounds, std::span<const Vec3> corners, float maxSlope);

    const Bounds& Volume() const { return bounds; }
    const std::vector<Triangle>& Triangles() const { return triangles; }

    /// The highest floor within `reach` above or below the point.
    std::optional<float> FloorHeight(Vec3 point, float reach) const;

private:
    glm::ivec2 CellOf(Vec3 point) const;
    void AddFloor(int triangle);

    Bounds bounds;
    std::vector<Triangle> triangles;
    glm::ivec2 cellCount;
    /// The walkable triangles over each square of a grid.
    std::vector<std::vector<int>> floors;
};

}  // namespace tiptoe
