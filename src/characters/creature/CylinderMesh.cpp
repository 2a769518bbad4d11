/*
 * Turns a line into a tapering tube: each point but the last gets a ring of vertices, and the last
 * becomes the tip. JoinRings relies on that order, ring after ring with the tip at the end.
 */
#include "characters/creature/CylinderMesh.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"

namespace tiptoe {

namespace {

// With 3 rings of 6 sides, vertices 0 to 17 form the rings and 18 is the tip. Index 11 gives the
// triangle 17, 12, 18, which closes the cone, so the second loop adds only the other five.
void JoinRings(Mesh& mesh, uint32_t rings, uint32_t sides) {
    const uint32_t lastRing = (rings - 1) * sides, tip = rings * sides;
    for (uint32_t i = 0; i < lastRing; ++i)
        mesh.indices.insert(mesh.indices.end(), {i, i + 1, i + sides, i + sides, i + 1, i + sides + 1});
    for (uint32_t i = lastRing + 1; i < tip; ++i) mesh.indices.insert(mesh.indices.end(), {i - 1, i, tip});
}

}  // namespace

void CylinderMesh::Describe(Type<CylinderMesh>& type) { type.Field("verticeCount", &CylinderMesh::verticeCount); }

void CylinderMesh::OnCreate() {
    myLine = Owner().Get<LineRenderer>();
    myFilter = Owner().Get<MeshRenderer>();
}

void CylinderMesh::BuildMesh() {
    Mesh& mesh = myFilter->EditMesh();
    mesh.Clear();
    const List<Vec3>& points = myLine->points;
    const int rings = points.Count() - 1;
    if (rings < 1) return;
    // Room for the longest line at once, so that a growing one allocates nothing.
    mesh.vertices.reserve(points.capacity() * verticeCount);
    mesh.indices.reserve(points.capacity() * verticeCount * 6);

    // The line's points are in world space, while the mesh is stored relative to its object.
    const Mat4 toLocal = glm::inverse(Owner().WorldMatrix());
    const auto addVertex = [&](Vec3 point) { mesh.AddVertex({.position = toLocal * Vec4(point, 1)}); };
    const float angle = 360.f / verticeCount;
    for (int ring = 0; ring < rings; ++ring) {
        const Vec3 along = Normalized(points[ring + 1] - points[ring]);
        const Quat turn = AngleAxis(angle, along);
        Vec3 offset = glm::cross(along, kUp) * myLine->WidthAt(static_cast<float>(ring) / points.Count()) / 2.f;
        for (int side = 0; side < verticeCount; ++side, offset = turn * offset) addVertex(points[ring] + offset);
    }
    addVertex(points.back());
    JoinRings(mesh, rings, verticeCount);
    mesh.RecalculateNormals();
}

}  // namespace tiptoe
