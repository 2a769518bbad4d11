#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace tiptoe {

class MeshRenderer;
class Renderer;

/// Eases a group of renderers from one of three colours to another. Their materials stay as they are.
class ChangeColorMaterial : public Component {
public:
    static void Describe(Type<ChangeColorMaterial>& type);
    void OnStart() override;

    void SmoothChangeColorAToB() { Change(colorA, colorB, "B"); }
    void SmoothChangeColorAToC() { Change(colorA, colorC, "C"); }
    void SmoothChangeColorBToA() { Change(colorB, colorA, "A"); }
    void SmoothChangeColorBToC() { Change(colorB, colorC, "C"); }
    void SmoothChangeColorCToA() { Change(colorC, colorA, "A"); }
    void SmoothChangeColorCToB() { Change(colorC, colorB, "B"); }

    /// The letter of the colour last aimed at.
    std::string currentColor;

private:
    void Change(Color from, Color to, std::string_view letter);
    Sequence Blend(Color from, Color to);
    void Paint(Color color);

    List<Ref<Renderer>> objectsToChangeColor;
    Color colorA, colorB, colorC;
    float duration = 1;
    bool ColorBToAOnStart = false, ColorBToCOnStart = false;
};

/// Puts one of two materials into a slot of a renderer.
class ChangeMaterials : public Component {
public:
    static void Describe(Type<ChangeMaterials>& type);

    void SetNewMaterial(int indexMaterial);
    void SetDefaultMaterial(int indexMaterial);

private:
    Asset<Material> defaultMaterial, newMaterial;
    Ref<Renderer> rendererMatrial;
};

/// Overwrites chosen channels of its meshes' vertex colours.
class ChangeVertexColor : public Component {
public:
    static void Describe(Type<ChangeVertexColor>& type);
    void OnStart() override;

    void UpdateColor();
    void FindAllChildMeshes();

private:
    Color newColor{1, 0, 0};
    bool changeRedChannel = false, changeGreenChannel = true, changeBlueChannel = false, changeAlphaChannel = false;
    List<Ref<MeshRenderer>> meshFilters;
    bool changeOnStart = true;
};

}  // namespace tiptoe
