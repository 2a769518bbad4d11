/*
 * Computes small white shapes as textures and appends rectangles to meshes. `SpeckMaterial` makes
 * a new material on each call, but its picture comes from `SpeckTexture`, which fills a bitmap
 * from `Opacity` on first use and then shares the texture. `AddBillboard` stands apart from these.
 */
#include "engine/render/Billboard.h"

#include <map>

namespace tiptoe {
namespace {

constexpr int kSpeckSize = 64;

/// `point` runs from -1 to 1.
float Opacity(Speck speck, Vec2 point) {
    const float distance = Length(point);
    const auto within = [](float value, float limit) { return 1 - glm::smoothstep(limit - 0.06f, limit, value); };
    switch (speck) {
        case Speck::Soft: return 1 - glm::smoothstep(0.1f, 0.97f, distance);
        case Speck::Round: return within(distance, 0.95f);
        case Speck::Square: return 1;
        // The power below 1 bends the sides inward: (0.8, 0) sums to 0.87 and is opaque, while
        // (0.5, 0.5) sums to 1.32 and is clear.
        case Speck::Star: return within(std::pow(std::abs(point.x), 0.6f) + std::pow(std::abs(point.y), 0.6f), 0.97f);
        case Speck::Ring: return within(distance, 0.95f) - 0.8f * within(distance, 0.76f);
    }
    return 0;
}

struct SpeckTextures {
    std::map<Speck, Asset<Texture>> made;
};

Asset<Texture> SpeckTexture(Speck speck) {
    // A reference into the map, so the assignment at the end also stores the texture for the next
    // call.
    Asset<Texture>& texture = PerRun<SpeckTextures>().made[speck];
    if (texture) return texture;
    Bitmap picture(kSpeckSize, kSpeckSize);
    for (int y = 0; y < kSpeckSize; ++y) {
        for (int x = 0; x < kSpeckSize; ++x) {
            // The half samples pixel centres: column 0 gives -0.984 and column 63 gives 0.984,
            // which keeps the shapes symmetrical.
            picture.Set(x, y, {1, 1, 1, Opacity(speck, (Vec2(x, y) + 0.5f) * (2.f / kSpeckSize) - 1.f)});
        }
    }
    return texture = Texture::FromPixels(std::move(picture));
}

}  // namespace

void AddBillboard(Mesh& mesh, Vec3 center, Vec3 right, Vec3 up, Vec3 normal, Color color) {
    // Taken before the corners are added: with 4 vertices present, the triangles are 4, 5, 6 and
    // 4, 6, 7.
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        mesh.vertices.push_back({.position = center + right * (corner.x * 2 - 1) + up * (1 - corner.y * 2),
                                 .normal = normal,
                                 .surface = corner,
                                 .picture = corner,
                                 .color = ToVec4(color)});
    }
    mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

Asset<Material> SpeckMaterial(Speck speck) {
    return Asset(
        std::make_shared<Material>(Material{.texture = SpeckTexture(speck), .transparent = true, .twoSided = true}));
}

}  // namespace tiptoe
