/*
 * Builds boxes, flat quads and extruded outlines, with chamfered or rounded edges. Each solid lays
 * out its vertices through FaceVertex, which also works out where patterns and pictures are read,
 * and then joins them by number. The corners may be named in either direction, since
 * Mesh::AddTriangle turns each triangle to agree with its normals. It also drops triangles without
 * area, so a bevel of 0 needs no case of its own.
 */
#include <algorithm>
#include <array>

#include "engine/render/mesh/Polygon.h"
#include "engine/render/mesh/Solids.h"

namespace tiptoe::solids {
namespace {

/// Wider bevels than these get a second and a third band of faces.
constexpr float kRoundBevel = 0.025f, kPlumpBevel = 0.09f;

// The origin lands in the middle of the picture, whose Y runs downward. On a face 2 wide and 1
// tall, the point 1 right and 0.5 up gets (1, 0).
MeshVertex FaceVertex(Vec3 position, Vec3 normal, Vec3 size) {
    const SurfaceAxes axes(normal);
    // The floor keeps the division below finite on a face without width or height.
    const Vec2 faceSize = glm::max(glm::abs(axes.Project(size)), Vec2(1e-6f));
    const Vec2 surface = axes.Project(position);
    return {.position = position,
            .normal = normal,
            .surface = surface,
            .picture = Vec2(0.5f) + surface / faceSize * Vec2(1, -1),
            .planar = true,
            .tall = faceSize.y > faceSize.x};
}

Vec3 Along(int axis, float length) {
    Vec3 vector(0);
    vector[axis] = length;
    return vector;
}

/// Each corner has a vertex on each of its three faces. The bands between them blend the faces' normals, which
/// looks round at the cost of 44 triangles.
Mesh ChamferedBox(Vec3 size, float bevel) {
    Mesh mesh;
    const Bounds inner = Bounds::Around(Vec3(0), size - 2 * bevel);
    // Vertex corner * 3 + axis lies on the face that looks along that axis. The numbering below
    // depends on this order.
    for (int corner = 0; corner < 8; ++corner) {
        for (int axis = 0; axis < 3; ++axis) {
            const Vec3 normal = Along(axis, corner >> axis & 1 ? 1 : -1);
            mesh.AddVertex(FaceVertex(Corner(inner, corner) + normal * bevel, normal, size));
        }
        mesh.AddTriangle(corner * 3, corner * 3 + 1, corner * 3 + 2);
    }
    const auto addQuad = [&mesh](int a, int b, int c, int d) {
        mesh.AddTriangle(a, b, c);
        mesh.AddTriangle(b, d, c);
    };
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        // Corners at either end of an axis differ by 1 << axis, and each has three vertices, hence
        // 3 << axis. For axis 1 the steps are 12, 3 and 6, so its low face joins vertices 1, 13, 4
        // and 16.
        const int stepU = 3 << u, stepV = 3 << v, stepAxis = 3 << axis;
        for (const int face : {axis, axis + stepAxis}) addQuad(face, face + stepU, face + stepV, face + stepU + stepV);
        // The four edges that run along this axis: each band joins a vertex on the u face to one
        // on the v face, at both ends.
        for (const int edge : {0, stepU, stepV, stepU + stepV}) {
            addQuad(edge + u, edge + v, edge + u + stepAxis, edge + v + stepAxis);
        }
    }
    return mesh;
}

/// Six grids whose borders are bent round the edges, `bands` rows of faces each.
Mesh RoundedBox(Vec3 size, float bevel, int bands) {
    Mesh mesh;
    const Vec3 inner = size / 2.f - bevel;
    const int lines = 2 * (bands + 1);
    const auto side = [bands](int line) { return line <= bands ? -1.f : 1.f; };
    // The two middle lines bound the flat part; the others lean outward in equal angles up to 45
    // degrees, where the next face takes over with the same normal. Two bands give -45, -22.5, 0,
    // 0, 22.5 and 45 degrees.
    const auto lean = [bands](int line) {
        return std::tan(glm::radians(45.f) * (line <= bands ? line - bands : line - bands - 1) / bands);
    };
    for (int face = 0; face < 6; ++face) {
        const int axis = face / 2, u = (axis + 1) % 3, v = (axis + 2) % 3;
        const Vec3 facing = Along(axis, face % 2 ? 1 : -1);
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        for (int row = 0; row < lines; ++row) {
            for (int column = 0; column < lines; ++column) {
                const Vec3 normal = glm::normalize(facing + Along(u, lean(column)) + Along(v, lean(row)));
                // A point of the inner box, from which the vertex stands off by the bevel along
                // its normal. That makes edges and corners round.
                const Vec3 core = inner * (facing + Along(u, side(column)) + Along(v, side(row)));
                // Takes the face's own direction, so that patterns run on flat over the bend; the
                // bent normal is put in afterwards.
                MeshVertex vertex = FaceVertex(core + normal * bevel, facing, size);
                vertex.normal = normal;
                vertex.planar = false;
                mesh.AddVertex(vertex);
            }
        }
        mesh.AddGrid(first, lines, lines);
    }
    return mesh;
}

/// The outline with every edge moved inward by `distance`.
std::vector<Vec2> Inset(std::span<const Vec2> outline, float distance) {
    std::vector<Vec2> inset;
    const std::size_t count = outline.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Neighbouring points must differ, the last and the first included, or there is no
        // direction to normalize.
        const Vec2 in = glm::normalize(outline[i] - outline[(i + count - 1) % count]);
        const Vec2 out = glm::normalize(outline[(i + 1) % count] - outline[i]);
        constexpr float kSharpestMitre = 0.3f;
        // Dividing by 1 + dot moves both edges by the full distance. At a square's corner, in (0,
        // -1) and out (1, 0) give (1, -1), which the next line turns into (1, 1). The limit keeps
        // a sharp tip from moving more than about 2.6 distances.
        const Vec2 mitre = (in + out) / std::max(1 + glm::dot(in, out), kSharpestMitre);
        inset.push_back(outline[i] + Vec2(-mitre.y, mitre.x) * distance);
    }
    return inset;
}

// Each rim point gets a row of four vertices, from the back face over the two ends of the wall to
// the front face, so the grid makes a bevel, the wall and a bevel.
void AddExtrusionSides(Mesh& mesh, std::span<const Vec2> outline, std::span<const Vec2> inset, Vec3 size, float bevel) {
    const std::vector<OutlinePoint> rim = WithNormals(outline, true);
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const OutlinePoint& point : rim) {
        // Found by position, so the rim has to hold exactly the outline's points; one that is not
        // there would read past the end of the inset.
        const Vec2 inner = inset[std::ranges::find(outline, point.position) - outline.begin()];
        const float half = size.z / 2;
        const Vec3 outward(point.normal, 0);
        mesh.AddVertex(FaceVertex({inner, -half}, {0, 0, -1}, size));
        mesh.AddVertex(FaceVertex({point.position, bevel - half}, outward, size));
        mesh.AddVertex(FaceVertex({point.position, half - bevel}, outward, size));
        mesh.AddVertex(FaceVertex({inner, half}, {0, 0, 1}, size));
    }
    mesh.AddGrid(first, static_cast<int>(rim.size()), 4);
}

}  // namespace

Mesh Box(Vec3 size, float bevel) {
    // More than half the thinnest side would turn the inner box inside out. Sizes must not be
    // negative, or the clamp's limits cross.
    bevel = std::clamp(bevel, 0.f, std::min({size.x, size.y, size.z}) / 2);
    if (bevel <= kRoundBevel) return ChamferedBox(size, bevel);
    return RoundedBox(size, bevel, bevel <= kPlumpBevel ? 1 : 2);
}

Mesh Quad(Vec2 size) {
    Mesh mesh;
    // Row by row, as AddGrid expects.
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        mesh.AddVertex(FaceVertex({corner * size / 2.f, 0}, {0, 0, 1}, {size, 0}));
    }
    mesh.AddGrid(0, 2, 2);
    return mesh;
}

Mesh Extrusion(std::span<const Vec2> points, float depth, float bevel) {
    std::vector<Vec2> outline = TidyOutline(points, SignedArea(points) < 0);
    // A repeated closing point would give Inset an edge without length.
    if (outline.size() > 1 && outline.front() == outline.back()) outline.pop_back();
    if (outline.size() < 3) return {};
    Bounds bounds;
    for (const Vec2 point : outline) bounds.Include(Vec3(point, 0));
    const Vec3 size(Vec2(bounds.Size()), depth);
    // At half the depth the two bevels meet and the wall between them vanishes.
    bevel = std::min(bevel, depth / 2);
    const std::vector<Vec2> inset = Inset(outline, bevel);

    Mesh mesh;
    for (const float side : {-1.f, 1.f}) {
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        for (const Vec2 point : inset) mesh.AddVertex(FaceVertex({point, side * depth / 2}, {0, 0, side}, size));
        // Vertex first + i is outline point i moved inward, so the outline can stand for the inset
        // here.
        FillPolygon(mesh, first, outline);
    }
    AddExtrusionSides(mesh, outline, inset, size, bevel);
    return mesh;
}

}  // namespace tiptoe::solids
