/*
 * Keeps enabled renderers in the running list and builds their material lists on first use.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Running.h"
#include "engine/render/draw/Drawable.h"

namespace tiptoe {

Renderer::Renderer() = default;
// Defined here because the header only declares Drawable, and destroying the unique_ptr needs the
// whole type.
Renderer::~Renderer() = default;

void Renderer::Describe(Type<Renderer>& type) {
    type.Field("material", &Renderer::material).Field("tint", &Renderer::tint).Field("emission", &Renderer::emission);
    type.Field("burn", &Renderer::burn);
    type.Field("lightMapIndex", &Renderer::lightMapIndex).Field("castsShadow", &Renderer::castsShadow);
    type.Field("outdoors", &Renderer::outdoors);
    type.Operation("SetMaterial", &Renderer::SetMaterial);
}

void Renderer::OnEnable() { Running<Renderer>::Add(this); }

void Renderer::OnDisable() { Running<Renderer>::Remove(this); }

const List<Asset<Material>>& Renderer::AuthoredMaterials() {
    if (!authored.empty()) return authored;
    if (material) authored.push_back(material);
    // Runs after the authored material is added, so an override can see whether one was given.
    AddOwnMaterials(authored);
    // This fallback keeps the list from being empty, which SetMaterial relies on when it writes
    // slot 0.
    if (authored.empty()) authored.emplace_back(std::make_shared<Material>());
    return authored;
}

List<Asset<Material>>& Renderer::Materials() {
    // Works on a copy of the list, so replacing a slot leaves the authored list as it was.
    if (materials.empty()) materials = AuthoredMaterials();
    return materials;
}

}  // namespace tiptoe
