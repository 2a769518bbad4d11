#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Math.h"

namespace tiptoe {

struct MeshVertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    /// Where a pattern is read: metres along the surface.
    Vec2 surface{0};
    /// Where a picture is read: 0 to 1 across the face, from its top left.
    Vec2 picture{0};
    /// Multiplies the material's colour.
    Vec4 color{1};
    /// Which of the renderer's materials covers it.
    std::uint8_t slot = 0;
    /// On a plane face, whose pattern can be lined up with the world.
    bool planar = false;
    /// On a face taller than wide, where wood grain runs upward.
    bool tall = false;
};

/// Triangles in memory. A triangle's front is the side from which its corners run clockwise.
struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    void Clear();
    std::uint32_t AddVertex(const MeshVertex& vertex);
    /// Adds a triangle facing the way its corners' normals point; one without area is dropped.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Joins `rows` x `columns` vertices, laid out row by row from `first`.
    void AddGrid(std::uint32_t first, int rows, int columns);
    void Append(const Mesh& other, const Mat4& placement);
    void RecalculateNormals();
    /// Gives every triangle vertices and a normal of its own.
    void Facet();
    Bounds Extent() const;
};

/// The directions that are right and up for someone facing a surface.
struct SurfaceAxes {
    explicit SurfaceAxes(Vec3 normal);
    Vec2 Project(Vec3 point) const { return {glm::dot(point, right), glm::dot(point, up)}; }

    Vec3 right, up;
};

/// Corner 0 to 7: bits 0, 1 and 2 choose the high side of X, Y and Z.
inline Vec3 Corner(const Bounds& box, int index) {
    return {index & 1 ? box.max.x : box.min.x, index & 2 ? box.max.y : box.min.y, index & 4 ? box.max.z : box.min.z};
}
inline Bounds Grown(const Bounds& box, float margin) { return {box.min - margin, box.max + margin}; }
inline float Radius(const Bounds& box) { return Length(box.Size()) / 2; }
inline float Distance(const Bounds& box, Vec3 point) { return Distance(point, glm::clamp(point, box.min, box.max)); }

inline Vec4 ToVec4(Color color) { return {color.r, color.g, color.b, color.a}; }

/// The unit vector along `direction`, or `fallback` when it has no length.
Vec3 UnitOr(Vec3 direction, Vec3 fallback);
/// The matrix that carries normals through `placement`; it stays finite when a scale is zero.
Mat3 NormalMatrix(const Mat4& placement);
/// Whether `placement` turns shapes inside out.
bool IsMirroring(const Mat4& placement);

}  // namespace tiptoe
