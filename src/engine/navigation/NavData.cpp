/*
 * Describes the body settings by name and does the arithmetic on lists of points that the
 * geometry, mesh and route code builds on.
 */
#include "engine/navigation/NavData.h"

#include "engine/describe/Type.h"

namespace tiptoe {

void NavBody::Describe(Type<NavBody>& type) {
    type.Field("radius", &NavBody::radius).Field("height", &NavBody::height);
    type.Field("stepHeight", &NavBody::stepHeight).Field("maxSlope", &NavBody::maxSlope);
}

Bounds BoundsOf(std::span<const Vec3> points) {
    Bounds bounds;
    for (Vec3 point : points) bounds.Include(point);
    return bounds;
}

float LengthThrough(std::span<const Vec3> points) {
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
    return length;
}

// With points at 0, 2 and 5 on a straight line, a distance of 3 uses up the first piece and ends a
// third of the way into the second, at 3. The list must not be empty.
Vec3 PointAlong(std::span<const Vec3> points, float distance) {
    for (size_t i = 1; i < points.size(); ++i) {
        const float length = Distance(points[i - 1], points[i]);
        if (distance < length) return Lerp(points[i - 1], points[i], distance / length);
        distance -= length;
    }
    return points.back();
}

}  // namespace tiptoe
