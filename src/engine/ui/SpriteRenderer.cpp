/*
 * Shows a sprite in the world as a single textured quad, rebuilt for each view that asks, since a
 * billboard's axes come from that view.
 */
#include "engine/ui/SpriteRenderer.h"

#include "engine/render/Billboard.h"
#include "engine/render/draw/View.h"

namespace tiptoe {

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    using T = SpriteRenderer;
    type.Base<Renderer>()
        .Field("sprite", &T::sprite)
        .Field("size", &T::size)
        .Field("billboard", &T::billboard)
        .Field("unlit", &T::unlit);
}

void SpriteRenderer::AddOwnMaterials(List<Asset<Material>>& all) {
    // Each renderer makes a material of its own, because Shape writes the sprite's texture into
    // it.
    all.assign(1, Asset(std::make_shared<Material>(Material{.unlit = unlit, .transparent = true, .twoSided = true})));
}

const Mesh& SpriteRenderer::Shape(const View& view) {
    mesh.Clear();
    if (!sprite) return mesh;
    // Set on every call, so a sprite swapped at run time shows up.
    Materials()[0]->texture = sprite->GetTexture();
    const Vec2 half = size * Vec2(Owner().WorldScale()) / 2.f;
    const Vec3 right = billboard ? view.right : Owner().Right(), up = billboard ? view.up : Owner().Up();
    AddBillboard(mesh, Owner().Position(), right * half.x, up * half.y, glm::cross(up, right), kWhite);
    return mesh;
}

}  // namespace tiptoe
