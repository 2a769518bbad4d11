/*
 * Turns an icon's shapes, a model or a texture into something the UI can paint. After reading,
 * AfterRead groups the shapes into layers of one colour. PaintShapes and PaintSilhouette draw
 * those layers from distance fields in the painter's atlas, which stay sharp at different sizes.
 * GetTexture serves users that need pixels instead, and keeps what it makes.
 */
#include "engine/ui/Sprite.h"

#include "engine/render/WorldRenderer.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/paint/Painter.h"

namespace tiptoe {
namespace {

/// An icon's sheet in the atlas and as a texture.
constexpr int kFieldSize = 100, kTextureSize = 256;
constexpr float kTexelsPerUnit = kFieldSize / IconShape::kSheet;

// Texel positions are divided by the scale to reach the shapes' units, and the depth found there
// is multiplied by it to get back to texels.
DistanceField FieldOf(std::span<const IconShape> shapes) {
    DistanceField field = DistanceField::Around(Vec2(-kFieldSize / 2), Vec2(kFieldSize / 2));
    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            const float depth = DepthIn(shapes, field.CentreOf(x, y) / kTexelsPerUnit);
            field.texels[y * field.width + x] = DistanceField::Encode(depth * kTexelsPerUnit);
        }
    }
    return field;
}

/// Sprites come and go, so their addresses cannot tell them apart in the atlas.
struct AtlasKeys {
    // The key for the next layer, counted per run and never handed out again when a sprite goes
    // away.
    std::uint32_t next = 0;
};

}  // namespace

void Sprite::Describe(Type<Sprite>& type) {
    type.Field("shapes", &Sprite::shapes).Field("color", &Sprite::color).Field("texture", &Sprite::texture);
    type.Field("prefab", &Sprite::prefab).Field("turn", &Sprite::turn);
}

void Sprite::AfterRead(const Node& node, Reader& reader) {
    if (!prefab.empty() && !Content::Entries("prefabs").contains(prefab))
        reader.Expected(node["prefab"], "a prefab's name");
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        // A shape without a colour takes that of the shape before it, and the first one falls back
        // to white.
        const Color last = layers.empty() ? kWhite : layers.back().color, paint = shapes[i].color.value_or(last);
        // Only neighbours are merged, since later layers cover earlier ones. Red, none, blue, red
        // gives three layers, of 2, 1 and 1 shapes.
        if (layers.empty() || paint != last) layers.push_back({i, 0, paint, PerRun<AtlasKeys>().next++});
        ++layers.back().count;
    }
}

Asset<Sprite> Sprite::Of(Asset<Texture> texture) {
    const Asset<Sprite> sprite(std::make_shared<Sprite>());
    sprite->texture = std::move(texture);
    return sprite;
}

Asset<Sprite> Sprite::OfModel(Object& model, Vec3 turn) {
    const Asset<Sprite> sprite(std::make_shared<Sprite>());
    sprite->model = model;
    sprite->turn = turn;
    return sprite;
}

float Sprite::Aspect() const {
    // Until a texture exists the picture counts as square, which also avoids dividing by a height
    // of zero.
    return texture && texture->Height() > 0 ? float(texture->Width()) / texture->Height() : 1;
}

const Asset<Texture>& Sprite::GetTexture() {
    if (texture) return texture;
    // The sources are tried in rising priority: a prefab replaces the model, and shapes replace
    // the picture of either. A texture that is already there wins over them all.
    if (!prefab.empty()) model = Prefabs::Template(prefab);
    if (model) texture = RenderIcon(*model, kTextureSize, turn);
    if (HasShapes()) texture = Rasterise();
    return texture;
}

Asset<Texture> Sprite::Rasterise() const {
    constexpr float kUnitsPerPixel = IconShape::kSheet / kTextureSize;
    Bitmap bitmap(kTextureSize, kTextureSize);
    for (int y = 0; y < kTextureSize; ++y) {
        for (int x = 0; x < kTextureSize; ++x) {
            // Samples the pixel's centre, with the origin in the middle and y turned upwards:
            // pixel (0, 0) lies at (-127.5, 127.5) before scaling.
            const Vec2 point = Vec2(x + 0.5f - kTextureSize / 2, kTextureSize / 2 - y - 0.5f) * kUnitsPerPixel;
            Color pixel = layers.front().color.WithAlpha(0);
            for (const Layer& layer : layers) {
                // A pixel whose centre lies right on the edge is half covered, and cover reaches 0
                // or 1 half a pixel to either side.
                const float cover = Clamp01(DepthIn(ShapesOf(layer), point) / kUnitsPerPixel + 0.5f) * layer.color.a;
                const float alpha = Lerp(pixel.a, 1, cover);
                pixel = Lerp(pixel, layer.color, cover / alpha).WithAlpha(alpha);
            }
            // The sprite's colour is baked in here, so changing it later does not alter a texture
            // already made. PaintShapes applies it at each paint instead.
            pixel = pixel * color;
            bitmap.Set(x, y, {pixel.r, pixel.g, pixel.b, pixel.a});
        }
    }
    return Texture::FromPixels(std::move(bitmap));
}

void Sprite::PaintLayer(Painter& painter, const Layer& layer, const Area& area, Color paint, float grow) const {
    const Atlas::Entry entry = painter.Shapes().Find(nullptr, layer.atlasKey, [&] { return FieldOf(ShapesOf(layer)); });
    // The shorter side sets the scale, so the icon stays square and centred: an area of 50 by 80
    // shows the field at half size.
    painter.Shape(entry, area.Centre(), std::min(area.Size().x, area.Size().y) / kFieldSize, paint, grow);
}

void Sprite::PaintShapes(Painter& painter, const Area& area, Color tint) const {
    for (const Layer& layer : layers) PaintLayer(painter, layer, area, layer.color * color * tint, 0);
}

void Sprite::PaintSilhouette(Painter& painter, const Area& area, Color shade, float grow) const {
    // Every layer gets the same shade, which hides the icon's own colours.
    for (const Layer& layer : layers) PaintLayer(painter, layer, area, shade, grow);
}

}  // namespace tiptoe
