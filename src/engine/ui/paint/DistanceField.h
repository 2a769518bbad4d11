#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Math.h"

namespace tiptoe {

/// A shape as the distance of each texel from its edge, which draws sharply at any size and gives outlines for free.
struct DistanceField {
    /// How many texels from the edge distances are still told apart.
    static constexpr float kSpread = 8;

    /// An empty field around the rectangle from `low` to `high`, given in texels.
    static DistanceField Around(Vec2 low, Vec2 high);
    /// The byte that stands for a distance in texels, positive inside.
    static std::uint8_t Encode(float distance);

    Vec2 CentreOf(int x, int y) const { return origin + Vec2(x, y) + 0.5f; }

    Vec2 origin{0};  ///< The lower left corner, in the shape's space.
    int width = 0, height = 0;
    std::vector<std::uint8_t> texels;  ///< Rows from the bottom up.
};

/// A straight piece of an outline.
struct OutlineEdge {
    Vec2 from, to;

    float DistanceTo(Vec2 point) const;
    /// +1 or -1 when the edge crosses the ray that goes right from the point, by its direction; else 0.
    int Winding(Vec2 point) const;
};

/// The field of closed outlines, filled by the non-zero rule. They may overlap.
DistanceField FieldOfOutline(std::span<const OutlineEdge> edges);

}  // namespace tiptoe
