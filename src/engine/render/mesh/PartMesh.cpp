/*
 * Turns a tree of parts into one mesh. For each part, ModelBuilder makes the shape around its own
 * origin or merges the children, then tapers, roughens and facets it, and lastly adds it once for
 * each copy, placed and tinted. A group goes through the same steps as a single shape, so its
 * changes come on top of its children's. Nothing is drawn from a random state: the same parts and
 * materials give the same mesh.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Noise.h"
#include "engine/render/mesh/Part.h"
#include "engine/render/mesh/Solids.h"

namespace tiptoe {
namespace {

constexpr int kSmoothSteps = 4;

/// A soft edge in proportion to the shape; none on what is too thin to show one, nor on a plain shape.
float BevelOf(const Part& part, float thinnest, Detail detail) {
    // By default a shape 0.03 thick gets 0.006, and one 0.1 thick would get 0.02 but stops at
    // 0.012. A bevel given in the part skips these limits, though not the plain detail.
    constexpr float kThinnestBevelled = 0.015f, kShare = 0.2f, kWidest = 0.012f;
    if (detail == Detail::plain) return 0;
    return part.bevel.value_or(thinnest < kThinnestBevelled ? 0 : std::min(thinnest * kShare, kWidest));
}

/// Bigger shapes get more sides; plain ones half as many, down to six.
solids::Sweep SweepOf(const Part& part, float radius, Detail detail) {
    const int fitting = radius < 0.012f ? 6 : radius < 0.035f ? 8 : radius < 0.09f ? 12 : radius < 0.3f ? 16 : 24;
    const int sides = part.sides ? part.sides : fitting;
    // For a plain shape 24 sides become 12 and 8 become 6, while 4 stay 4, so that a square post
    // keeps its form.
    return {detail == Detail::plain ? std::max(std::min(sides, 6), sides / 2) : sides, part.arc};
}

float Largest(Vec3 size) { return std::max({size.x, size.y, size.z}); }

Mesh Placed(const Mesh& mesh, const Mat4& placement) {
    Mesh placed;
    placed.Append(mesh, placement);
    return placed;
}

Mesh BoxOf(const Part& part, Vec3 size, Detail detail) {
    // Negating twice finds the smallest side: for (1, 0.1, 0.5) it is 0.1.
    return solids::Box(size, BevelOf(part, -Largest(-size), detail));
}

Mesh ConeOf(const Part& part, float bottom, float top, float height, Detail detail) {
    // The wider end decides, so a cone with a point still gets sides to suit its base.
    const float widest = std::max(bottom, top);
    return solids::Cone(bottom, top, height, BevelOf(part, std::min(widest, height) * 0.7f, detail),
                        SweepOf(part, widest, detail));
}

std::vector<Vec2> OutlineOf(const Part& part, const std::vector<Vec2>& points, bool closed) {
    if (!part.smooth) return points;
    // A closed outline is smoothed with a point of run-up at either end, which is then cut off.
    std::vector<Vec3> path;
    if (closed) path.emplace_back(points.back(), 0);
    for (const Vec2 point : points) path.emplace_back(point, 0);
    // Reads a second point, which the check for three or more points in an extrusion guarantees.
    if (closed) path.insert(path.end(), {Vec3(points[0], 0), Vec3(points[1], 0)});
    path = solids::SmoothPath(path, kSmoothSteps);
    // The front loses the stretch that leads up to the first point. The back loses the stretch
    // beyond it and the repeated first point itself, hence one more.
    return {path.begin() + (closed ? kSmoothSteps : 0), path.end() - (closed ? kSmoothSteps + 1 : 0)};
}

Mesh SpanOf(const Part& part, Detail detail) {
    // The middle and the absolute difference let the two corners come in either order.
    const Vec3 center = (part.span[0] + part.span[1]) / 2.f;
    return Placed(BoxOf(part, glm::abs(part.span[1] - part.span[0]), detail), glm::translate(Mat4(1), center));
}

// FindMistake lets through one shape only, so the order of these tests does not matter. Groups do
// not come here, and what is left at the end is a tube.
Mesh ShapeOf(const Part& part, Detail detail) {
    const auto sweep = [&](float radius) { return SweepOf(part, radius, detail); };
    if (part.box) return BoxOf(part, *part.box, detail);
    if (!part.span.empty()) return SpanOf(part, detail);
    if (part.quad) return solids::Quad(*part.quad);
    if (part.sphere) return solids::Sphere(*part.sphere, sweep(*part.sphere));
    if (part.dome) return solids::Dome(*part.dome, sweep(*part.dome));
    if (part.cylinder) return ConeOf(part, part.cylinder->x, part.cylinder->x, part.cylinder->y, detail);
    if (part.cone) return ConeOf(part, part.cone->x, part.cone->y, part.cone->z, detail);
    if (part.capsule) return solids::Capsule(part.capsule->x, part.capsule->y, sweep(part.capsule->x));
    if (part.torus) return solids::Torus(part.torus->x, part.torus->y, sweep(part.torus->x * 1.5f));
    if (part.ellipsoid) {
        // A sphere of the largest radius is squashed to fit: (0.2, 0.1, 0.2) is a sphere of 0.2
        // scaled by (1, 0.5, 1). The floor avoids dividing by zero.
        const float radius = std::max(Largest(*part.ellipsoid), 1e-6f);
        return Placed(solids::Sphere(radius, sweep(radius)), glm::scale(Mat4(1), *part.ellipsoid / radius));
    }
    if (!part.lathe.empty()) {
        // A lathe's X is its distance from the axis, so the widest point sets the number of sides.
        const float widest = std::ranges::max(part.lathe, {}, &Vec2::x).x;
        return solids::Lathe(OutlineOf(part, part.lathe, false), sweep(widest));
    }
    if (!part.extrude.empty()) {
        return solids::Extrusion(OutlineOf(part, part.extrude, true), part.depth,
                                 BevelOf(part, part.depth / 2, detail));
    }
    return solids::Tube(part.smooth ? solids::SmoothPath(part.tube, kSmoothSteps) : part.tube, part.radius,
                        part.endRadius.value_or(part.radius), sweep(part.radius * 0.8f).sides);
}

/// Scales the top by `taper` in X and Z, and what lies between in proportion.
void Taper(Mesh& mesh, Vec2 taper) {
    const Bounds bounds = mesh.Extent();
    const Vec3 change(taper.x - 1, 0, taper.y - 1);
    const float height = std::max(bounds.Size().y, 1e-6f);
    for (MeshVertex& vertex : mesh.vertices) {
        // 1 at the bottom and `taper` at the top: a taper of 0.5 gives 0.75 halfway up. The lower
        // limit lets a shape end in a point without dividing the normals by zero.
        const Vec3 factor = glm::max(1.f + change * (vertex.position.y - bounds.min.y) / height, Vec3(1e-3f));
        const Vec3 offset = Flat(vertex.position - bounds.Center());
        vertex.position += offset * (factor - 1.f);
        vertex.normal /= factor;
        // Slanted walls tip their normals up or down. This uses the normal as already divided by
        // the factor, so the two lines cannot trade places.
        vertex.normal.y -= glm::dot(vertex.normal, offset * change) / height;
        vertex.normal = UnitOr(vertex.normal, kUp);
    }
}

/// Shifts each corner by up to `amount` metres; vertices that share a place stay together.
void Roughen(Mesh& mesh, float amount) {
    constexpr float kStepsPerMetre = 997;
    for (MeshVertex& vertex : mesh.vertices) {
        // Taken before any axis moves. The shift depends on the place alone, so faces that meet at
        // an edge with vertices of their own do not come apart.
        const glm::ivec3 place(glm::round(vertex.position * kStepsPerMetre));
        for (int axis = 0; axis < 3; ++axis) {
            // Times 3 plus the axis gives each axis a number of its own: 3, 4, 5 for a z of 1 and
            // 6, 7, 8 for a z of 2.
            vertex.position[axis] += (Scatter(place.x, place.y, place.z * 3 + axis) * 2 - 1) * amount;
        }
    }
}

/// Where each copy of a placed part goes: repeated, then set in a ring, then mirrored.
std::vector<Mat4> CopiesOf(const Part& part) {
    using enum Part::Mirror;
    // The unflipped original comes first, and each flip repeats the whole ring. Mirror x with ring
    // 3 and repeat 2 makes 12 copies.
    std::vector<Vec3> flips{Vec3(1)};
    if (part.mirror == x || part.mirror == xz) flips.emplace_back(-1, 1, 1);
    if (part.mirror == z || part.mirror == xz) flips.emplace_back(1, 1, -1);
    if (part.mirror == xz) flips.emplace_back(-1, 1, -1);
    if (part.mirror == y) flips.emplace_back(1, -1, 1);
    std::vector<Mat4> copies;
    for (const Vec3 flip : flips) {
        for (int spoke = 0; spoke < part.ring; ++spoke) {
            // Matrices work from the right: a copy is stepped first, then turned about the upright
            // axis, then flipped.
            const Mat4 turned = glm::rotate(glm::scale(Mat4(1), flip), 2 * kPi * spoke / part.ring, kUp);
            for (int i = 0; i < part.repeat; ++i) copies.push_back(glm::translate(turned, part.step * float(i)));
        }
    }
    return copies;
}

class ModelBuilder {
public:
    ModelBuilder(const List<Asset<Material>>& materials, Detail detail) : materials(materials), detail(detail) {}

    Mesh Merge(const std::vector<Part>& parts, std::uint8_t slot) {
        Mesh merged;
        // Children without a material take their group's slot.
        for (const Part& part : parts) Add(merged, part, part.material ? SlotOf(part.material) : slot);
        return merged;
    }

private:
    std::uint8_t SlotOf(const Asset<Material>& material) const {
        // The list must already hold the material, as a missing one gets the number after the
        // last. A slot is one byte, so numbers above 255 do not fit.
        return static_cast<std::uint8_t>(std::ranges::find(materials, material) - materials.begin());
    }

    Mesh Unplaced(const Part& part, std::uint8_t slot) {
        Mesh mesh = part.parts.empty() ? ShapeOf(part, detail) : Merge(part.parts, slot);
        // Merge has given a group's vertices their slots; setting them here would wipe out the
        // children's materials.
        if (part.parts.empty()) {
            for (MeshVertex& vertex : mesh.vertices) vertex.slot = slot;
        }
        if (part.taper != Vec2(1)) Taper(mesh, part.taper);
        if (part.rough > 0) Roughen(mesh, part.rough);
        // Facet comes last because it takes the normals from the final positions. Roughen moves
        // vertices without mending their normals, so a rough part needs it too.
        if (part.flat || part.rough > 0) mesh.Facet();
        return mesh;
    }

    void Add(Mesh& merged, const Part& part, std::uint8_t slot) {
        const Mesh shape = Unplaced(part, slot);
        // An empty mesh has no lowest point to stand on `base`.
        if (shape.vertices.empty()) return;
        // A shape is scaled first, then turned, then moved.
        Mat4 placement = glm::translate(Mat4(1), part.base.value_or(part.at)) * glm::mat4_cast(Euler(part.turn));
        placement = glm::scale(placement, part.scale);
        // Lifts the lowest point to the origin before the scale and the turn, so both work about
        // the foot. A box 2 high reaches down to -1 and is lifted by 1.
        if (part.base) placement = glm::translate(placement, {0, -shape.Extent().min.y, 0});
        for (const Mat4& copy : CopiesOf(part)) {
            const size_t first = merged.vertices.size();
            // The copy goes on the left, so `step` is not affected by the part's own turn and
            // scale.
            merged.Append(shape, copy * placement);
            // Counts on through the whole model, so a part put in early changes the tints of
            // varied parts after it.
            const int luck = ++copiesMade;
            // One factor for red, green and blue keeps the hue, and alpha is left alone. A `vary`
            // of 0.1 gives 0.9 to 1.1.
            const Vec4 tint = ToVec4(part.color) * Vec4(Vec3(1 + (Scatter(luck) * 2 - 1) * part.vary), 1);
            // Multiplies, so a group's colour tints the colours its children already have.
            for (MeshVertex& vertex : std::span(merged.vertices).subspan(first)) vertex.color *= tint;
        }
    }

    // Only refers to the caller's list, which must outlast the builder.
    const List<Asset<Material>>& materials;
    Detail detail;
    int copiesMade = 0;
};

}  // namespace

Mesh BuildMesh(const std::vector<Part>& parts, const List<Asset<Material>>& materials, Detail detail) {
    return ModelBuilder(materials, detail).Merge(parts, 0);
}

}  // namespace tiptoe
