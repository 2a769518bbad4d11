#include "engine/render/BlobShadow.h"

#include "engine/render/Billboard.h"
#include "engine/render/draw/Scenery.h"
#include "engine/render/draw/View.h"

namespace tiptoe {
namespace {

/// The floor is looked for from a little above the object, whose origin may have sunk into a rug.
constexpr float kLookFrom = 0.06f;
constexpr float kLift = 0.006f, kFarthest = 35;
/// The soft rim lies outside the radius.
constexpr float kSpread = 1.4f;
constexpr Color kShade{0.07f, 0.04f, 0.07f};

}  // namespace

void BlobShadow::Describe(Type<BlobShadow>& type) {
    type.Field("radius", &BlobShadow::radius)
        .Field("strength", &BlobShadow::strength)
        .Field("reach", &BlobShadow::reach);
}

void BlobShadow::AddOwnMaterials(List<Asset<Material>>& all) { all.push_back(SpeckMaterial(Speck::Soft)); }

const Mesh& BlobShadow::Shape(const View& view) {
    mesh.Clear();
    const Vec3 position = Owner().Position();
    const float size = radius * kSpread * std::abs(Owner().WorldScale().x);
    if (Distance(position, view.eye) > kFarthest || !view.Touches(Bounds::Around(position, Vec3(size + reach) * 2.f))) {
        return mesh;
    }
    if (const std::optional<Ray> floor = Scenery::Current().FloorBelow(position + kUp * kLookFrom, reach)) {
        const SurfaceAxes axes(floor->direction);
        const float nearness = 1 - Clamp01((position.y - floor->origin.y) / reach);
        AddBillboard(mesh, floor->At(kLift), axes.right * size, axes.up * size, floor->direction,
                     kShade.WithAlpha(strength * nearness));
    }
    return mesh;
}

}  // namespace tiptoe
