#pragma once

#include <cstdint>

#include "engine/math/Math.h"

namespace tiptoe {

/// A number in [0, 1) that depends only on the arguments. Looks are varied with this, so that drawing never takes
/// numbers from the game's generator.
inline float Scatter(int a, int b = 0, int c = 0) {
    std::uint32_t bits = static_cast<std::uint32_t>(a) * 0x9E3779B1u + static_cast<std::uint32_t>(b) * 0x85EBCA77u +
                         static_cast<std::uint32_t>(c) * 0xC2B2AE3Du + 0x27D4EB2Fu;
    bits = (bits ^ bits >> 16) * 0x7FEB352Du;
    bits = (bits ^ bits >> 15) * 0x846CA68Bu;
    return static_cast<float>((bits ^ bits >> 16) >> 8) / (1 << 24);
}

/// Smooth noise in [0, 1] with `cells` bumps across the unit square, whose edges meet.
float TiledNoise(Vec2 point, glm::ivec2 cells, int seed = 0);
/// `octaves` of tiled noise, each twice as fine and half as strong as the last.
float CloudyNoise(Vec2 point, int cells, int octaves, int seed = 0);

}  // namespace tiptoe
