/*
 * Sorts the running renderers into resting ones, whose vertices share one batch and whose pieces
 * belong to zones, and moving ones. Refresh must run first: it finds the rooms, collects the
 * pieces, seats their vertices in the batch and files their floors, and the other methods read
 * what it leaves. Costly results are kept until a fingerprint of their input changes: `contents`
 * for a zone's shade, `settled` for the floors, and the room boxes for the zones.
 */
#include "engine/render/draw/Scenery.h"

#include "engine/math/Random.h"
#include "engine/render/Light.h"
#include "engine/render/Running.h"

namespace tiptoe {
namespace {

/// How finely a zone's ambient occlusion is worked out.
struct ShadeScale {
    float cell, overhang, leastRadius;
};
// Only leastRadius is used here, to leave out pieces too small to matter; the other two go to the
// shade volume.
constexpr ShadeScale kIndoors{0.07f, 0.9f, 0.12f}, kOutdoors{0.25f, 4, 0.3f};
/// The part of the outdoors that has ambient occlusion, around the middle of the rooms.
constexpr Vec3 kShadedOutdoors{52, 8, 52};
/// The side of a square of the ground that floors are filed under, and the most squares a floor is filed under.
constexpr float kFloorSquare = 2;
constexpr int kMostFloorSquares = 64;

// The casts to 32 bits keep a negative z from spreading its sign over the half that holds x.
std::uint64_t SquareKey(int x, int z) { return std::uint64_t(std::uint32_t(x)) << 32 | std::uint32_t(z); }

float Volume(const RoomLighting* room) { return room->size.x * room->size.y * room->size.z; }

// Looks straight up or down from the point. The y of each cross product ignores the slope of the
// edge, so this is a test in plan, and a point on an edge counts as within. The division needs a
// facing with a y above 0, which a piece's floors have.
std::optional<float> HeightWithin(const Triangle& floor, Vec3 point) {
    for (int i = 0; i < 3; ++i) {
        if (glm::cross(floor[(i + 1) % 3] - floor[i], Flat(point - floor[i])).y < 0) return std::nullopt;
    }
    const Vec3 facing = AreaVector(floor);
    return floor[0].y - glm::dot(facing, Flat(point - floor[0])) / facing.y;
}

}  // namespace

// Orders the rooms from smallest to largest, so that where they overlap the smaller one holds,
// both in ZoneAt and when pieces are cut. Room i is zone i + 1, and zone 0 is the outdoors.
void Scenery::FindRooms() {
    rooms.assign(Running<RoomLighting>::All().begin(), Running<RoomLighting>::All().end());
    for (auto room = rooms.begin(); room != rooms.end(); ++room) {
        // One step of an insertion sort: volumes 8, 27, 1 become 1, 8, 27 when the last is
        // reached. Rooms of equal volume keep their order.
        std::rotate(std::ranges::upper_bound(rooms.begin(), room, Volume(*room), {}, Volume), room, room + 1);
    }
    const auto isAt = [](const RoomLighting* room, const Bounds& box) {
        return room->Box().min == box.min && room->Box().max == box.max;
    };
    // Without rooms both lists are empty and equal, so the first call needs its own test to create
    // zone 0. A rebuild drops the shade of every zone.
    if (zones.empty() || !std::ranges::equal(rooms, roomBoxes, isAt)) {
        ++roomsVersion;
        roomBoxes.clear();
        zones = std::vector<Zone>(rooms.size() + 1);
        Bounds house = Bounds::Around(Vec3(0), Vec3(0));
        for (size_t i = 0; i < rooms.size(); ++i) {
            zones[i + 1].box = roomBoxes.emplace_back(rooms[i]->Box());
            // A lone room far from the rest, such as a stage for a cutscene, must not draw the middle away.
            if (Length(roomBoxes[i].Center()) < kShadedOutdoors.x / 2) house.Include(roomBoxes[i]);
        }
        // Lifted by 8 / 2 - 0.5 = 3.5, the box reaches from 0.5 below the ground to 7.5 above it.
        zones[0].box = Bounds::Around(Flat(house.Center()) + kUp * (kShadedOutdoors.y / 2 - 0.5f), kShadedOutdoors);
    }
    for (size_t i = 0; i < rooms.size(); ++i) zones[i + 1].room = rooms[i];
}

// Refresh and ShadeOf must both use this test, or a zone's fingerprint would not match what its
// shade is made from.
bool Scenery::Shades(RestingPiece candidate) const {
    const Piece& piece = *candidate.piece;
    return candidate.drawable->renderer.castsShadow && !piece.state.blended &&
           Radius(piece.bounds) >= (piece.zone ? kIndoors : kOutdoors).leastRadius;
}

void Scenery::Refresh(const View& view) {
    FindRooms();
    batched.clear();
    resting.clear();
    moving.clear();
    for (Zone& zone : zones) zone.contents = 0;
    settled = 0;
    for (Renderer* renderer : Running<Renderer>::All()) {
        Drawable& drawable = Drawable::Of(*renderer);
        if (drawable.IsLoose()) {
            moving.push_back(&drawable);
            continue;
        }
        drawable.Refresh(view, roomBoxes, roomsVersion);
        (drawable.IsResting() ? batched : moving).push_back(&drawable);
        if (!drawable.IsResting()) continue;
        // Multiplying after each step makes the result depend on the order too. A mere change of
        // order only costs a new floor index.
        settled = (settled ^ std::uint64_t(drawable.settling)) * 0x100000001b3ull;
        for (size_t i = 0; i < drawable.pieces.size(); ++i) {
            const Piece& piece = drawable.pieces[i];
            resting.push_back({&drawable, &piece, drawable.plainPieces.empty() ? nullptr : &drawable.plainPieces[i]});
            // A sum does not depend on the order of the renderers. Adding the ids themselves would
            // confuse 1 and 4 with 2 and 3, so each id seeds a random number instead.
            if (Shades(resting.back())) zones[piece.zone].contents += RandomGenerator(drawable.restId).Next();
        }
    }
    Upload();
    if (settled != floorsSettled) IndexFloors();
    // These come last because a blob shadow asks for the floor below it.
    for (Drawable* drawable : moving) drawable->RefreshAlone(view);
}

void Scenery::Upload() {
    // A seat is a range of vertices in the batch. It holds only for the filling it was given in,
    // and a drawable whose vertices become fewer keeps its larger seat.
    const auto needsSeat = [this](const Drawable* drawable) {
        return drawable->seat.filling != filling || drawable->seat.count < drawable->restingVertices.size();
    };
    size_t wanted = 0, total = 0;
    for (const Drawable* drawable : batched) {
        total += drawable->restingVertices.size();
        if (needsSeat(drawable)) wanted += drawable->restingVertices.size();
    }
    // Seats that were given up are not reused, so the batch runs full in time. A new filling then
    // voids every seat and all are handed out again from 0, with room to spare: 100,000 vertices
    // get 170,000 seats.
    if (!batch.Exists() || seatsTaken + wanted > seats) {
        constexpr size_t kLeastSpare = 20'000;
        ++filling;
        seatsTaken = 0;
        seats = total + total / 2 + kLeastSpare;
        batch.SetVertices(nullptr, seats);
    }
    for (Drawable* drawable : batched) {
        const std::vector<DrawVertex>& vertices = drawable->restingVertices;
        if (needsSeat(drawable)) {
            drawable->seat = {seatsTaken, vertices.size(), filling};
            seatsTaken += vertices.size();
        }
        if (!drawable->seat.uploaded) batch.ReplaceVertices(drawable->seat.first, vertices.data(), vertices.size());
        drawable->seat.uploaded = true;
    }
}

// A piece counts its vertices from its drawable's first one, so with a seat that starts at 1000
// index 5 becomes 1005. The seat must have been given by Upload.
void Scenery::ListIndices(RestingPiece resting, std::vector<std::uint32_t>& indices) {
    const auto offset = static_cast<std::uint32_t>(resting.drawable->seat.first);
    const size_t first = indices.size();
    indices.insert(indices.end(), resting.piece->indices.begin(), resting.piece->indices.end());
    for (std::uint32_t& index : std::span(indices).subspan(first)) index += offset;
}

int Scenery::ZoneAt(Vec3 point) const {
    const auto room = std::ranges::find_if(roomBoxes, [point](const Bounds& box) { return box.Contains(point); });
    return room == roomBoxes.end() ? 0 : static_cast<int>(room - roomBoxes.begin()) + 1;
}

// For something set in a wall between two zones, such as a door: if a point 0.1 to any side of it
// lies in the eye's zone, it counts as there.
int Scenery::ZoneFor(Vec3 center, int eyeZone) const {
    constexpr float kHalfWall = 0.1f;
    for (const Vec3 side : {kRight, -kRight, kForward, -kForward}) {
        if (ZoneAt(center + side * kHalfWall) == eyeZone) return eyeZone;
    }
    return ZoneAt(center);
}

ShadeVolume& Scenery::ShadeOf(int index) {
    Zone& zone = zones[index];
    // Worked out only when asked for, and again only once the resting pieces that shade the zone
    // have changed.
    if (zone.shade.Exists() && zone.shadedContents == zone.contents) return zone.shade;
    const ShadeScale& scale = index ? kIndoors : kOutdoors;
    zone.shade.Begin(zone.box, scale.cell, scale.overhang);
    for (const RestingPiece candidate : resting) {
        if (candidate.piece->zone != index || !Shades(candidate)) continue;
        const std::vector<std::uint32_t>& indices = candidate.piece->indices;
        const std::vector<DrawVertex>& vertices = candidate.drawable->restingVertices;
        for (size_t i = 0; i < indices.size(); i += 3) {
            // A lampshade must not darken the wall behind it.
            if (!vertices[indices[i]].Glows()) zone.shade.Add(TriangleAt(vertices, &indices[i]));
        }
    }
    zone.shade.Finish();
    zone.shadedContents = zone.contents;
    return zone.shade;
}

void Scenery::IndexFloors() {
    floorsSettled = settled;
    floorSquares.clear();
    wideFloors.clear();
    for (const RestingPiece candidate : resting) {
        if (candidate.piece->floors.empty()) continue;
        const Bounds& bounds = candidate.piece->bounds;
        // Rounding down, not toward 0, keeps squares apart on both sides of the origin: x from -1
        // to 3 covers squares -1, 0 and 1. The y of these vectors holds z.
        const glm::ivec2 low(glm::floor(Vec2(bounds.min.x, bounds.min.z) / kFloorSquare));
        const glm::ivec2 high(glm::floor(Vec2(bounds.max.x, bounds.max.z) / kFloorSquare));
        // A piece this wide goes in a list that every search goes through, rather than in a great
        // many squares.
        if ((high.x - low.x + 1) * (high.y - low.y + 1) > kMostFloorSquares) {
            wideFloors.push_back(candidate);
            continue;
        }
        for (int x = low.x; x <= high.x; ++x) {
            for (int z = low.y; z <= high.y; ++z) floorSquares[SquareKey(x, z)].push_back(candidate);
        }
    }
}

std::optional<Ray> Scenery::FloorBelow(Vec3 point, float reach) const {
    std::optional<Ray> highest;
    // Its lower end rises to each floor found, so that only a higher one can replace it. From y 3
    // with a reach of 5 it starts at -2; after a floor at 1, one at 0 is passed over.
    Bounds drop{point - kUp * reach, point};
    const auto search = [&](std::span<const RestingPiece> candidates) {
        for (const RestingPiece candidate : candidates) {
            if (!candidate.piece->bounds.Overlaps(drop)) continue;
            for (const Triangle& floor : candidate.piece->floors) {
                const std::optional<float> height = HeightWithin(floor, point);
                if (!height || *height > point.y || *height < drop.min.y) continue;
                drop.min.y = *height;
                highest = Ray{drop.min, glm::normalize(AreaVector(floor))};
            }
        }
    };
    search(wideFloors);
    // One square is enough, since a piece is filed under every square that its bounds touch.
    const glm::ivec2 square(glm::floor(Vec2(point.x, point.z) / kFloorSquare));
    if (const auto filed = floorSquares.find(SquareKey(square.x, square.y)); filed != floorSquares.end())
        search(filed->second);
    return highest;
}

}  // namespace tiptoe
