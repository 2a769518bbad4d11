#pragma once

#include "engine/math/Math.h"
#include "engine/render/Bitmap.h"

namespace tiptoe {

/// The repeating designs that a material can carry.
enum class Pattern {
    Plain,
    Wood,
    Planks,
    Siding,
    Tiles,
    Checker,
    Brick,
    Shingles,
    Stones,
    Gravel,
    Grass,
    Leaves,
    Plaster,
    Speckle,
    Fabric,
    Stripes,
    Plaid,
    Dots,
    Flowers,
    Diamonds,
    Stars,
    Ripples,
    Clouds,
    /// Arrows that point along the surface's first direction, as a way does to where it leads; across, one tile.
    Chevrons,
};
constexpr int kPatternCount = static_cast<int>(Pattern::Chevrons) + 1;

struct PatternSample {
    /// Multiplies the colour: 0 to 2.
    float shade = 1;
    /// How much of the accent colour replaces the main one.
    float accent = 0;
};

/// The pattern at a point of its tile, the unit square.
PatternSample SamplePattern(Pattern pattern, Vec2 point);
/// One tile for the shaders: half the shade in red, the accent in green.
Bitmap BakePattern(Pattern pattern, int size);

}  // namespace tiptoe
