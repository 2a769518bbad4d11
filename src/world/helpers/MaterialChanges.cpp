/*
 * Three ways to change how meshes look while the game runs: blending a renderer's colour over
 * time, swapping the material in one slot, and writing vertex colours directly. The blend runs as
 * a sequence that repaints its whole group once per pass, while the other two finish within the
 * call. Content starts them through the operations registered in Describe, and the blend and the
 * vertex colours can also start with the component.
 */
#include "world/helpers/MaterialChanges.h"

#include "engine/render/MeshRenderer.h"

namespace tiptoe {

void ChangeColorMaterial::Describe(Type<ChangeColorMaterial>& type) {
    using T = ChangeColorMaterial;
    type.Field("objectsToChangeColor", &T::objectsToChangeColor).Field("duration", &T::duration);
    type.Field("colorA", &T::colorA).Field("colorB", &T::colorB).Field("colorC", &T::colorC);
    type.Field("currentColor", &T::currentColor).Field("ColorBToAOnStart", &T::ColorBToAOnStart);
    // Content spells this one with a Cyrillic Es.
    type.Field("ColorBToСOnStart", &T::ColorBToCOnStart);
    type.Operation("SmoothChangeColorAToB", &T::SmoothChangeColorAToB);
    type.Operation("SmoothChangeColorAToC", &T::SmoothChangeColorAToC);
    type.Operation("SmoothChangeColorBToA", &T::SmoothChangeColorBToA);
    type.Operation("SmoothChangeColorBToC", &T::SmoothChangeColorBToC);
    type.Operation("SmoothChangeColorCToA", &T::SmoothChangeColorCToA);
    type.Operation("SmoothChangeColorCToB", &T::SmoothChangeColorCToB);
}

void ChangeColorMaterial::OnStart() {
    if (ColorBToAOnStart) SmoothChangeColorBToA();
    if (ColorBToCOnStart) SmoothChangeColorBToC();
}

void ChangeColorMaterial::Change(Color from, Color to, std::string_view letter) {
    // Set before the blend begins, so during it this names the colour being approached, not the
    // one on show.
    currentColor = letter;
    StartSequence(Blend(from, to));
}

Sequence ChangeColorMaterial::Blend(Color from, Color to) {
    for (float elapsed = 0; elapsed < duration;) {
        // Smoothstep eases both ends: a quarter of the way through the duration, the share is 0.25
        // * 0.25 * (3 - 0.5), about 0.16.
        Paint(Lerp(from, to, glm::smoothstep(0.f, duration, elapsed)));
        elapsed += Time::Delta();
        co_await Seconds(0);
    }
    // The loop stops once elapsed reaches the duration, without painting that last share, so the
    // exact target is set here. With a duration of 0 the loop is skipped and this is the only
    // paint.
    Paint(to);
}

void ChangeColorMaterial::Paint(Color color) {
    for (const auto& renderer : objectsToChangeColor) renderer->color = color;
}

void ChangeMaterials::Describe(Type<ChangeMaterials>& type) {
    using T = ChangeMaterials;
    type.Field("defaultMaterial", &T::defaultMaterial).Field("newMaterial", &T::newMaterial);
    type.Field("rendererMatrial", &T::rendererMatrial);
    type.Operation("SetNewMaterial", &T::SetNewMaterial).Operation("SetDefaultMaterial", &T::SetDefaultMaterial);
}

// The index is used as given, so it must be a slot that the renderer already has.
void ChangeMaterials::SetNewMaterial(int indexMaterial) { rendererMatrial->Materials()[indexMaterial] = newMaterial; }

void ChangeMaterials::SetDefaultMaterial(int indexMaterial) {
    rendererMatrial->Materials()[indexMaterial] = defaultMaterial;
}

void ChangeVertexColor::Describe(Type<ChangeVertexColor>& type) {
    using T = ChangeVertexColor;
    type.Field("newColor", &T::newColor)
        .Field("meshFilters", &T::meshFilters)
        .Field("changeOnStart", &T::changeOnStart);
    type.Field("changeRedChannel", &T::changeRedChannel).Field("changeGreenChannel", &T::changeGreenChannel);
    type.Field("changeBlueChannel", &T::changeBlueChannel).Field("changeAlphaChannel", &T::changeAlphaChannel);
    type.Operation("UpdateColor", &T::UpdateColor).Operation("FindAllChildMeshes", &T::FindAllChildMeshes);
}

void ChangeVertexColor::OnStart() {
    if (changeOnStart) UpdateColor();
}

void ChangeVertexColor::UpdateColor() {
    if (meshFilters.empty()) return Mistake("No mesh filters assigned.");
    for (const auto& renderer : meshFilters) {
        auto& vertices = renderer->EditMesh().vertices;
        // A mesh without vertices is reported but doesn't end the run: the loop below has nothing
        // to do and the next renderer follows.
        if (vertices.empty()) Mistake("This mesh does not support vertex colors.");
        for (auto& vertex : vertices) {
            // Channels left out keep their value in each vertex. With the default flags and colour
            // only green is written, as 0, so (1, 1, 1, 1) becomes (1, 0, 1, 1).
            if (changeRedChannel) vertex.color.x = newColor.r;
            if (changeGreenChannel) vertex.color.y = newColor.g;
            if (changeBlueChannel) vertex.color.z = newColor.b;
            if (changeAlphaChannel) vertex.color.w = newColor.a;
        }
    }
}

// Replaces the list, including entries assigned in content, and paints nothing itself; UpdateColor
// has to follow for the new meshes to change.
void ChangeVertexColor::FindAllChildMeshes() {
    const auto found = Owner().GetAllInChildren<MeshRenderer>();
    meshFilters.assign(found.begin(), found.end());
}

}  // namespace tiptoe
