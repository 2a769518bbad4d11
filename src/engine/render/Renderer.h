#pragma once

#include "engine/render/Material.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/scene/Component.h"

namespace tiptoe {

class Drawable;
struct View;

/// What a renderer changes about its materials, for itself alone.
struct MaterialOverrides {
    bool operator==(const MaterialOverrides&) const = default;

    /// Multiplies every material's colour.
    Color tint;
    /// Stands in for every material's colour.
    std::optional<Color> color;
    /// Whether glowing materials glow.
    bool emission = true;
    /// Chars every material, 0 not at all and 1 fully; a material charred further keeps its own.
    float burn = 0;
};

/// Base of everything that is drawn in the world. Disable it to hide it.
class Renderer : public Component, public MaterialOverrides {
public:
    static void Describe(Type<Renderer>& type);
    Renderer();
    ~Renderer() override;

    void OnEnable() override;
    void OnDisable() override;

    /// By slot, and never empty. One appended beyond the mesh's own slots is laid over all of it, by its alpha.
    List<Asset<Material>>& Materials();
    /// Replaces the first.
    void SetMaterial(Asset<Material> replacement) { Materials()[0] = std::move(replacement); }

    /// 1 is lit. A RoomLighting that follows this renderer goes by it.
    int lightMapIndex = 1;
    bool castsShadow = true;
    /// While at rest it is lit as outdoors even inside a room's box, as a roof over an attic must be.
    bool outdoors = false;

protected:
    /// The materials as content gives them.
    const List<Asset<Material>>& AuthoredMaterials();
    virtual void AddOwnMaterials(List<Asset<Material>>&) {}

    /// The triangles to draw for a view. A renderer raises `shapeVersion` whenever they change.
    virtual const Mesh& Shape(const View& view) = 0;
    /// Whether its shape depends on the view. Such a shape is in world space and is made anew for each camera.
    virtual bool FacesView() const { return false; }
    /// A shape of fewer triangles, for where it looks small, or null if it has none. It changes with the shape.
    virtual const Mesh* PlainShape() { return nullptr; }

    Asset<Material> material;
    int shapeVersion = 0;

private:
    friend class Drawable;

    List<Asset<Material>> authored, materials;
    /// Made when it is first drawn.
    std::unique_ptr<Drawable> drawable;
};

}  // namespace tiptoe
