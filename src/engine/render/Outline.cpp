/*
 * Keeps enabled outlines in the running list and settles, when first asked, which renderers they
 * surround.
 */
#include "engine/render/Outline.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Running.h"

namespace tiptoe {

void Outline::Describe(Type<Outline>& type) {
    type.Field("targets", &Outline::targets).Field("color", &Outline::color).Field("width", &Outline::width);
    type.Field("highlighted", &Outline::highlighted).Field("seeThrough", &Outline::seeThrough);
    type.Field("targetEffect", &Outline::targetEffect);
}

void Outline::OnEnable() { Running<Outline>::Add(this); }

void Outline::OnDisable() { Running<Outline>::Remove(this); }

const List<Ref<Renderer>>& Outline::Targets() {
    // The list is filled once and kept, so children added later are not picked up.
    // SetTarget(nullptr) leaves one null entry rather than an empty list, which is why it does not
    // fall back to the children.
    if (targets.empty()) {
        for (MeshRenderer* renderer : Owner().GetAllInChildren<MeshRenderer>(true)) targets.emplace_back(renderer);
    }
    return targets;
}

void HighlightEffect::Describe(Type<HighlightEffect>& type) { type.Base<Outline>(); }

HighlightEffect::HighlightEffect() {
    highlighted = false;
    seeThrough = true;
}

}  // namespace tiptoe
