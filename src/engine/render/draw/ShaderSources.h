#pragma once

#include <compare>

#include "engine/render/gpu/Shader.h"

namespace tiptoe {

/// Each variant of the surface shader is compiled with only the work it needs.
struct SurfaceVariant {
    static constexpr int kMostLamps = 4;
    enum Sun { NoSun, OpenSun, ShadowedSun, FinelyShadowedSun };
    auto operator<=>(const SurfaceVariant&) const = default;

    int lamps = 0;
    Sun sun = NoSun;
    bool shaded = false, textured = false, fine = false, graded = false;
    /// Its vertices are placed in the world by a matrix, rather than lying there already.
    bool placed = false;
};

struct SkyVariant {
    auto operator<=>(const SkyVariant&) const = default;

    bool stars = false, graded = false;
};

Shader MakeSurfaceShader(SurfaceVariant variant);
Shader MakeSkyShader(SkyVariant variant);
/// One colour. Each of four instances is shifted on the screen by `spread`, toward a corner of its own.
Shader MakeFlatShader();

}  // namespace tiptoe
