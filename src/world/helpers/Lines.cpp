/*
 * The line's points are worked out again each frame from the current positions of two objects, so
 * it follows them as they move. OnUpdate steps through evenly spaced shares from 0 to 1 and leaves
 * the shape to the virtual GetPoint: straight in the base class, a quadratic Bezier curve in the
 * derived one.
 */
#include "world/helpers/Lines.h"

#include "engine/render/LineRenderer.h"

namespace tiptoe {

void LineBetweenPoints::Describe(Type<LineBetweenPoints>& type) {
    using T = LineBetweenPoints;
    type.Field("startPointTransform", &T::startPointTransform).Field("endPointTransform", &T::endPointTransform);
    type.Field("startWidth", &T::startWidth).Field("endWidth", &T::endWidth).Field("vertexCount", &T::vertexCount);
}

void LineBetweenPoints::OnCreate() {
    lineRenderer = &Owner().Require<LineRenderer>();
    lineRenderer->SetWidths(startWidth, endWidth);
}

void LineBetweenPoints::OnUpdate() {
    const Vec3 start = startPointTransform->Position(), end = endPointTransform->Position();
    // At least one segment, so the division below can't be by zero: 12 vertices give 11 segments,
    // and 1 or fewer still give both ends.
    const int segments = std::max(vertexCount - 1, 1);
    List<Vec3>& points = lineRenderer->points;
    points.resize(segments + 1);
    for (int i = 0; i <= segments; ++i) {
        points[i] = GetPoint(start, end, static_cast<float>(i) / static_cast<float>(segments));
    }
}

void LineBetweenPointsCurve::Describe(Type<LineBetweenPointsCurve>& type) {
    type.Base<LineBetweenPoints>();
    type.Field("weight", &LineBetweenPointsCurve::weight);
}

Vec3 LineBetweenPointsCurve::CalculateQuadraticBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2) {
    return Lerp(Lerp(p0, p1, t), Lerp(p1, p2, t), t);
}

Vec3 LineBetweenPointsCurve::GetPoint(Vec3 start, Vec3 end, float t) const {
    return CalculateQuadraticBezierPoint(t, start, (start + end) / 2.f - kUp * weight, end);
}

}  // namespace tiptoe
