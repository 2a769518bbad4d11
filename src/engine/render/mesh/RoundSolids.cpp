/*
 * Builds round meshes in two ways. Most shapes describe a profile of (radius, height) points with
 * normals and have it revolved about the Y axis; a tube instead carries rings along a path. Either
 * way vertices are added ring by ring, each ring repeating its first position at the end of a full
 * turn, and one grid then joins them, so the row and column counts must match what was added. A
 * smoothing function turns sparse points into a denser path.
 */
#include <algorithm>

#include "engine/render/mesh/Polygon.h"
#include "engine/render/mesh/Solids.h"

namespace tiptoe::solids {
namespace {

constexpr float kQuarterTurn = kPi / 2;

/// Points of (radius, height), running from the bottom outward and up.
using Profile = std::vector<OutlinePoint>;

// Angle 0 puts the radius along +Z and a quarter turn puts it along +X; the height is kept. It
// serves for normals as well as positions.
Vec3 Swung(Vec2 point, float angle) { return {point.x * std::sin(angle), point.y, point.x * std::cos(angle)}; }

void AddArc(Profile& profile, Vec2 center, float radius, float from, float to, int steps) {
    // Both ends are included, so 3 steps add 4 points. Angle 0 faces away from the axis and a
    // negative quarter turn faces down.
    for (int step = 0; step <= steps; ++step) {
        const float angle = glm::mix(from, to, static_cast<float>(step) / steps);
        const Vec2 normal(std::cos(angle), std::sin(angle));
        profile.push_back({center + normal * radius, normal});
    }
}

/// Closes one end of a sweep that is not a full turn.
void AddCut(Mesh& mesh, const Profile& profile, float angle, float side) {
    std::vector<Vec2> points;
    for (const OutlinePoint& point : profile) points.push_back(point.position);
    // Sharp corners stand in the profile twice, once for each normal. The flat cut needs each such
    // position once.
    const std::vector<Vec2> outline = TidyOutline(points, false);
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    // The normal is square to the cut and faces away from the swept part. For a half turn the cuts
    // are at 90 and -90 degrees, and both normals come out as -Z.
    for (const Vec2 point : outline) {
        mesh.AddVertex(
            {.position = Swung(point, angle), .normal = Swung({side, 0}, angle + kQuarterTurn), .surface = point});
    }
    FillPolygon(mesh, first, outline);
}

/// Whether the point lies on a level face, which takes its pattern from above.
bool IsOnLevelFace(const Profile& profile, std::size_t index) {
    // For index 0, index - 1 wraps to a huge value, which the size check rejects.
    const auto isLevel = [&](std::size_t i) { return i < profile.size() && std::abs(profile[i].normal.y) > 0.9999f; };
    // A level neighbour is required too, so the pole of a sphere, whose normal is vertical at just
    // one point, does not count as a face.
    return isLevel(index) && (isLevel(index - 1) || isLevel(index + 1));
}

Mesh Revolve(const Profile& profile, Sweep sweep) {
    Mesh mesh;
    Bounds bounds;
    for (const OutlinePoint& point : profile) bounds.Include(Vec3(point.position, 0));
    const float span = glm::radians(std::clamp(sweep.degrees, 1.f, 360.f));
    // The side count shrinks with the sweep: 12 sides over 90 degrees give 3. Taking off 0.01
    // keeps a rounding error from raising an exact 3 to 4.
    const int sides = std::max(2, static_cast<int>(std::ceil(sweep.sides * span / (2 * kPi) - 0.01f)));
    float travelled = 0;
    for (std::size_t i = 0; i < profile.size(); ++i) {
        const OutlinePoint& point = profile[i];
        if (i > 0) travelled += glm::distance(point.position, profile[i - 1].position);
        // 0 at the top and 1 at the bottom. The lower limit avoids dividing by zero when the
        // profile is flat.
        const float down = (bounds.max.y - point.position.y) / std::max(bounds.Size().y, 1e-6f);
        for (int side = 0; side <= sides; ++side) {
            // Runs from plus half the span to minus half, which centres the sweep on +Z. On a full
            // turn the first and last columns share a position but have shares 0 and 1, so the
            // picture does not run backwards across the seam.
            const float share = static_cast<float>(side) / sides, angle = (0.5f - share) * span;
            const Vec3 position = Swung(point.position, angle);
            mesh.AddVertex({.position = position,
                            .normal = Swung(point.normal, angle),
                            .surface = IsOnLevelFace(profile, i) ? Vec2(position.x, position.z)
                                                                 : Vec2(-angle * bounds.max.x, travelled),
                            .picture = {share, down},
                            .tall = bounds.Size().y > bounds.max.x});
        }
    }
    mesh.AddGrid(0, static_cast<int>(profile.size()), sides + 1);
    // A full turn meets itself and needs no cuts. They come after the grid's vertices, which have
    // to start at 0.
    if (sweep.degrees < 360) {
        for (const float side : {-1.f, 1.f}) AddCut(mesh, profile, side * span / 2, side);
    }
    return mesh;
}

// 12 sides give 3 steps of 30 degrees; few sides still give 2, so that a quarter circle keeps a
// bend.
int QuarterSteps(Sweep sweep) { return std::max(2, sweep.sides / 4); }

}  // namespace

Mesh Sphere(float radius, Sweep sweep) {
    Profile profile;
    // Runs from the bottom pole to the top one; 12 sides give 7 steps.
    AddArc(profile, {0, 0}, radius, -kQuarterTurn, kQuarterTurn, std::max(3, sweep.sides / 2 + 1));
    return Revolve(profile, sweep);
}

Mesh Dome(float radius, Sweep sweep) {
    // The arc starts again at (radius, 0) with a sideways normal, so the rim between the flat
    // underside and the curve stays sharp.
    Profile profile{{{0, 0}, {0, -1}}, {{radius, 0}, {0, -1}}};
    AddArc(profile, {0, 0}, radius, 0, kQuarterTurn, QuarterSteps(sweep));
    return Revolve(profile, sweep);
}

Mesh Capsule(float radius, float height, Sweep sweep) {
    // Half the straight part: height 2 and radius 0.5 give 0.5. A height below twice the radius
    // gives 0, which makes a sphere taller than asked. The wall itself is the grid row between the
    // two arcs.
    const float half = std::max(height / 2 - radius, 0.f);
    Profile profile;
    AddArc(profile, {0, -half}, radius, -kQuarterTurn, 0, QuarterSteps(sweep));
    AddArc(profile, {0, half}, radius, 0, kQuarterTurn, QuarterSteps(sweep));
    return Revolve(profile, sweep);
}

Mesh Cone(float bottomRadius, float topRadius, float height, float bevel, Sweep sweep) {
    const Vec2 bottom(bottomRadius, -height / 2), top(topRadius, height / 2);
    const Vec2 slope(UnitOr(Vec3(top - bottom, 0), {0, 1, 0}));
    // The slope turned clockwise: a vertical wall, (0,1), faces (1,0).
    const Vec2 outward(slope.y, -slope.x);
    // Each bevel is held to its radius and to half the height, so it cannot pass the axis or the
    // middle. A top radius of 0 gives no upper bevel, and the top points meet in a tip. With no
    // bevel the paired points coincide but keep their own normals, leaving a hard edge.
    const float lower = std::min({bevel, bottomRadius, height / 2}), upper = std::min({bevel, topRadius, height / 2});
    return Revolve({{{0, bottom.y}, {0, -1}},
                    {bottom - Vec2(lower, 0), {0, -1}},
                    {bottom + slope * lower, outward},
                    {top - slope * upper, outward},
                    {top - Vec2(upper, 0), {0, 1}},
                    {{0, top.y}, {0, 1}}},
                   sweep);
}

Mesh Torus(float radius, float thickness, Sweep sweep) {
    Profile profile;
    // The circle starts and ends on the side nearest the axis, which puts its seam in the hole. 12
    // sides would give 4 steps and are raised to 5.
    AddArc(profile, {radius, 0}, thickness, -kPi, kPi, std::clamp(sweep.sides / 3, 5, 8));
    return Revolve(profile, sweep);
}

Mesh Lathe(std::span<const Vec2> points, Sweep sweep) {
    if (points.size() < 2) return {};
    // Closed against the axis, the profile's direction tells which side is out, however it was written.
    std::vector<Vec2> closed(points.begin(), points.end());
    // For (1,0), (1,2) this adds (0,2), (0,0), an area of +2, so the order stands; written top
    // first it is -2 and gets reversed. The added points serve only this test and do not enter the
    // mesh.
    closed.insert(closed.end(), {{0, points.back().y}, {0, points.front().y}});
    return Revolve(WithNormals(TidyOutline(points, SignedArea(closed) < 0), false), sweep);
}

Mesh Tube(std::span<const Vec3> path, float startRadius, float endRadius, int sides) {
    if (path.size() < 2) return {};
    Mesh mesh;
    const std::size_t last = path.size() - 1;
    Vec3 heading = UnitOr(path[1] - path[0], {0, 1, 0});
    Vec3 across = SurfaceAxes(heading).right;
    float travelled = 0;
    const auto addRing = [&](Vec3 center, Vec3 along, float radius, float pointing) {
        // Flattening the previous ring's direction onto the new plane, instead of choosing afresh,
        // keeps the rings lined up so the tube does not twist. A fresh axis is the fallback for
        // when nothing is left of it.
        across = UnitOr(across - along * glm::dot(across, along), SurfaceAxes(along).right);
        for (int side = 0; side <= sides; ++side) {
            const float angle = 2 * kPi * side / sides;
            const Vec3 outward = across * std::cos(angle) + glm::cross(along, across) * std::sin(angle);
            mesh.AddVertex({.position = center + outward * radius,
                            .normal = pointing == 0 ? outward : along * pointing,
                            .surface = {travelled, angle * startRadius}});
        }
    };
    constexpr float kTipLength = 0.5f;
    // A ring of radius 0, half a radius beyond the end, closes the tube. Its normal points along
    // the path, so shading blends from there to the sideways normals of the first full ring and
    // looks rounded.
    addRing(path[0] - heading * startRadius * kTipLength, heading, 0, -1);
    for (std::size_t i = 0; i <= last; ++i) {
        // A repeated path point has no direction of its own and keeps the previous heading.
        const Vec3 next = i < last ? UnitOr(path[i + 1] - path[i], heading) : heading;
        if (i > 0) travelled += glm::distance(path[i], path[i - 1]);
        // At a bend the ring faces halfway between the two headings. If the path doubles straight
        // back their sum is zero, and the next heading is used.
        addRing(path[i], UnitOr(heading + next, next), glm::mix(startRadius, endRadius, float(i) / last), 0);
        heading = next;
    }
    addRing(path[last] + heading * endRadius * kTipLength, heading, 0, 1);
    // One row for each path point and two for the tips.
    mesh.AddGrid(0, static_cast<int>(path.size()) + 2, sides + 1);
    return mesh;
}

std::vector<Vec3> SmoothPath(std::span<const Vec3> points, int steps) {
    std::vector<Vec3> path;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3 from = points[i], to = points[i + 1];
        // The tangent at a point is half the way between its neighbours. At either end of the path
        // the point stands in for the missing neighbour.
        const Vec3 leaving = (to - points[i > 0 ? i - 1 : 0]) / 2.f;
        const Vec3 arriving = (points[std::min(i + 2, points.size() - 1)] - from) / 2.f;
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / steps, rest = 1 - t;
            // A cubic Hermite curve: it passes through both points with the given tangents, so
            // adjoining pieces meet without a kink.
            path.push_back(glm::mix(from, to, t * t * (3 - 2 * t)) + (leaving * rest - arriving * t) * t * rest);
        }
    }
    // Each piece leaves out its end, where the next one begins. 3 points with 4 steps give 4 + 4 +
    // 1 = 9.
    if (!points.empty()) path.push_back(points.back());
    return path;
}

}  // namespace tiptoe::solids
