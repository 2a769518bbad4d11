/*
 * Builds the mesh from the parts on first need and keeps it. `EditMesh` hands out that same mesh
 * for changes, after which the simpler version from the parts no longer applies.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/mesh/Part.h"

namespace tiptoe {

// Defined here because the header only declares `Part`, and a vector of it needs the full type.
MeshRenderer::MeshRenderer() = default;
MeshRenderer::~MeshRenderer() = default;

void MeshRenderer::Describe(Type<MeshRenderer>& type) { type.Base<Renderer>().Field("parts", &MeshRenderer::parts); }

void MeshRenderer::AddOwnMaterials(List<Asset<Material>>& all) { CollectMaterials(parts, all); }

const Mesh& MeshRenderer::GetMesh() {
    if (!mesh) mesh = BuildMesh(parts, AuthoredMaterials());
    return *mesh;
}

void MeshRenderer::AppendTriangles(std::vector<Vec3>& corners) {
    for (const auto index : GetMesh().indices) corners.push_back(mesh->vertices[index].position);
}

Mesh& MeshRenderer::EditMesh() {
    GetMesh();
    // Counts once per call, so a change made later through a kept reference would go uncounted.
    ++shapeVersion;
    edited = true;
    plain.reset();
    return *mesh;
}

const Mesh* MeshRenderer::PlainShape() {
    if (edited) return nullptr;
    if (!plainMade) {
        // Set even if the result is dropped below, so that the build is not repeated.
        plainMade = true;
        plain = BuildMesh(parts, AuthoredMaterials(), Detail::plain);
        // Worth a mesh of its own only with a quarter fewer triangles at least.
        const size_t full = GetMesh().indices.size();
        // With 1200 indices in full, 900 are kept and 903 are not.
        if (full == 0 || plain->indices.size() * 4 > full * 3) plain.reset();
    }
    return plain ? &*plain : nullptr;
}

}  // namespace tiptoe
