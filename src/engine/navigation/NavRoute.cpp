/*
 * Keeps a way over the mesh as a list of neighbouring polygons and moves a position along it.
 * SetGoal fills the list, Look finds the next corner in it, and Walk follows the corners up to the
 * goal or the next link, which Cross then takes. Polygons left behind drop off the front, while
 * sidesteps and short cuts rewrite the front without a new search. Throughout, the first polygon
 * is the one under the position and the list holds at least that one. Reset must come first, as it
 * supplies the mesh and this first polygon.
 */
#include "engine/navigation/NavRoute.h"

#include <DetourPathCorridor.h>

#include "engine/navigation/NavMesh.h"

namespace tiptoe {
namespace {

constexpr int kCornersInView = 5;
/// A corner nearer than this has been reached.
constexpr float kCornerTolerance = 0.002f;
/// How far a goal that cannot be reached may move before it is worth another search.
constexpr float kUnreachableSlack = 0.5f;
/// How many polygons a sidestep or a short cut may pass.
constexpr int kMaxPassed = 32;
/// A corner lies on the edge of the mesh, so a look at it counts as clear if it gets this much of the way.
constexpr float kClearFraction = 0.99f;

/// Finds, among the polygons that a failed search came through, the point nearest to its goal.
class NearestReached : public dtPolyQuery {
public:
    NearestReached(const NavMesh& mesh, Vec3 goal, dtPolyRef fallback)
        : mesh(mesh), goal(goal), nearest(mesh.NearestOn(fallback, goal)) {}

    NavPoint Find() {
        // Nothing beyond the best point so far can improve on it, so its distance bounds the
        // search.
        const Vec3 halfSize(Distance(nearest.position, goal));
        mesh.Query().queryPolygons(&goal.x, &halfSize.x, mesh.Filter(kGroundArea), this);
        return nearest;
    }

    void process(const dtMeshTile*, dtPoly**, dtPolyRef* polygons, int count) override {
        for (dtPolyRef polygon : std::span(polygons, count)) {
            // The closed list is what the last findPath left in the query, so this has to run
            // before another path search.
            if (!mesh.Query().isInClosedList(polygon)) continue;
            const NavPoint point = mesh.NearestOn(polygon, goal);
            if (Distance(point.position, goal) < Distance(nearest.position, goal)) nearest = point;
        }
    }

private:
    const NavMesh& mesh;
    Vec3 goal;
    NavPoint nearest;
};

}  // namespace

void NavRoute::Reset(const NavMesh& onMesh, const NavPoint& start) {
    mesh = &onMesh;
    polygons[0] = start.polygon;
    position = start.position;
    ClearGoal();
}

void NavRoute::ClearGoal() {
    count = 1;
    end = position;
    status = PathStatus::None;
}

void NavRoute::SetGoal(const NavPoint& newGoal, AreaMask allowed) {
    if (allowed == areas && Amend(newGoal)) return;
    areas = allowed;
    goal = newGoal;
    Search();
}

bool NavRoute::Amend(const NavPoint& newGoal) {
    // A goal on a polygon of the route only shortens it: on the third of five polygons, three
    // remain.
    if (const int index = IndexOf(newGoal.polygon); index < count) {
        count = index + 1;
        end = newGoal.position;
        status = PathStatus::Complete;
        return true;
    }
    // `goal` keeps the place of the last search, so small moves add up: at 0.2 a call, the third
    // call, 0.6 away, searches again.
    const bool stillUnreachable = status == PathStatus::Partial && newGoal.polygon == goal.polygon &&
                                  Distance(newGoal.position, goal.position) < kUnreachableSlack;
    if (stillUnreachable) end = mesh->NearestOn(polygons[count - 1], newGoal.position).position;
    return stillUnreachable;
}

void NavRoute::Search() {
    const dtPolyRef start = polygons[0];
    const auto searchFor = [&](const NavPoint& wanted) {
        // Half the room is left for the polygons that sidesteps put in front.
        mesh->Query().findPath(start, wanted.polygon, &position.x, &wanted.position.x, mesh->Filter(areas),
                               polygons.data(), &count, kMaxPolygons / 2);
        // Looking for the wanted polygon also counts a path that was cut short for lack of room as
        // not reaching it.
        return IndexOf(wanted.polygon) < count;
    };
    // A route must end on ground, not on the polygon of a link.
    const auto dropLastConnection = [&] {
        if (mesh->Polygons().getOffMeshConnectionByRef(polygons[count - 1])) --count;
    };
    status = searchFor(goal) ? PathStatus::Complete : PathStatus::Partial;
    if (count == 0) return ClearGoal();
    if (status == PathStatus::Partial) {
        dropLastConnection();
        // Detour ends a failed path at the polygon its estimate liked best, which need not hold
        // the point nearest to the goal. The second search leads to that point, but the status
        // stays Partial because the real goal is still out of reach.
        if (!searchFor(NearestReached(*mesh, goal.position, polygons[count - 1]).Find())) dropLastConnection();
    }
    end = mesh->NearestOn(polygons[count - 1], goal.position).position;
}

NavRoute::Heading NavRoute::Look() const {
    const Leg leg = FirstLeg();
    std::array<Vec3, kCornersInView> buffer;
    std::array<dtPolyRef, kCornersInView> entered{};
    const std::span<Vec3> corners = CornersOf(leg, buffer, entered.data());
    const auto distanceTo = [&](Vec3 point) { return Length(Flat(point - position)); };

    // The first corner is the position itself, so it is passed over unless it is the only one.
    size_t next = 0;
    while (next + 1 < corners.size() && (next == 0 || distanceTo(corners[next]) < kCornerTolerance)) ++next;
    // A full buffer may have been cut off, so only a shorter list is sure to include the end of
    // the leg.
    const bool seesEnd = corners.size() < buffer.size();
    Heading heading{.corner = {corners[next], entered[next]}, .endsLeg = seesEnd && next + 1 == corners.size()};
    if (heading.endsLeg || !heading.corner.polygon) heading.corner.polygon = polygons[leg.polygonCount - 1];
    // The distance to the goal is filled in only when its last corner is in view and no link comes
    // before it.
    if (seesEnd && leg.polygonCount == count) {
        heading.toGoal = distanceTo(corners[next]) + LengthThrough(corners.subspan(next));
    }
    if (next + 1 < corners.size()) heading.beyond = corners[next + 1];
    return heading;
}

// Spends the distance corner by corner: with 0.5 to go and a corner 0.2 away, it takes the corner
// and has 0.3 left for the next. True means that the end of the leg was reached, be it a link or
// the goal. What is left after the last round is dropped.
bool NavRoute::Walk(Heading heading, float distance) {
    for (int corner = 0; corner < kCornersInView; ++corner) {
        const int cornerIndex = IndexOf(heading.corner.polygon);
        const float length = Length(Flat(heading.corner.position - position));
        if (length > distance) {
            const Vec3 point = Lerp(position, heading.corner.position, distance / length);
            AdvanceTo(point, IndexUnder(point, cornerIndex));
            break;
        }
        AdvanceTo(heading.corner.position, cornerIndex);
        if (heading.endsLeg) return true;
        distance -= length;
        heading = Look();
    }
    if (heading.beyond) CutAcrossTo(*heading.beyond);
    return false;
}

void NavRoute::Straighten() {
    // Each short cut can change the corners, so every round looks afresh.
    for (int i = 0; i < kCornersInView; ++i) {
        if (const std::optional<Vec3> beyond = Look().beyond) CutAcrossTo(*beyond);
    }
}

void NavRoute::Sidestep(Vec3 offset) {
    const Vec3 wanted = position + offset;
    Vec3 reached = position;
    std::array<dtPolyRef, kMaxPassed> passed;
    int passedCount = 0;
    mesh->Query().moveAlongSurface(polygons[0], &position.x, &wanted.x, mesh->Filter(kGroundArea), &reached.x,
                                   passed.data(), &passedCount, kMaxPassed);
    // Where two tiles meet, Detour can miss a wall and answer with a point of another one, further off.
    if (Length(Flat(reached - position)) > Length(offset) + kCornerTolerance) return;
    // Puts the polygons walked through in front of the route: on 1 2 3, a step from 1 into 4 gives
    // 4 1 2 3, and a step into 2 gives 2 3.
    count = dtMergeCorridorStartMoved(polygons.data(), count, kMaxPolygons, passed.data(), passedCount);
    AdvanceTo(reached, 0);
}

// Takes the position to the far side at once, without checking that it stood at the near one. An
// empty result means that no link is left on the route, so after Walk returned true the goal
// itself was reached.
std::optional<NavRoute::Crossing> NavRoute::Cross() {
    const int index = FirstLeg().polygonCount;
    if (index == count) return {};
    const dtNavMesh& all = mesh->Polygons();
    Crossing crossing{.connection = all.getOffMeshConnectionByRef(polygons[index])->userId};
    all.getOffMeshConnectionPolyEndPoints(polygons[index - 1], polygons[index], &crossing.from.x, &crossing.to.x);
    AdvanceTo(crossing.to, index + 1);
    return crossing;
}

std::span<Vec3> NavRoute::Corners(std::span<Vec3> buffer) const { return CornersOf({count, end}, buffer, nullptr); }

NavRoute::Leg NavRoute::FirstLeg() const {
    // A link needs ground on both sides, so the first and last polygons are not tried. The polygon
    // before it tells Detour which of its ends is the near one.
    for (int i = 1; i + 1 < count; ++i) {
        Vec3 from, to;
        const dtStatus isConnection =
            mesh->Polygons().getOffMeshConnectionPolyEndPoints(polygons[i - 1], polygons[i], &from.x, &to.x);
        if (dtStatusSucceed(isConnection)) return {i, from};
    }
    return {count, end};
}

std::span<Vec3> NavRoute::CornersOf(const Leg& leg, std::span<Vec3> buffer, std::uint32_t* entered) const {
    int found = 0;
    // If the query finds nothing, this leaves the end of the leg as the one corner.
    buffer[0] = leg.end;
    mesh->Query().findStraightPath(&position.x, &leg.end.x, polygons.data(), leg.polygonCount, &buffer[0].x, nullptr,
                                   entered, &found, static_cast<int>(buffer.size()));
    return buffer.first(std::max(found, 1));
}

void NavRoute::CutAcrossTo(Vec3 point) {
    std::array<dtPolyRef, kMaxPassed> passed;
    int passedCount = 0;
    float fraction = 0;
    Vec3 wallNormal;
    mesh->Query().raycast(polygons[0], &position.x, &point.x, mesh->Filter(kGroundArea), &fraction, &wallNormal.x,
                          passed.data(), &passedCount, kMaxPassed);
    // A ray that stops early has met a wall, and the route stays as it is. Otherwise the polygons
    // it passed replace the detour: 1 2 3 4 with a ray through 1 5 4 becomes 1 5 4. The position
    // does not move.
    if (fraction < kClearFraction) return;
    count = dtMergeCorridorStartShortcut(polygons.data(), count, kMaxPolygons, passed.data(), passedCount);
}

int NavRoute::IndexOf(std::uint32_t polygon) const {
    return static_cast<int>(std::find(polygons.begin(), polygons.begin() + count, polygon) - polygons.begin());
}

// Gives the first polygon up to `lastIndex` that has the point inside, seen from above. A point
// that rounding put just outside all of them goes to the one with the smallest gap.
int NavRoute::IndexUnder(Vec3 point, int lastIndex) const {
    int best = 0;
    float bestGap = kInfinity;
    for (int i = 0; i <= lastIndex && bestGap > 0; ++i) {
        Vec3 nearest = point;
        mesh->Query().closestPointOnPolyBoundary(polygons[i], &point.x, &nearest.x);
        if (const float gap = Length(Flat(nearest - point)); gap < bestGap) {
            best = i;
            bestGap = gap;
        }
    }
    return best;
}

// `index` must be below `count`, so that a polygon remains to stand on: of five polygons, index 2
// keeps the last three. The height is taken from the new first polygon, so the list has to be
// shifted before.
void NavRoute::AdvanceTo(Vec3 point, int index) {
    std::shift_left(polygons.begin(), polygons.begin() + count, index);
    count -= index;
    position = {point.x, mesh->NearestOn(polygons[0], point).position.y, point.z};
}

}  // namespace tiptoe
