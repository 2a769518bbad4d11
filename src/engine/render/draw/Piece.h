#pragma once

#include "engine/render/draw/DressedMesh.h"

namespace tiptoe {

class OcclusionBuffer;

using Triangle = std::array<Vec3, 3>;

/// The triangles of a resting renderer that share a zone and a draw state. Zone 0 is the outdoors; rooms follow.
struct Piece {
    int zone = 0;
    DrawState state;
    std::vector<std::uint32_t> indices;
    Bounds bounds;
    /// Opaque triangles big enough to hide things, and level ones big enough to take a blob shadow.
    std::vector<Triangle> screens, floors;
    /// Unless it is two-sided or see-through, the triangles that face straight toward one of `kFacings` come first,
    /// a run for each, as the faces, edges and corners of a box do. A run ends at `facingEnds`, and an eye whose
    /// distance along its facing is no more than `facingPlanes` sees only its backs.
    static const std::array<Vec3, 26> kFacings;
    std::array<size_t, kFacings.size()> facingEnds{};
    std::array<float, kFacings.size()> facingPlanes{};
    /// Unless it is two-sided, the plane of each triangle: the way it faces, and how far along that way it lies.
    std::vector<Vec4> planes;
    /// Runs of up to `kClusterTriangles` that follow each other in `indices`, each within one run of `facingEnds`,
    /// and the box around each: what of a big piece a wall hides is left out by them.
    static constexpr size_t kClusterTriangles = 48;
    struct Cluster {
        size_t first, end;
        Bounds bounds;
    };
    std::vector<Cluster> clusters;
    /// Of a big piece that was split up by a grid of cells, where the grid starts and which cell this part is.
    std::optional<Vec3> gridOrigin;
    glm::ivec3 cell{0};

    /// Appends the indices of the triangles that may face the eye, shifted by `offset`: of a run that faces away as a
    /// whole none, and of the rest those that do not face clearly away, which the driver would shade and then drop.
    /// With `occlusion`, the clusters that it hides or that lie out of its view are left out too.
    void ListFacing(Vec3 eye, std::uint32_t offset, std::vector<std::uint32_t>& list,
                    const OcclusionBuffer* occlusion = nullptr) const;
};

/// Cuts a world-space mesh along the rooms' boxes, adding the vertices that the cuts need. Where rooms overlap the
/// earlier one holds. A face that lies in a box's side belongs to the side it faces.
std::vector<Piece> CutIntoPieces(DressedMesh& mesh, std::span<const Bounds> rooms);
/// Cuts a plainer model of the same thing as `full` was cut: a twin for each of its pieces, which holds the plain
/// triangles of the same zone, draw state and cell, so that either may be drawn in the other's place. The twins have
/// no screens or floors: those of `full` serve.
std::vector<Piece> CutLike(DressedMesh& mesh, std::span<const Bounds> rooms, std::span<const Piece> full);

inline Triangle TriangleAt(std::span<const DrawVertex> vertices, const std::uint32_t* corners) {
    return {vertices[corners[0]].position, vertices[corners[1]].position, vertices[corners[2]].position};
}

/// Points out of the triangle's front, and is as long as its area.
inline Vec3 AreaVector(const Triangle& triangle) {
    return glm::cross(triangle[1] - triangle[0], triangle[2] - triangle[0]) / 2.f;
}

}  // namespace tiptoe
