#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/navigation/NavGeometry.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace tiptoe {

/// Where a body can stand within some bounds, as connected polygons.
class NavMesh {
public:
    /// Bakes it from solid triangles, three world points each.
    NavMesh(const Bounds& bounds, std::span<const Vec3> triangles, const NavBody& body = {}, NavEdits edits = {});
    ~NavMesh();

    /// Replaces the connections and holes, and bakes again the tiles where they differ.
    void Edit(NavEdits newEdits);

    std::optional<NavPoint> Nearest(Vec3 point, float maxDistance) const;
    /// The point of one polygon that is nearest to `point`.
    NavPoint NearestOn(std::uint32_t polygon, Vec3 point) const;
    /// A point of the mesh, moved up or down onto the real floor, which the polygons follow only roughly.
    Vec3 OnFloor(Vec3 point) const;
    /// Whether both ends of a connection found the mesh.
    bool Connects(std::uint32_t connectionId) const;

    const Bounds& Volume() const { return geometry.Volume(); }
    const dtNavMesh& Polygons() const { return *polygons; }
    dtNavMeshQuery& Query() const { return *query; }
    /// The one filter of this mesh, set to let `areas` through.
    const dtQueryFilter* Filter(AreaMask areas = kAllAreas) const;

private:
    void BakeTilesTouching(std::span<const Bounds> boxes);

    NavGeometry geometry;
    NavBody body;
    NavEdits edits;
    glm::ivec2 tileCount;
    std::unique_ptr<dtNavMesh> polygons;
    std::unique_ptr<dtNavMeshQuery> query;
    std::unique_ptr<dtQueryFilter> filter;
};

}  // namespace tiptoe
