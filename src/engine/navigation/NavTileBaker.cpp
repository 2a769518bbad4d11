/*
 * Bakes one square tile of a navigation mesh with Recast and packs it for Detour. A TileJob lives
 * for a single tile and runs its stages in a fixed order, each working on what the one before left
 * in `open`, `polygons` or `heights`. The first stage that fails or finds nothing ends the job
 * with an empty tile. Neighbouring tiles overlap by a border, so that erosion and regions come out
 * alike on both sides of a seam.
 */
#include "engine/navigation/NavTileBaker.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>

namespace tiptoe {
namespace {

constexpr float kCellSize = NavTileBaker::kCellSize;
constexpr float kCellHeight = 0.02f;
/// Islands of fewer cells, such as the seat of a chair, are dropped.
constexpr int kMinIslandCells = 100;
// Regions below this size are joined to a neighbour where possible: 1600 cells of 0.05 m squared
// are 4 square metres.
constexpr int kMergeRegionCells = 1600;
constexpr float kMaxOutlineErrorCells = 1.3f;
constexpr float kHeightSampleSpacing = 0.4f;
constexpr float kMaxHeightError = 0.06f;
/// How far from the mesh the end of a connection may lie.
constexpr float kConnectionReach = 0.6f;
constexpr unsigned char kGroundCost = 1;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Rounds to the nearest cell, not up: a radius of 0.32 m is 6.4 cells and becomes 6, which clears
// 0.30 m.
int WholeCells(float length, float cell) { return static_cast<int>(std::round(length / cell)); }
// Erosion eats a radius inward from the rim of the voxel field, so the border must be wider than
// that. A radius of 0.3 m gives 6 + 3 = 9 cells.
int BorderCells(const NavBody& body) { return WholeCells(body.radius, kCellSize) + 3; }

/// The connections, one array per attribute.
struct ConnectionArrays {
    // Entry i of every array belongs to the same connection, except that `ends` holds six floats
    // for each: start, then end.
    std::vector<float> ends, radii;
    std::vector<unsigned short> flags;
    std::vector<unsigned char> costs, directions;
    std::vector<unsigned int> ids;

    explicit ConnectionArrays(const std::vector<NavConnection>& connections) {
        for (const NavConnection& connection : connections) {
            for (Vec3 end : {connection.start, connection.end}) ends.insert(ends.end(), {end.x, end.y, end.z});
            radii.push_back(kConnectionReach);
            flags.push_back(connection.area);
            // Detour stores this as the area number, so a cost of 100 becomes 63 and one of 0
            // becomes 1.
            costs.push_back(static_cast<unsigned char>(std::clamp(connection.cost, 1, NavTileBaker::kMaxCost)));
            directions.push_back(connection.twoWay ? DT_OFFMESH_CON_BIDIR : 0);
            ids.push_back(connection.id);
        }
    }

    // Lends pointers into the vectors, so this object must outlive every use of `params`.
    void PutInto(dtNavMeshCreateParams& params) const {
        params.offMeshConVerts = ends.data();
        params.offMeshConRad = radii.data();
        params.offMeshConFlags = flags.data();
        params.offMeshConAreas = costs.data();
        params.offMeshConDir = directions.data();
        params.offMeshConUserID = ids.data();
        params.offMeshConCount = static_cast<int>(ids.size());
    }
};

/// The stages of one tile: solid voxels, the open space over them, polygons, Detour's bytes.
class TileJob {
public:
    TileJob(const NavTileBaker& baker, glm::ivec2 tile) : baker(baker), tile(tile), reach(baker.Reach(tile)) {}

    NavTile Run() { return FindOpenSpace() && KeepClear() && MakePolygons() ? Pack() : NavTile{}; }

private:
    bool FindOpenSpace() {
        Owned<rcHeightfield> solid{rcAllocHeightfield(), rcFreeHeightField};
        // Must agree with the width of `reach`: for a radius of 0.3 m that is 96 + 18 = 114 cells,
        // or 5.7 m.
        const int side = NavTileBaker::kCellsPerTile + 2 * borderCells;
        if (!rcCreateHeightfield(&context, *solid, side, side, &reach.min.x, &reach.max.x, kCellSize, kCellHeight)) {
            return false;
        }
        // A low wall that shares a cell with a floor does not spoil it: that is the edge of a step.
        for (const auto& [corners, bounds, walkable] : baker.geometry.Triangles()) {
            if (!bounds.Overlaps(reach)) continue;
            // Triangles that can't be walked on are still drawn, since their voxels block the
            // space that they fill.
            const unsigned char area = walkable ? RC_WALKABLE_AREA : RC_NULL_AREA;
            rcRasterizeTriangle(&context, &corners[0].x, &corners[1].x, &corners[2].x, area, *solid, stepCells);
        }
        // This one goes first, because it makes low obstacles walkable again and would otherwise
        // undo what the ledge filter has ruled out.
        rcFilterLowHangingWalkableObstacles(&context, stepCells, *solid);
        rcFilterLedgeSpans(&context, heightCells, stepCells, *solid);
        rcFilterWalkableLowHeightSpans(&context, heightCells, *solid);
        return rcBuildCompactHeightfield(&context, heightCells, stepCells, *solid, *open) && open->spanCount > 0;
    }

    /// Takes away the holes, what lies beyond the bounds, and a body's radius along every edge.
    bool KeepClear() {
        for (const NavHole& hole : baker.edits.holes) {
            // The outline's first corner gives the bottom for all of it. The range starts a body's
            // height lower, since a floor just under the hole leaves no headroom: with a body of
            // 1.8 m and a bottom at 1 m, floors from -0.8 m upward are closed.
            const float bottom = hole.base[0].y;
            rcMarkConvexPolyArea(&context, &hole.base[0].x, static_cast<int>(hole.base.size()),
                                 bottom - baker.body.height, bottom + hole.height, RC_NULL_AREA, *open);
        }
        // Tiles are laid from the low corner of the volume, so the last may run past the high one:
        // with a side of 20 m, the tile that starts at 19.2 m reaches 24 m. For a tile well
        // inside, the box has its minimum above its maximum and marks nothing.
        for (int axis : {0, 2}) {
            Bounds beyond = reach;
            beyond.min[axis] = baker.geometry.Volume().max[axis];
            rcMarkBoxArea(&context, &beyond.min.x, &beyond.max.x, RC_NULL_AREA, *open);
        }
        // Comes last, so that the radius is also kept from the holes and the bounds marked above.
        return rcErodeWalkableArea(&context, WholeCells(baker.body.radius, kCellSize), *open);
    }

    bool MakePolygons() {
        Owned<rcContourSet> outlines{rcAllocContourSet(), rcFreeContourSet};
        // Each call reads what the previous one built, and the chain stops at the first failure.
        // The 0 for the contours sets no limit on the length of an edge. A tile without polygons
        // stops before the height detail.
        return rcBuildDistanceField(&context, *open) &&
               rcBuildRegions(&context, *open, borderCells, kMinIslandCells, kMergeRegionCells) &&
               rcBuildContours(&context, *open, kMaxOutlineErrorCells, 0, *outlines) &&
               rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons) && polygons->npolys > 0 &&
               rcBuildPolyMeshDetail(&context, *polygons, *open, kHeightSampleSpacing, kMaxHeightError, *heights);
    }

    NavTile Pack() {
        // The flags decide who may pass a polygon and the area number what it costs. This replaces
        // the area that Recast carried over from the voxels.
        std::fill_n(polygons->flags, polygons->npolys, kGroundArea);
        std::fill_n(polygons->areas, polygons->npolys, kGroundCost);

        dtNavMeshCreateParams params{};
        params.verts = polygons->verts;
        params.vertCount = polygons->nverts;
        params.polys = polygons->polys;
        params.polyFlags = polygons->flags;
        params.polyAreas = polygons->areas;
        params.polyCount = polygons->npolys;
        params.nvp = polygons->nvp;
        params.detailMeshes = heights->meshes;
        params.detailVerts = heights->verts;
        params.detailVertsCount = heights->nverts;
        params.detailTris = heights->tris;
        params.detailTriCount = heights->ntris;
        params.tileX = tile.x;
        params.tileY = tile.y;
        rcVcopy(params.bmin, polygons->bmin);
        rcVcopy(params.bmax, polygons->bmax);
        params.walkableHeight = baker.body.height;
        params.walkableRadius = baker.body.radius;
        params.walkableClimb = baker.body.stepHeight;
        params.cs = kCellSize;
        params.ch = kCellHeight;
        params.buildBvTree = true;
        // Needs a name of its own, as `params` points into it until the data is made. Every tile
        // is given all connections; Detour stores each with the tile in which it starts.
        const ConnectionArrays connections(baker.edits.connections);
        connections.PutInto(params);

        unsigned char* bytes = nullptr;
        NavTile packed;
        // Detour allocates the bytes and the tile takes them over. On failure the tile stays
        // without bytes.
        if (dtCreateNavMeshData(&params, &bytes, &packed.size)) packed.bytes.reset(bytes);
        return packed;
    }

    // Declared ahead of the cell counts below, whose initialisers read it.
    const NavTileBaker& baker;
    const glm::ivec2 tile;
    const Bounds reach;
    const int borderCells = BorderCells(baker.body);
    const int heightCells = WholeCells(baker.body.height, kCellHeight);
    const int stepCells = WholeCells(baker.body.stepHeight, kCellHeight);
    rcContext context{false};
    Owned<rcCompactHeightfield> open{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcPolyMesh> polygons{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> heights{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

}  // namespace

// The bytes come from Detour's allocator and have to go back to it.
void NavTile::Free::operator()(unsigned char* bytes) const { dtFree(bytes); }

Bounds NavTileBaker::Reach(glm::ivec2 tile) const {
    const Bounds& bounds = geometry.Volume();
    // The tile's y counts along the world's z.
    const Vec3 corner = bounds.min + Vec3(tile.x, 0, tile.y) * kTileSize;
    const Vec3 border = Flat(Vec3(BorderCells(body) * kCellSize));
    return {corner - border, Vec3(corner.x + kTileSize, bounds.max.y, corner.z + kTileSize) + border};
}

NavTile NavTileBaker::Bake(glm::ivec2 tile) const { return TileJob(*this, tile).Run(); }

}  // namespace tiptoe
