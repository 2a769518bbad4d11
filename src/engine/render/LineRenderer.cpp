/*
 * Rebuilds a ribbon mesh for each view from a list of points, with two vertices per point joined
 * as a grid. The width comes from a curve over the points.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/draw/View.h"

namespace tiptoe {

void LineRenderer::Describe(Type<LineRenderer>& type) {
    using T = LineRenderer;
    type.Base<Renderer>().Field("points", &T::points).Field("width", &T::width).Field("widthCurve", &T::widthCurve);
    type.Field("liesFlat", &T::liesFlat);
}

void LineRenderer::SetWidths(float start, float end) {
    // `WidthAt` multiplies the two, so a width of 1 lets the curve hold the widths themselves.
    width = 1;
    widthCurve = Curve({{0, start}, {1, end}});
}

const Mesh& LineRenderer::Shape(const View& view) {
    mesh.Clear();
    const int last = points.Count() - 1;
    // A ribbon needs two points; this also keeps `last` from being zero in the division below.
    if (last < 1) return mesh;

    float travelled = 0;
    for (int i = 0; i <= last; ++i) {
        // Inner points take the direction from the previous to the next, which evens out bends;
        // the ends use their single segment.
        const Vec3 before = points[std::max(i - 1, 0)], after = points[std::min(i + 1, last)];
        const Vec3 normal = liesFlat ? kUp : UnitOr(view.eye - points[i], kUp);
        // Counted in points, not length: three points get 0, 0.5 and 1 however they are spaced.
        const float share = static_cast<float>(i) / last, half = WidthAt(share) / 2;
        // The cross product vanishes where the line runs along the normal or points coincide,
        // hence the fallback.
        const Vec3 across = UnitOr(glm::cross(normal, after - before), view.right);
        travelled += Distance(before, points[i]);
        for (const float side : {-1.f, 1.f}) {
            mesh.AddVertex({.position = points[i] + across * (side * half),
                            .normal = normal,
                            .surface = {travelled, side * half},
                            .picture = {share, (side + 1) / 2}});
        }
    }
    mesh.AddGrid(0, last + 1, 2);
    return mesh;
}

}  // namespace tiptoe
