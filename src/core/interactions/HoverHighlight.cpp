/*
 * Lays a hover material over a renderer's own and takes it off again, by changing the renderer's
 * material list in place.
 */
#include "core/interactions/HoverHighlight.h"

namespace tiptoe {

void HoverHighlight::Describe(Type<HoverHighlight>& type) {
    type.Field("_hoverMaterial", &HoverHighlight::_hoverMaterial)
        .Field("_targetRenderer", &HoverHighlight::_targetRenderer);
    type.Operation("OnHover", &HoverHighlight::OnHover).Operation("OnUnhover", &HoverHighlight::OnUnhover);
}

void HoverHighlight::SetHoverMaterial(MeshRenderer* renderer, const Asset<Material>& material) {
    MaterialsOf(renderer).push_back(material);
}

void HoverHighlight::RemoveHoverMaterial(MeshRenderer* renderer, const Asset<Material>& material) {
    auto& materials = MaterialsOf(renderer);
    // Removes one match only, so a material added twice needs two removals; an absent one changes
    // nothing.
    if (const auto found = std::ranges::find(materials, material); found != materials.end()) materials.erase(found);
}

List<Asset<Material>>& HoverHighlight::MaterialsOf(MeshRenderer* renderer) {
    // A null renderer stands for the one on this object.
    return (renderer ? *renderer : Owner().Require<MeshRenderer>()).Materials();
}

}  // namespace tiptoe
