/*
 * Holds the walkable polygons as a grid of Detour tiles and answers where the nearest standing
 * point is. Construction and edits end in the same step, which bakes the tiles touched by a list
 * of boxes on several threads and then swaps them in on the calling thread. Polygon references
 * from before an edit may be gone after it. Queries share one query object and one filter, whose
 * state carries over from call to call.
 */
#include "engine/navigation/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "engine/navigation/NavTileBaker.h"

namespace tiptoe {
namespace {

constexpr int kMaxPolygonsPerTile = 1024;
constexpr int kMaxSearchNodes = 8192;
/// A search for the nearest point starts this small and widens, since most points are on the mesh already.
constexpr float kFirstSearchReach = 0.4f;
constexpr float kSearchWidening = 3;

Bounds Extent(const NavConnection& connection) { return BoundsOf(std::array{connection.start, connection.end}); }

Bounds Extent(const NavHole& hole) {
    Bounds box = BoundsOf(hole.base);
    box.max.y += hole.height;
    return box;
}

/// Adds the bounds of everything that is in only one of the lists.
template <class Edit>
void AddDifferences(const std::vector<Edit>& before, const std::vector<Edit>& after, std::vector<Bounds>& boxes) {
    // A hole that moved is found once in each list, at its old and at its new place, so the tiles
    // round both are baked again: the old ones close, the new ones are cut.
    for (const auto& [list, other] : {std::pair(&before, &after), std::pair(&after, &before)}) {
        for (const Edit& edit : *list) {
            if (std::ranges::find(*other, edit) == other->end()) boxes.push_back(Extent(edit));
        }
    }
}

std::vector<NavTile> BakeInParallel(const NavTileBaker& baker, const std::vector<glm::ivec2>& places) {
    std::vector<NavTile> tiles(places.size());
    std::atomic<size_t> next = 0;
    // Each worker draws the next index from the shared counter, so no two of them write the same
    // tile and a slow tile does not hold up the others.
    const auto work = [&] {
        for (size_t i = next++; i < places.size(); i = next++) tiles[i] = baker.Bake(places[i]);
    };
    // The system may report 0 threads. The call to work() on this thread then bakes everything
    // alone.
    const size_t threadCount = std::min<size_t>(std::thread::hardware_concurrency(), places.size());
    std::vector<std::thread> threads;
    for (size_t i = 1; i < threadCount; ++i) threads.emplace_back(work);
    work();
    for (std::thread& thread : threads) thread.join();
    return tiles;
}

int LinkCount(const dtMeshTile& tile, const dtPoly& polygon) {
    int count = 0;
    for (unsigned link = polygon.firstLink; link != DT_NULL_LINK; link = tile.links[link].next) ++count;
    return count;
}

}  // namespace

NavMesh::NavMesh(const Bounds& bounds, std::span<const Vec3> triangles, const NavBody& body, NavEdits edits)
    : geometry(bounds, triangles, body.maxSlope),
      body(body),
      edits(std::move(edits)),
      polygons(std::make_unique<dtNavMesh>()),
      query(std::make_unique<dtNavMeshQuery>()),
      filter(std::make_unique<dtQueryFilter>()) {
    const Vec3 size = (bounds.max - bounds.min) / NavTileBaker::kTileSize;
    tileCount = glm::ivec2(size.x, size.z) + 1;
    const dtNavMeshParams params{.orig = {bounds.min.x, bounds.min.y, bounds.min.z},
                                 .tileWidth = NavTileBaker::kTileSize,
                                 .tileHeight = NavTileBaker::kTileSize,
                                 .maxTiles = tileCount.x * tileCount.y,
                                 .maxPolys = kMaxPolygonsPerTile};
    polygons->init(&params);
    query->init(polygons.get(), kMaxSearchNodes);
    // A polygon's area number is also its cost: a metre in area 3 counts as three.
    for (int cost = 1; cost <= NavTileBaker::kMaxCost; ++cost) filter->setAreaCost(cost, static_cast<float>(cost));
    BakeTilesTouching({&bounds, 1});
}

NavMesh::~NavMesh() = default;

void NavMesh::Edit(NavEdits newEdits) {
    std::vector<Bounds> changes;
    AddDifferences(edits.connections, newEdits.connections, changes);
    AddDifferences(edits.holes, newEdits.holes, changes);
    edits = std::move(newEdits);
    BakeTilesTouching(changes);
}

void NavMesh::BakeTilesTouching(std::span<const Bounds> boxes) {
    const NavTileBaker baker{geometry, body, edits};
    std::vector<glm::ivec2> places;
    for (int z = 0; z < tileCount.y; ++z) {
        for (int x = 0; x < tileCount.x; ++x) {
            const auto touches = [&](const Bounds& box) { return box.Overlaps(baker.Reach({x, z})); };
            if (std::ranges::any_of(boxes, touches)) places.emplace_back(x, z);
        }
    }

    // Tiles go in in a fixed order, whichever was ready first, so that every run finds the same paths.
    std::vector<NavTile> tiles = BakeInParallel(baker, places);
    for (size_t i = 0; i < tiles.size(); ++i) {
        // Detour refuses a tile whose place is taken, so the old one goes first. A place where
        // nothing was baked then stays empty.
        polygons->removeTile(polygons->getTileRefAt(places[i].x, places[i].y, 0), nullptr, nullptr);
        if (!tiles[i].bytes) continue;
        const dtStatus added = polygons->addTile(tiles[i].bytes.get(), tiles[i].size, DT_TILE_FREE_DATA, 0, nullptr);
        // The flag makes Detour free the bytes of a tile that it accepted, so they are let go
        // here. Those of a refused tile stay with `tiles` and are freed with it.
        if (dtStatusSucceed(added)) tiles[i].bytes.release();
    }
}

// With a limit of 2 the reaches tried are 0.4, 1.2 and 2. The position returned lies on the
// polygon; OnFloor gives the real height.
std::optional<NavPoint> NavMesh::Nearest(Vec3 point, float maxDistance) const {
    if (!Bounds::Around(point, Vec3(2 * maxDistance)).Overlaps(Volume())) return {};
    for (float reach = std::min(kFirstSearchReach, maxDistance);;
         reach = std::min(reach * kSearchWidening, maxDistance)) {
        const Vec3 halfSize(reach, reach + body.stepHeight, reach);
        NavPoint found;
        query->findNearestPoly(&point.x, &halfSize.x, Filter(kGroundArea), &found.polygon, &found.position.x);
        // The box reaches further at its corners than `reach`, so a hit out there may not be the
        // nearest point. It has to wait for a wider search.
        if (found.polygon && Distance(OnFloor(found.position), point) <= reach) return found;
        if (reach >= maxDistance) return {};
    }
}

NavPoint NavMesh::NearestOn(std::uint32_t polygon, Vec3 point) const {
    NavPoint nearest{point, polygon};
    query->closestPointOnPoly(polygon, &point.x, &nearest.position.x, nullptr);
    return nearest;
}

Vec3 NavMesh::OnFloor(Vec3 point) const {
    return {point.x, geometry.FloorHeight(point, body.stepHeight).value_or(point.y), point.z};
}

bool NavMesh::Connects(std::uint32_t connectionId) const {
    for (int i = 0; i < polygons->getMaxTiles(); ++i) {
        const dtMeshTile& tile = *Polygons().getTile(i);
        for (const auto& connection : std::span(tile.offMeshCons, tile.header ? tile.header->offMeshConCount : 0)) {
            // Detour gives the connection's polygon a link for each end that found ground, so a
            // single link means that one end hangs loose.
            if (connection.userId == connectionId) return LinkCount(tile, tile.polys[connection.poly]) >= 2;
        }
    }
    return false;
}

// Each call resets the shared filter, which also changes it for whoever holds an earlier result,
// so ask for it in the call that uses it. Ground passes even with a mask of 0.
const dtQueryFilter* NavMesh::Filter(AreaMask areas) const {
    filter->setIncludeFlags(areas | kGroundArea);
    return filter.get();
}

}  // namespace tiptoe
