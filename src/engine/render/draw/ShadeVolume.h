#pragma once

#include "engine/render/draw/Piece.h"

namespace tiptoe {

/// Ambient occlusion for one zone: a blurred 3D picture of where its resting surfaces are, and of what lies under
/// them. A surface reads it a little way out along its normal, just clear of its own blur, so that it darkens only
/// near other things: in corners, behind cupboards, under tables.
class ShadeVolume {
public:
    /// `overhang` is how many metres below a surface its cover has faded to a third.
    void Begin(const Bounds& box, float finestCell, float overhang);
    void Add(const Triangle& triangle);
    /// Blurs and uploads it.
    void Finish();

    bool Exists() const { return texture.Exists(); }
    void Bind(int unit);
    /// World positions map to texture coordinates as (position - Origin()) / Size(), with Y as the layers of an
    /// array, of which there are `Levels()`: each holds its own level in red and the one above in green.
    Vec3 Origin() const { return origin; }
    Vec3 Size() const { return Vec3(count) * cell; }
    int Levels() const { return count.y; }
    float Reach() const;

private:
    void Mark(Vec3 point, std::uint8_t kind);
    void SpreadCover();

    Vec3 origin{0};
    glm::ivec3 count{1};
    float cell = 1, coverKept = 0;
    std::vector<std::uint8_t> cells, scratch;
    GpuHandle texture{GpuKind::Texture};
};

}  // namespace tiptoe
