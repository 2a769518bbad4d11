/*
 * Answers questions about walkable places through the run's NavWorld, and turns the points it
 * finds to floor height for the caller.
 */
#include "engine/navigation/Navigation.h"

#include "engine/base/PerRun.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavRoute.h"
#include "engine/navigation/NavWorld.h"

namespace tiptoe::Navigation {

std::optional<Vec3> Sample(Vec3 point, float maxDistance) {
    const std::optional<NavPlace> place = PerRun<NavWorld>().Nearest(point, maxDistance);
    if (!place) return {};
    const Vec3 reachable = place->mesh->OnFloor(PerRun<NavWorld>().NearestReachable(*place));
    // With a limit of 2 m, a reachable floor 1.2 m away wins over a nearer bed top; one 2.5 m away
    // does not, and the bed top is returned.
    return Distance(reachable, point) <= maxDistance ? reachable : place->mesh->OnFloor(place->point.position);
}

PathStatus FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners, AreaMask areas) {
    corners.clear();
    const std::optional<NavPlace> start = PerRun<NavWorld>().Nearest(from, kStartReach);
    // The goal is sought on the start's mesh alone, since no way joins two surfaces.
    const std::optional<NavPoint> goal = start ? start->mesh->Nearest(to, kGoalReach) : std::nullopt;
    if (!goal) return PathStatus::None;

    NavRoute route;
    route.Reset(*start->mesh, start->point);
    route.SetGoal(*goal, areas);
    route.Straighten();
    std::array<Vec3, NavRoute::kMaxCorners> buffer;
    for (Vec3 corner : route.Corners(buffer)) corners.push_back(start->mesh->OnFloor(corner));
    return route.Status();
}

}  // namespace tiptoe::Navigation
