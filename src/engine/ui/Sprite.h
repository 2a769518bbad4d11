#pragma once

#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/ui/paint/Atlas.h"
#include "engine/ui/paint/IconShape.h"

namespace tiptoe {

class Painter;

/// What an image shows: an icon drawn from shapes, a picture of a model, or a texture. One with none of these only
/// colours the image's box, which lets code swap the look of a button.
class Sprite {
public:
    static constexpr std::string_view kFolder = "icons";

    static void Describe(Type<Sprite>& type);
    void AfterRead(const Node& node, Reader& reader);

    static Asset<Sprite> Of(Asset<Texture> texture);
    /// A picture of an object or a prefab's template, taken when it is first drawn.
    static Asset<Sprite> OfModel(Object& model, Vec3 turn = Vec3(0));

    bool HasShapes() const { return !shapes.empty(); }
    bool HasPicture() const { return HasShapes() || texture || model || !prefab.empty(); }
    /// Width over height.
    float Aspect() const;
    /// The picture as a texture, made on first use; empty when it has none. A model's needs GL.
    const Asset<Texture>& GetTexture();

    void PaintShapes(Painter& painter, const Area& area, Color tint) const;
    void PaintSilhouette(Painter& painter, const Area& area, Color shade, float grow) const;

    Color color;

private:
    /// Shapes in a row that have one colour.
    struct Layer {
        std::size_t first, count;
        Color color;
        std::uint32_t atlasKey;
    };

    std::span<const IconShape> ShapesOf(const Layer& layer) const { return {&shapes[layer.first], layer.count}; }
    void PaintLayer(Painter& painter, const Layer& layer, const Area& area, Color paint, float grow) const;
    Asset<Texture> Rasterise() const;

    std::vector<IconShape> shapes;
    std::vector<Layer> layers;
    std::string prefab;
    Ref<Object> model;
    Vec3 turn{0};  ///< Of the model, in degrees.
    Asset<Texture> texture;
};

}  // namespace tiptoe
