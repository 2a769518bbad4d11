#pragma once

#include "engine/render/Renderer.h"

namespace tiptoe {

/// A soft shadow on the floor under a character or an item. It also tells drawing that the models on its object and
/// below come and go, so they are kept out of the baked shadows.
class BlobShadow : public Renderer {
public:
    static void Describe(Type<BlobShadow>& type);

    float radius = 0.35f;
    float strength = 0.45f;
    /// The height above the floor at which it has faded away.
    float reach = 1.2f;

private:
    void AddOwnMaterials(List<Asset<Material>>& all) override;
    const Mesh& Shape(const View& view) override;
    bool FacesView() const override { return true; }

    Mesh mesh;
};

}  // namespace tiptoe
