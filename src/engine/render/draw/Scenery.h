#pragma once

#include "engine/render/draw/Drawable.h"
#include "engine/render/draw/ShadeVolume.h"

#include <unordered_map>

namespace tiptoe {

class RoomLighting;

/// A room, or the outdoors.
struct Zone {
    /// Null outdoors.
    const RoomLighting* room = nullptr;
    Bounds box;
    /// Changes when something big comes to rest here or leaves.
    std::uint64_t contents = 0;

    ShadeVolume shade;
    std::uint64_t shadedContents = 0;
};

struct RestingPiece {
    const Drawable* drawable;
    const Piece* piece;
    /// Its twin from the plain mesh, if it has one.
    const Piece* plain = nullptr;
};

/// The run's renderers, sorted into those that rest and those that move. All resting vertices share one buffer, and a
/// pass draws any choice of pieces from it with one call, by listing their indices.
class Scenery {
public:
    static Scenery& Current() { return PerRun<Scenery>(); }

    void Refresh(const View& view);

    /// The smallest room that holds the point, else 0.
    int ZoneAt(Vec3 point) const;
    /// The zone to light something that moves by. In a doorway that is the side the eye is on.
    int ZoneFor(Vec3 center, int eyeZone) const;
    /// The zone's ambient occlusion, worked out anew if its contents have changed.
    ShadeVolume& ShadeOf(int zone);
    /// Where a ray going straight down first meets a resting floor, and that floor's normal.
    std::optional<Ray> FloorBelow(Vec3 point, float reach) const;

    /// Appends a piece's triangles as indices into `batch`.
    static void ListIndices(RestingPiece resting, std::vector<std::uint32_t>& indices);

    std::vector<Zone> zones;
    std::vector<RestingPiece> resting;
    std::vector<Drawable*> moving;
    GpuMesh batch = DrawVertex::MakeGpuMesh();

private:
    void FindRooms();
    void Upload();
    bool Shades(RestingPiece resting) const;
    /// Files the pieces that hold floors under the squares of the ground that they cover.
    void IndexFloors();

    std::vector<const RoomLighting*> rooms;
    std::vector<Bounds> roomBoxes;
    int roomsVersion = 0;

    std::vector<Drawable*> batched;
    size_t seatsTaken = 0, seats = 0;
    int filling = 0;

    /// Which settling of which renderers the floors were filed for.
    std::uint64_t settled = 0, floorsSettled = 0;
    std::unordered_map<std::uint64_t, std::vector<RestingPiece>> floorSquares;
    /// Floors too wide to file square by square, such as the ground.
    std::vector<RestingPiece> wideFloors;
};

}  // namespace tiptoe
