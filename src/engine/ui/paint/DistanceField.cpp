/*
 * Turns closed outlines into a grid of bytes that hold signed distances. `FieldOfOutline` sizes
 * the grid with `Around`, lowers a float per texel to its nearest edge, then signs each by the
 * winding at its centre and packs it with `Encode`. Only texels near an edge are measured, so the
 * cost follows the length of the outline more than the area.
 */
#include "engine/ui/paint/DistanceField.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace tiptoe {
namespace {

// A point is inside when the crossings to its right do not cancel out, so overlapping contours of
// the same direction add up to 2 and still count as filled.
bool IsInside(std::span<const OutlineEdge> edges, Vec2 point) {
    int winding = 0;
    for (const OutlineEdge& edge : edges) winding += edge.Winding(point);
    return winding != 0;
}

/// Where two contours overlap, the edges within the shape must not leave a seam.
bool IsBuried(std::span<const OutlineEdge> edges, const OutlineEdge& edge) {
    // Both probes sit a fiftieth of a texel off the middle of the edge. On a true border one of
    // them falls outside.
    constexpr float kProbe = 0.02f;
    const Vec2 along = glm::normalize(edge.to - edge.from), side = Vec2(-along.y, along.x) * kProbe;
    const Vec2 middle = (edge.from + edge.to) * 0.5f;
    return IsInside(edges, middle + side) && IsInside(edges, middle - side);
}

// Visits just the texels within `kSpread` of the edge's bounding box, clamped to the grid. The
// others keep the value they were preset with.
void LowerDistances(const DistanceField& field, const OutlineEdge& edge, std::vector<float>& distances) {
    const Vec2 low = glm::min(edge.from, edge.to) - field.origin - DistanceField::kSpread;
    const Vec2 high = glm::max(edge.from, edge.to) - field.origin + DistanceField::kSpread;
    for (int y = std::max(0, int(low.y)); y < std::min(field.height, int(high.y) + 1); ++y) {
        for (int x = std::max(0, int(low.x)); x < std::min(field.width, int(high.x) + 1); ++x) {
            float& distance = distances[y * field.width + x];
            distance = std::min(distance, edge.DistanceTo(field.CentreOf(x, y)));
        }
    }
}

}  // namespace

DistanceField DistanceField::Around(Vec2 low, Vec2 high) {
    DistanceField field;
    // Rounding outwards keeps the grid on whole texels: from 1.5 to 10.2 the origin is -7, the far
    // side 19 and the width 26.
    field.origin = glm::floor(low - kSpread);
    const Vec2 size = glm::ceil(high + kSpread) - field.origin;
    field.width = int(size.x);
    field.height = int(size.y);
    field.texels.resize(field.width * field.height);
    return field;
}

// An edge lands at 128, 4 texels inside gives 0.75 * 255, so 191, and from 8 texels on either side
// it stays at 0 or 255.
std::uint8_t DistanceField::Encode(float distance) {
    return std::uint8_t(std::lround(std::clamp(0.5f + distance / (2 * kSpread), 0.0f, 1.0f) * 255));
}

float OutlineEdge::DistanceTo(Vec2 point) const {
    const Vec2 along = to - from;
    const float lengthSquared = glm::dot(along, along);
    // An edge without length counts as a point, which avoids dividing by zero.
    const float share = lengthSquared > 0 ? std::clamp(glm::dot(point - from, along) / lengthSquared, 0.0f, 1.0f) : 0;
    return glm::distance(point, from + along * share);
}

int OutlineEdge::Winding(Vec2 point) const {
    // An end at the point's own height counts as below it, so a corner shared by two edges is not
    // counted twice. It also drops level edges, which would divide by zero in the next line.
    if ((from.y <= point.y) == (to.y <= point.y)) return 0;
    const float crossing = from.x + (point.y - from.y) / (to.y - from.y) * (to.x - from.x);
    if (crossing <= point.x) return 0;
    return to.y > from.y ? 1 : -1;
}

DistanceField FieldOfOutline(std::span<const OutlineEdge> edges) {
    if (edges.empty()) return {};
    Vec2 low = edges.front().from, high = low;
    // Looking at `to` alone is enough because the contours are closed: each `to` is also where
    // another edge starts.
    for (const OutlineEdge& edge : edges) {
        low = glm::min(low, edge.to);
        high = glm::max(high, edge.to);
    }
    DistanceField field = DistanceField::Around(low, high);
    std::vector<float> distances(field.texels.size(), DistanceField::kSpread);
    for (const OutlineEdge& edge : edges) {
        if (!IsBuried(edges, edge)) LowerDistances(field, edge, distances);
    }
    std::vector<OutlineEdge> crossingRow;
    for (int y = 0; y < field.height; ++y) {
        crossingRow.clear();
        // An edge that misses the ray from the first column also misses the shorter rays from the
        // columns to its right, so the whole row needs only these edges.
        std::ranges::copy_if(edges, std::back_inserter(crossingRow),
                             [&](const OutlineEdge& edge) { return edge.Winding(field.CentreOf(0, y)) != 0; });
        for (int x = 0; x < field.width; ++x) {
            const float distance = distances[y * field.width + x];
            const bool inside = IsInside(crossingRow, field.CentreOf(x, y));
            field.texels[y * field.width + x] = DistanceField::Encode(inside ? distance : -distance);
        }
    }
    return field;
}

}  // namespace tiptoe
