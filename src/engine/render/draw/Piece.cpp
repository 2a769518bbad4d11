#include "engine/render/draw/Piece.h"

#include <map>

#include "engine/render/draw/OcclusionBuffer.h"

namespace tiptoe {
namespace {

/// How far in front of a face its room is looked for.
constexpr float kNudge = 0.01f;
/// How far behind a triangle's plane the eye must be for it to be left out, so that rounding never drops one that
/// the driver would draw.
constexpr float kSurelyBehind = 0.001f;
constexpr float kLeastScreenArea = 0.2f, kLeastFloorArea = 0.03f, kSteepestFloor = 0.6f;

using Polygon = std::vector<std::uint32_t>;

template <class Byte>
std::array<Byte, 4> Mix(std::array<Byte, 4> from, std::array<Byte, 4> to, float share) {
    for (size_t i = 0; i < from.size(); ++i) from[i] = static_cast<Byte>(std::lround(Lerp(from[i], to[i], share)));
    return from;
}

class Cutter {
public:
    Cutter(DressedMesh& mesh, std::span<const Bounds> rooms) : vertices(mesh.vertices), rooms(rooms) {
        for (size_t room = 0; room < rooms.size(); ++room) {
            if (rooms[room].Overlaps(Grown(mesh.bounds, kNudge))) nearRooms.push_back(room);
        }
    }

    void AddAll(const DressedMesh& mesh) {
        for (const DressedMesh::Group& group : mesh.groups) {
            for (size_t i = group.first; i < group.first + group.count; i += 3) Add(group.state, {&mesh.indices[i], 3});
        }
    }

    void Add(const DrawState& newState, std::span<const std::uint32_t> corners) {
        state = &newState;
        nudge = UnitOr(AreaVector(TriangleAt(vertices, corners.data())), kUp) * kNudge;
        Place(corners, 0);
    }

    std::vector<Piece> pieces;

private:
    /// Hands the polygon to the rooms from `candidate` on, and what is left of it to the outdoors.
    void Place(std::span<const std::uint32_t> polygon, size_t candidate) {
        Bounds extent;
        for (const std::uint32_t corner : polygon) extent.Include(vertices[corner].position + nudge);
        for (; candidate < nearRooms.size(); ++candidate) {
            const Bounds& room = rooms[nearRooms[candidate]];
            const int zone = static_cast<int>(nearRooms[candidate]) + 1;
            if (room.Contains(extent.min) && room.Contains(extent.max)) return Keep(polygon, zone);
            if (!room.Overlaps(extent)) continue;

            Polygon inside(polygon.begin(), polygon.end());
            std::array<Polygon, 6> outside;
            for (int side = 0; side < 6; ++side) outside[side] = CutOff(inside, room, side);
            if (inside.size() < 3) continue;
            Keep(inside, zone);
            for (const Polygon& rest : outside) Place(rest, candidate + 1);
            return;
        }
        Keep(polygon, 0);
    }

    /// Removes from the polygon, and returns, what lies beyond one side of the room.
    Polygon CutOff(Polygon& polygon, const Bounds& room, int side) {
        const int axis = side / 2;
        const auto beyond = [&](std::uint32_t corner) {
            const float place = vertices[corner].position[axis] + nudge[axis];
            return side % 2 ? place - room.max[axis] : room.min[axis] - place;
        };
        Polygon kept, removed;
        for (size_t i = 0; i < polygon.size(); ++i) {
            const std::uint32_t from = polygon[i], to = polygon[(i + 1) % polygon.size()];
            (beyond(from) > 0 ? removed : kept).push_back(from);
            if ((beyond(from) > 0) == (beyond(to) > 0)) continue;
            kept.push_back(AddBetween(from, to, beyond(from) / (beyond(from) - beyond(to))));
            removed.push_back(kept.back());
        }
        polygon = std::move(kept);
        return removed;
    }

    std::uint32_t AddBetween(std::uint32_t from, std::uint32_t to, float share) {
        DrawVertex vertex = vertices[from];
        vertex.position = Lerp(vertex.position, vertices[to].position, share);
        vertex.uv = Lerp(vertex.uv, vertices[to].uv, share);
        vertex.normal = Mix(vertex.normal, vertices[to].normal, share);
        vertex.color = Mix(vertex.color, vertices[to].color, share);
        vertices.push_back(vertex);
        return static_cast<std::uint32_t>(vertices.size() - 1);
    }

    Piece& PieceFor(int zone) {
        for (Piece& piece : pieces) {
            if (piece.zone == zone && piece.state == *state) return piece;
        }
        return pieces.emplace_back(Piece{.zone = zone, .state = *state});
    }

    void Keep(std::span<const std::uint32_t> polygon, int zone) {
        Piece& piece = PieceFor(zone);
        for (size_t i = 2; i < polygon.size(); ++i)
            piece.indices.insert(piece.indices.end(), {polygon[0], polygon[i - 1], polygon[i]});
    }

    std::vector<DrawVertex>& vertices;
    std::span<const Bounds> rooms;
    std::vector<size_t> nearRooms;
    const DrawState* state = nullptr;
    Vec3 nudge{0};
};

/// Which of the runs the triangle belongs in, or none, past the last.
size_t FacingOf(const Triangle& triangle) {
    constexpr float kStraight = 0.9999f;
    const Vec3 facing = AreaVector(triangle);
    const auto toward = [&](Vec3 direction) { return glm::dot(facing, direction) >= Length(facing) * kStraight; };
    return std::ranges::find_if(Piece::kFacings, toward) - Piece::kFacings.begin();
}

/// Puts the triangles in their runs. Of two faces that look the same way, the one further out along that way can
/// hide the other from any eye that sees them and never the other way round, so each run goes from its outermost
/// faces in: what they cover, such as the inner face of a wall's outer half, is then not shaded at all. Faces in one
/// plane, and those in no run, keep the order they had.
void SortByFacing(Piece& piece, std::span<const DrawVertex> vertices) {
    constexpr size_t kFacingCount = Piece::kFacings.size();
    struct Placed {
        float outward;
        std::array<std::uint32_t, 3> corners;
    };
    std::array<std::vector<Placed>, kFacingCount + 1> runs;
    piece.facingPlanes.fill(kInfinity);
    for (size_t i = 0; i < piece.indices.size(); i += 3) {
        const Triangle triangle = TriangleAt(vertices, &piece.indices[i]);
        const size_t run = FacingOf(triangle);
        float outward = 0;
        if (run < kFacingCount) {
            outward = -kInfinity;
            for (const Vec3 corner : triangle) {
                const float along = glm::dot(corner, Piece::kFacings[run]);
                piece.facingPlanes[run] = std::min(piece.facingPlanes[run], along);
                outward = std::max(outward, along);
            }
        }
        runs[run].push_back({outward, {piece.indices[i], piece.indices[i + 1], piece.indices[i + 2]}});
    }
    piece.indices.clear();
    for (size_t run = 0; run < runs.size(); ++run) {
        std::ranges::stable_sort(runs[run], std::greater(), &Placed::outward);
        for (const Placed& placed : runs[run])
            piece.indices.insert(piece.indices.end(), placed.corners.begin(), placed.corners.end());
        if (run < kFacingCount) piece.facingEnds[run] = piece.indices.size();
    }
}

constexpr float kCell = 3;

glm::ivec3 CellOf(const Triangle& triangle, Vec3 gridOrigin) {
    return glm::floor(((triangle[0] + triangle[1] + triangle[2]) / 3.f - gridOrigin) / kCell);
}

/// Splits a big piece into the parts that lie in each cell of a grid, by where their triangles' middles fall, so that
/// what of it is out of view or behind a wall is left out. A long fence or the walls of a house are then drawn only
/// where they can be seen.
std::vector<Piece> SplitUp(Piece whole, std::span<const DrawVertex> vertices) {
    constexpr size_t kFewestToSplit = 96;
    const size_t triangles = whole.indices.size() / 3;
    Bounds extent;
    for (const std::uint32_t corner : whole.indices) extent.Include(vertices[corner].position);
    if (triangles < kFewestToSplit || std::max({extent.Size().x, extent.Size().y, extent.Size().z}) <= kCell)
        return {std::move(whole)};
    std::map<std::tuple<int, int, int>, Piece> cells;
    for (size_t i = 0; i < whole.indices.size(); i += 3) {
        const glm::ivec3 cell = CellOf(TriangleAt(vertices, &whole.indices[i]), extent.min);
        Piece& part =
            cells
                .try_emplace({cell.x, cell.y, cell.z},
                             Piece{.zone = whole.zone, .state = whole.state, .gridOrigin = extent.min, .cell = cell})
                .first->second;
        part.indices.insert(part.indices.end(), &whole.indices[i], &whole.indices[i] + 3);
    }
    std::vector<Piece> parts;
    for (auto& [cell, part] : cells) parts.push_back(std::move(part));
    return parts;
}

/// Cuts the triangles into clusters, each within one run. Triangles that follow each other lie near each other: in a
/// run they lie at about the same depth along its facing, and elsewhere they keep the order of the parts they came
/// from.
void Cluster(Piece& piece, std::span<const DrawVertex> vertices) {
    std::vector<size_t> ends(piece.facingEnds.begin(), piece.facingEnds.end());
    ends.push_back(piece.indices.size());
    size_t first = 0;
    for (const size_t runEnd : ends) {
        while (first < runEnd) {
            Piece::Cluster& cluster =
                piece.clusters.emplace_back(first, std::min(runEnd, first + 3 * Piece::kClusterTriangles));
            for (size_t i = cluster.first; i < cluster.end; ++i)
                cluster.bounds.Include(vertices[piece.indices[i]].position);
            first = cluster.end;
        }
    }
}

/// Works out what drawing needs to know of a piece's triangles. Without `screens`, it leaves out which hide things and
/// which are floors.
void Finish(Piece& piece, std::span<const DrawVertex> vertices, bool screens = true) {
    for (size_t i = 0; i < piece.indices.size(); i += 3) {
        const Triangle triangle = TriangleAt(vertices, &piece.indices[i]);
        for (const Vec3 corner : triangle) piece.bounds.Include(corner);
        if (piece.state.blended || !screens) continue;
        const Vec3 facing = AreaVector(triangle);
        const float area = Length(facing);
        if (area >= kLeastScreenArea) piece.screens.push_back(triangle);
        if (area >= kLeastFloorArea && facing.y > area * kSteepestFloor) piece.floors.push_back(triangle);
    }
    if (!piece.state.blended && !piece.state.twoSided) SortByFacing(piece, vertices);
    Cluster(piece, vertices);
    if (piece.state.twoSided) return;
    for (size_t i = 0; i < piece.indices.size(); i += 3) {
        const Triangle triangle = TriangleAt(vertices, &piece.indices[i]);
        const Vec3 facing = UnitOr(AreaVector(triangle), Vec3(0));
        piece.planes.emplace_back(facing, glm::dot(facing, triangle[0]));
    }
}

}  // namespace

const std::array<Vec3, 26> Piece::kFacings = [] {
    std::array<Vec3, 26> facings;
    size_t count = 0;
    for (int i = 0; i < 27; ++i) {
        const Vec3 direction(i % 3 - 1, i / 3 % 3 - 1, i / 9 - 1);
        if (direction != Vec3(0)) facings[count++] = glm::normalize(direction);
    }
    return facings;
}();

void Piece::ListFacing(Vec3 eye, std::uint32_t offset, std::vector<std::uint32_t>& list,
                       const OcclusionBuffer* occlusion) const {
    const Vec4 from(eye, -1);
    const auto add = [&](size_t start, size_t end) {
        if (planes.empty()) {
            const size_t first = list.size();
            list.insert(list.end(), indices.begin() + start, indices.begin() + end);
            for (std::uint32_t& index : std::span(list).subspan(first)) index += offset;
            return;
        }
        // Room for all of them, given back for those that face away.
        const size_t first = list.size();
        list.resize(first + end - start);
        std::uint32_t* out = list.data() + first;
        for (size_t i = start; i < end; i += 3) {
            if (glm::dot(planes[i / 3], from) < -kSurelyBehind) continue;
            out[0] = indices[i] + offset;
            out[1] = indices[i + 1] + offset;
            out[2] = indices[i + 2] + offset;
            out += 3;
        }
        list.resize(static_cast<size_t>(out - list.data()));
    };
    // Whether each run may face the eye; past the last, the triangles that are in none.
    std::array<bool, kFacings.size() + 1> runFaces;
    for (size_t run = 0; run < kFacings.size(); ++run) runFaces[run] = glm::dot(eye, kFacings[run]) > facingPlanes[run];
    runFaces.back() = true;
    size_t run = 0;
    for (const Cluster& cluster : clusters) {
        while (run < facingEnds.size() && facingEnds[run] <= cluster.first) ++run;
        if (!runFaces[run]) continue;
        // A small piece was judged whole.
        const bool judged = occlusion && indices.size() > 3 * kClusterTriangles;
        if (judged && (!occlusion->Sees(cluster.bounds) || occlusion->Hides(cluster.bounds))) continue;
        add(cluster.first, cluster.end);
    }
}

std::vector<Piece> CutIntoPieces(DressedMesh& mesh, std::span<const Bounds> rooms) {
    Cutter cutter(mesh, rooms);
    cutter.AddAll(mesh);
    std::vector<Piece> pieces;
    for (Piece& whole : cutter.pieces) {
        for (Piece& part : SplitUp(std::move(whole), mesh.vertices)) {
            Finish(part, mesh.vertices);
            pieces.push_back(std::move(part));
        }
    }
    return pieces;
}

std::vector<Piece> CutLike(DressedMesh& mesh, std::span<const Bounds> rooms, std::span<const Piece> full) {
    Cutter cutter(mesh, rooms);
    cutter.AddAll(mesh);
    std::vector<Piece> twins;
    twins.reserve(full.size());
    for (const Piece& piece : full) twins.push_back({.zone = piece.zone, .state = piece.state});
    std::vector<size_t> alike;
    for (const Piece& whole : cutter.pieces) {
        alike.clear();
        for (size_t i = 0; i < full.size(); ++i) {
            if (full[i].zone == whole.zone && full[i].state == whole.state) alike.push_back(i);
        }
        // The full model has nothing of this look here: its plain model draws nothing in its place either.
        if (alike.empty()) continue;
        const std::optional<Vec3> gridOrigin = full[alike.front()].gridOrigin;
        for (size_t i = 0; i < whole.indices.size(); i += 3) {
            size_t to = alike.front();
            if (gridOrigin) {
                // A plain triangle whose middle falls in a cell that the full model has nothing in goes with the
                // nearest cell that it has.
                const glm::ivec3 cell = CellOf(TriangleAt(mesh.vertices, &whole.indices[i]), *gridOrigin);
                const auto away = [&](size_t piece) {
                    const glm::ivec3 apart = glm::abs(full[piece].cell - cell);
                    return apart.x + apart.y + apart.z;
                };
                to = *std::ranges::min_element(alike, {}, away);
            }
            twins[to].indices.insert(twins[to].indices.end(), &whole.indices[i], &whole.indices[i] + 3);
        }
    }
    for (Piece& twin : twins) Finish(twin, mesh.vertices, false);
    return twins;
}

}  // namespace tiptoe
