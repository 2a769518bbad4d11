/*
 * Turns boxes, lines and atlas shapes into one list of triangles in canvas space. `Use` sets the
 * placement, clip, alpha and light, which are worked into the vertices at once, so a later change
 * leaves earlier triangles alone. Every paint call ends in `Polygon`, which cuts a convex polygon
 * by the current planes, splits it and adds it to the last batch or a new one. Soft edges are
 * rings of quads that fade to nothing.
 */
#include "engine/ui/paint/Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tiptoe {
namespace {

/// A shape grown this far covers its whole quad, whatever the atlas holds there.
constexpr float kSolid = 1e4f;
/// A software driver fills an opaque polygon quicker than a blended one, but each change of batch costs a draw: a
/// polygon is drawn unblended only when it is at least this big, in pixels.
constexpr float kLeastUnblendedArea = 128 * 128;
// How many planes `Use` makes from a clip. They come first in `planes`, which `Uncut` relies on.
constexpr int kClipPlanes = 4;

Vec4 Channels(Color color) { return {color.r, color.g, color.b, color.a}; }

// `edge` is copied and not mixed, because all corners of a polygon carry the same one.
DrawList::Vertex Between(const DrawList::Vertex& a, const DrawList::Vertex& b, float share) {
    return {glm::mix(a.position, b.position, share), glm::mix(a.uv, b.uv, share), glm::mix(a.color, b.color, share),
            a.edge};
}

// A radius beyond half the shorter side is held there, which gives a half circle at the ends.
float RadiusOf(const RoundedBox& box) { return std::min({box.radius, box.area.Size().x / 2, box.area.Size().y / 2}); }

}  // namespace

// Empties the list only: the state and its planes stay in force.
void Painter::Clear() {
    list.vertices.clear();
    list.batches.clear();
}

void Painter::Use(const State& next) {
    state = next;
    // One canvas unit measured in local units: at scale 2 the determinant is 4 and `pixel` is 0.5.
    pixel = 1 / std::sqrt(std::abs(glm::determinant(state.placement.axes)));
    planes.clear();
    if (!state.clip) return;
    const auto [low, high] = *state.clip;
    // A point is kept where its dot product with the normal is at least the offset, hence the
    // negated high sides.
    planes.assign({{{1, 0}, low.x}, {{0, 1}, low.y}, {{-1, 0}, -high.x}, {{0, -1}, -high.y}});
}

void Painter::Cut(Vec2 from, Vec2 to) {
    const Vec2 along = state.placement.axes * (to - from);
    // The sign of the determinant turns the normal round under a mirroring placement, so that left
    // still means left in local space. The normal's length does not matter, since only signs and
    // ratios of the distances are used.
    const Vec2 normal = Vec2(-along.y, along.x) * glm::sign(glm::determinant(state.placement.axes));
    planes.push_back({normal, glm::dot(normal, state.placement.Apply(from))});
}

void Painter::Uncut() { planes.resize(state.clip ? kClipPlanes : 0); }

DrawList::Vertex Painter::VertexAt(Vec2 point, Vec2 uv, Vec4 color, float edge) const {
    const Vec3 lit = glm::mix(Vec3(color), Vec3(state.light > 0 ? 1 : 0), std::abs(state.light));
    // The colour is multiplied by its final alpha here: red 0.5 at alpha 0.5 is stored as 0.25.
    return {state.placement.Apply(point), uv, Vec4(lit, 1) * std::clamp(color.w * state.alpha, 0.0f, 1.0f), edge};
}

// Walks the outline counterclockwise from the right side of the upper right corner, `inset` units
// inside the box's edge, or outside when negative.
Painter::Contour Painter::Trace(const RoundedBox& box, float inset, float opacity) const {
    constexpr Vec2 kCorners[] = {{1, 1}, {0, 1}, {0, 0}, {1, 0}};
    const float outerRadius = RadiusOf(box);
    // Steps follow the outer radius and not the inset one, so all contours of a box have equally
    // many points, as `Join` needs. A radius of 16 pixels gives 5 steps, and the upper limit keeps
    // the points within the array.
    const int steps = std::clamp(int(std::ceil(std::sqrt(outerRadius / pixel) * 1.2f)), 1, kMostCornerSteps);
    // Stops at the middle of the box, where the contour collapses instead of turning inside out.
    inset = std::min({inset, box.area.Size().x / 2, box.area.Size().y / 2});
    const float radius = std::max(0.0f, outerRadius - inset);
    const Area centres = box.area.Inset(inset + radius);

    Contour contour;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= steps; ++step) {
            const float angle = (corner + float(step) / steps) * std::numbers::pi_v<float> / 2;
            const Vec2 point = centres.At(kCorners[corner]) + radius * Vec2(std::cos(angle), std::sin(angle));
            // Clamped because the outer soft ring lies beyond the box, where it repeats the colour
            // of the border.
            const Vec2 uv = glm::clamp((point - box.area.low) / box.area.Size(), 0.0f, 1.0f);
            const Vec4 color = glm::mix(Channels(box.bottom), Channels(box.top), uv.y) * Vec4(1, 1, 1, opacity);
            contour.points[contour.count++] = VertexAt(point, box.texture ? uv : Vec2(0), color, kSolid);
        }
    }
    return contour;
}

// Pairs points by index, so both contours must come from the same box.
void Painter::Join(const Contour& outer, const Contour& inner, Texture* texture) {
    for (int i = 0; i < outer.count; ++i) {
        const int next = (i + 1) % outer.count;
        Polygon(std::array{outer.points[i], outer.points[next], inner.points[next], inner.points[i]}, texture);
    }
}

void Painter::Fill(const RoundedBox& box, float blur) {
    if (box.area.IsEmpty() || (box.top.a <= 0 && box.bottom.a <= 0)) return;
    // The fade is centred on the box's edge: a blur of 8 runs from 4 inside to 4 outside, and
    // without blur it is one pixel wide.
    const float softness = std::max(pixel, blur) / 2;
    const Contour inner = Trace(box, softness, 1);
    const bool opaque = box.top.a >= 1 && box.bottom.a >= 1 && state.alpha >= 1 && (!box.texture || box.opaqueTexture);
    // Only the core may go unblended, as the ring around it is partly see-through.
    Polygon({inner.points.data(), std::size_t(inner.count)}, box.texture, opaque);
    Join(Trace(box, -softness, 0), inner, box.texture);
}

void Painter::Stroke(const RoundedBox& box, float width) {
    if (box.area.IsEmpty() || width <= 0) return;
    // A band thinner than a pixel is widened to one, so it does not vanish.
    const float softness = pixel / 2, reach = std::max(width, pixel);
    const Contour outer = Trace(box, softness, 1), inner = Trace(box, reach - softness, 1);
    Join(Trace(box, -softness, 0), outer, nullptr);
    Join(outer, inner, nullptr);
    Join(inner, Trace(box, reach + softness, 0), nullptr);
}

// Draws a box along the line in a temporary placement that only turns and moves, so `pixel` stays
// right, and the planes do too, being in canvas space. The box has no height until it grows by
// half the width on all sides, and its radius is held to that half, which rounds the ends.
void Painter::Line(Vec2 from, Vec2 to, float width, Color color) {
    const Placement before = state.placement;
    const Vec2 along = glm::normalize(to - from);
    state.placement = before * Placement{glm::mat2(along, Vec2(-along.y, along.x)), from};
    Fill({Area{{0, 0}, {glm::distance(from, to), 0}}.Inset(-width / 2), width, color});
    state.placement = before;
}

// `grow` is turned into texels: 3 units at 0.5 units per texel is 6. With a `pixel` of 1 the limit
// there is 8 - 1.2 - 0.5, so 6.3.
void Painter::Shape(const Atlas::Entry& entry, Vec2 origin, float unitsPerTexel, Color color, float grow) {
    if (entry.shape.IsEmpty() || color.a <= 0) return;
    // The soft edge has to end within the field, or the whole quad would show faintly.
    const float edge = std::min(grow / unitsPerTexel, DistanceField::kSpread - 0.6f * pixel / unitsPerTexel - 0.5f);
    const auto corner = [&](Vec2 share) {
        return VertexAt(origin + entry.shape.At(share) * unitsPerTexel, entry.uv.At(share), Channels(color), edge);
    };
    Polygon(std::array{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})}, nullptr);
}

void Painter::CutPolygon(const HalfPlane& plane) {
    scratch.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const DrawList::Vertex &from = polygon[i], &to = polygon[(i + 1) % polygon.size()];
        const float fromSide = glm::dot(plane.normal, from.position) - plane.offset;
        const float toSide = glm::dot(plane.normal, to.position) - plane.offset;
        if (fromSide >= 0) scratch.push_back(from);
        // The ends lie on different sides, so the divisor is not zero. Distances of 3 and -1 put
        // the new corner at 0.75 of the way.
        if ((fromSide >= 0) != (toSide >= 0)) scratch.push_back(Between(from, to, fromSide / (fromSide - toSide)));
    }
    polygon.swap(scratch);
}

void Painter::Polygon(std::span<const DrawList::Vertex> corners, Texture* texture, bool opaque) {
    polygon.assign(corners.begin(), corners.end());
    for (const HalfPlane& plane : planes) CutPolygon(plane);
    // The planes may have cut everything away.
    if (polygon.size() < 3) return;
    if (opaque) {
        float doubleArea = 0;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Vec2 from = polygon[i].position, to = polygon[(i + 1) % polygon.size()].position;
            doubleArea += from.x * to.y - to.x * from.y;
        }
        // Measured after cutting, so a large box of which little shows is drawn blended.
        opaque = std::abs(doubleArea) / 2 >= kLeastUnblendedArea;
    }
    // Only the last batch can be extended, as joining an earlier one would change the drawing
    // order.
    if (list.batches.empty() || list.batches.back().texture != texture || list.batches.back().opaque != opaque) {
        list.batches.push_back({texture, int(list.vertices.size()), 0, opaque});
    }
    // Zigzagging from both ends gives fatter triangles than a fan, and those are quicker to fill.
    for (std::size_t left = 0, right = polygon.size() - 1; right - left > 1;) {
        // Four corners give the triangles 0, 2, 3 and then 0, 1, 2. The indices always rise, so
        // every triangle keeps the polygon's direction.
        const bool fromLeft = (right - left) % 2 == 0;
        const std::size_t next = fromLeft ? left + 1 : right - 1;
        list.vertices.insert(list.vertices.end(), {polygon[left], polygon[next], polygon[right]});
        (fromLeft ? left : right) = next;
    }
    list.batches.back().count = int(list.vertices.size()) - list.batches.back().first;
}

}  // namespace tiptoe
