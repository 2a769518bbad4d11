#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/ui/Sprite.h"

namespace tiptoe {

/// A sprite in the world, lit like its surroundings. It is read by looking along its object's +Z.
class SpriteRenderer : public Renderer {
public:
    static void Describe(Type<SpriteRenderer>& type);

    Asset<Sprite> sprite;
    /// In metres.
    Vec2 size{0.2f};
    /// Turns to the camera, as a marker does.
    bool billboard = false;

private:
    void AddOwnMaterials(List<Asset<Material>>& all) override;
    const Mesh& Shape(const View& view) override;
    bool FacesView() const override { return true; }

    bool unlit = false;
    Mesh mesh;
};

}  // namespace tiptoe
