#pragma once

#include <optional>

#include "engine/render/draw/View.h"
#include "engine/render/gpu/GpuHandle.h"

namespace tiptoe {

/// Depth as the sun sees it.
class ShadowMap {
public:
    /// Everything that decides where the map lies.
    struct Aim {
        bool operator==(const Aim&) const = default;
        View ToView() const;

        Vec3 towardSun{0, 1, 0}, center{0};
        /// Half its side, in metres.
        float reach = 1;
        int size = 1;
    };

    /// Binds and clears it for drawing.
    void Begin(const Aim& newAim);
    bool IsAimedAs(const Aim& wanted) const { return texture.Exists() && aim == wanted; }
    void Bind(int unit);

    /// From the world to its texture coordinates and depth.
    const Mat4& Lookup() const { return lookup; }
    float MetresPerTexel() const { return 2 * aim.reach / aim.size; }
    int Size() const { return aim.size; }

private:
    Aim aim;
    Mat4 lookup{1};
    GpuHandle texture{GpuKind::Texture}, framebuffer{GpuKind::Framebuffer};
};

}  // namespace tiptoe
