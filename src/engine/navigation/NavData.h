#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Math.h"

namespace tiptoe {

template <class T>
class Type;

/// One bit per named area. Ordinary ground is always allowed.
using AreaMask = std::uint16_t;
inline constexpr AreaMask kGroundArea = 1;
inline constexpr AreaMask kAllAreas = 0xffff;

enum class PathStatus { None, Partial, Complete };

/// The body that a mesh is baked for.
struct NavBody {
    static void Describe(Type<NavBody>& type);

    float radius = 0.25f;
    float height = 1.5f;
    float stepHeight = 0.3f;
    float maxSlope = 50;
};

/// A way between two points that is not walked: a ladder, a window, a jump.
struct NavConnection {
    Vec3 start{0};
    Vec3 end{0};
    bool twoWay = true;
    AreaMask area = kGroundArea;
    /// How many metres of walking each of its metres is worth.
    int cost = 1;
    std::uint32_t id = 0;

    bool operator==(const NavConnection&) const = default;
};

/// An upright prism cut out of the mesh.
struct NavHole {
    /// The corners of its base, in order round it.
    std::array<Vec3, 4> base{};
    float height = 0;

    bool operator==(const NavHole&) const = default;
};

/// What can change in a mesh after it was baked.
struct NavEdits {
    std::vector<NavConnection> connections;
    std::vector<NavHole> holes;
};

/// A place on a mesh. It holds until the mesh is edited.
struct NavPoint {
    Vec3 position{0};
    std::uint32_t polygon = 0;
};

Bounds BoundsOf(std::span<const Vec3> points);
/// The length of the line through the points.
float LengthThrough(std::span<const Vec3> points);
/// The point at a distance along that line; its last beyond the end.
Vec3 PointAlong(std::span<const Vec3> points, float distance);

}  // namespace tiptoe
