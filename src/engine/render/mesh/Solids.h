#pragma once

#include <span>

#include "engine/render/mesh/Mesh.h"

/// The shapes that models are made of. Those given by size are centred on the origin.
namespace tiptoe::solids {

/// How a round shape is swept about the Y axis. The sweep is centred on +Z.
struct Sweep {
    int sides = 12;
    float degrees = 360;
};

Mesh Box(Vec3 size, float bevel);
/// One face, toward +Z.
Mesh Quad(Vec2 size);
/// An outline in XY, which may be concave, given a thickness along Z.
Mesh Extrusion(std::span<const Vec2> outline, float depth, float bevel);

Mesh Sphere(float radius, Sweep sweep);
/// The upper half of a sphere, closed underneath, standing on the origin.
Mesh Dome(float radius, Sweep sweep);
/// `height` includes both round ends.
Mesh Capsule(float radius, float height, Sweep sweep);
Mesh Cone(float bottomRadius, float topRadius, float height, float bevel, Sweep sweep);
Mesh Torus(float radius, float thickness, Sweep sweep);
/// A profile of (radius, height) points. Gentle bends are smoothed and sharp ones kept.
Mesh Lathe(std::span<const Vec2> profile, Sweep sweep);
/// A pipe along a path, with rounded ends.
Mesh Tube(std::span<const Vec3> path, float startRadius, float endRadius, int sides);

/// A curve through `points`, with `steps` pieces between each two.
std::vector<Vec3> SmoothPath(std::span<const Vec3> points, int steps);

}  // namespace tiptoe::solids
