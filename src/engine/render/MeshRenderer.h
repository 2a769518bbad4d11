#pragma once

#include "engine/physics/MeshSource.h"
#include "engine/render/Renderer.h"

namespace tiptoe {

struct Part;

/// Draws a model made of parts, or a mesh built at run time. The parts become triangles only when those are needed.
class MeshRenderer : public Renderer, public MeshSource {
public:
    static void Describe(Type<MeshRenderer>& type);
    MeshRenderer();
    ~MeshRenderer() override;

    const Mesh& GetMesh();
    /// Its own mesh, to change or to fill anew. Ask again for each change.
    Mesh& EditMesh();
    void AppendTriangles(std::vector<Vec3>& corners) override;
    Bounds WorldBounds() { return GetMesh().Extent().Transformed(Owner().WorldMatrix()); }
    const Mesh* PlainShape() override;

private:
    void AddOwnMaterials(List<Asset<Material>>& all) override;
    const Mesh& Shape(const View&) override { return GetMesh(); }

    std::vector<Part> parts;
    std::optional<Mesh> mesh;
    /// Made from the parts, when first asked for; none once the mesh has been edited, or where it would save little.
    std::optional<Mesh> plain;
    bool plainMade = false, edited = false;
};

}  // namespace tiptoe
