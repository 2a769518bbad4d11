#pragma once

#include "engine/render/MeshRenderer.h"

namespace tiptoe {

/// Lays a material over its object while the player looks at it.
class HoverHighlight : public Component {
public:
    static void Describe(Type<HoverHighlight>& type);

    void OnHover() { SetHoverMaterial(_targetRenderer.Get(), _hoverMaterial); }
    void OnUnhover() { RemoveHoverMaterial(_targetRenderer.Get(), _hoverMaterial); }
    /// With no renderer, the one on this object.
    void SetHoverMaterial(MeshRenderer* renderer, const Asset<Material>& material);
    void RemoveHoverMaterial(MeshRenderer* renderer, const Asset<Material>& material);

    Asset<Material> _hoverMaterial;
    Ref<MeshRenderer> _targetRenderer;

private:
    List<Asset<Material>>& MaterialsOf(MeshRenderer* renderer);
};

}  // namespace tiptoe
