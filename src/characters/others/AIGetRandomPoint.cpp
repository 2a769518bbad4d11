/*
 * Filters the full list of tagged objects down to those within a radius and picks one at random;
 * the component runs that search around its owner.
 */
#include "characters/others/AIGetRandomPoint.h"

#include "engine/math/Random.h"
#include "engine/scene/Find.h"

namespace tiptoe {

Object* PickNearWithTag(std::string_view tag, Vec3 center, float radius) {
    List<Object*> points = FindAllWithTag(tag);
    // The edge counts as inside: with radius 20, a point at 20 stays.
    std::erase_if(points, [&](Object* point) { return Distance(point->Position(), center) > radius; });
    return points.empty() ? nullptr : Random::Pick(points);
}

void AIGetRandomPoint::Describe(Type<AIGetRandomPoint>& type) {
    type.Field("radiusGetRandomPoint", &AIGetRandomPoint::radiusGetRandomPoint);
}

Vec3 AIGetRandomPoint::GetRandomPoint() const {
    const Object* point = PickNearWithTag("WayPoint", Owner().Position(), radiusGetRandomPoint);
    return point ? point->Position() : Vec3(0);
}

}  // namespace tiptoe
