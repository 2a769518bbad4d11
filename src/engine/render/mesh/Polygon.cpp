/*
 * Prepares flat outlines for meshing. Neighbouring repeats are dropped first, and the sign of the
 * enclosed area tells which way the points run. The outward normals and the ear-clipping fill both
 * rely on a counter-clockwise outline, so the direction has to be settled before either is used.
 * Only the fill writes to a mesh, and it adds just triangles, over vertices the caller has already
 * put there.
 */
#include "engine/render/mesh/Polygon.h"

#include <algorithm>
#include <numeric>

namespace tiptoe {
namespace {

/// Edges whose normals agree this well (within 42 degrees) are shaded as one curve.
constexpr float kSmoothCosine = 0.74f;

// Twice the signed area of triangle abc: positive for a left turn, 0 for points in line. (0,0),
// (1,0), (0,1) gives 1.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// The edge turned a quarter clockwise: (0,0) to (1,0) gives (0,-1), which is outward only on a
// counter-clockwise outline.
Vec2 EdgeNormal(Vec2 from, Vec2 to) { return Vec2(UnitOr({to.y - from.y, from.x - to.x, 0}, {1, 0, 0})); }

bool IsEar(std::span<const Vec2> outline, std::span<const std::uint32_t> left, Vec2 a, Vec2 b, Vec2 c) {
    if (Turn(a, b, c) < 0) return false;
    return std::ranges::none_of(left, [&](std::uint32_t index) {
        const Vec2 point = outline[index];
        // Compared by position, so a repeated point elsewhere in the outline cannot block the ear.
        if (point == a || point == b || point == c) return false;
        // The last test lets a flat corner pass whatever lies on it; it is clipped as a triangle
        // without area.
        return Turn(a, b, point) >= 0 && Turn(b, c, point) >= 0 && Turn(c, a, point) >= 0 && Turn(a, b, c) > 0;
    });
}

}  // namespace

std::vector<Vec2> TidyOutline(std::span<const Vec2> points, bool reverse) {
    std::vector<Vec2> outline(points.begin(), points.end());
    // Only neighbours are compared, so a last point equal to the first stays.
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    if (reverse) std::ranges::reverse(outline);
    return outline;
}

float SignedArea(std::span<const Vec2> outline) {
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i)
        area += Turn({0, 0}, outline[i], outline[(i + 1) % outline.size()]);
    return area / 2;
}

std::vector<OutlinePoint> WithNormals(std::span<const Vec2> outline, bool closed) {
    std::vector<OutlinePoint> points;
    const std::size_t count = outline.size();
    for (std::size_t i = 0; i < count; ++i) {
        Vec2 before = EdgeNormal(outline[(i + count - 1) % count], outline[i]);
        Vec2 after = EdgeNormal(outline[i], outline[(i + 1) % count]);
        // An open end has one real edge; the one that wraps around to the other end is discarded.
        if (!closed && i == 0) before = after;
        if (!closed && i + 1 == count) after = before;
        if (glm::dot(before, after) > kSmoothCosine) {
            points.push_back({outline[i], glm::normalize(before + after)});
        } else {
            points.push_back({outline[i], before});
            points.push_back({outline[i], after});
        }
    }
    // At a sharp first corner the front entry carries the closing edge's normal, which is the one
    // needed here.
    if (closed && !points.empty()) points.push_back(points.front());
    return points;
}

void FillPolygon(Mesh& mesh, std::uint32_t first, std::span<const Vec2> outline) {
    std::vector<std::uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    // An outline that crosses itself runs out of ears, and is left partly filled.
    for (std::size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size(); at %= left.size()) {
        const std::uint32_t a = left[(at + left.size() - 1) % left.size()], b = left[at],
                            c = left[(at + 1) % left.size()];
        if (IsEar(outline, left, outline[a], outline[b], outline[c])) {
            mesh.AddTriangle(first + a, first + b, first + c);
            // What remains are still indices into the outline, so clipping never renumbers the
            // mesh vertices.
            left.erase(left.begin() + at);
            misses = 0;
        } else {
            ++at;
            ++misses;
        }
    }
}

}  // namespace tiptoe
