/*
 * Turns a point or an object into a list of floor points for the pilot to follow, without moving
 * him. Ways to a target go over the navigation mesh: candidate spots are dropped to the floor,
 * checked for room and sight where that matters, and kept only if a complete path leads there.
 * Detours and retreats instead search a small grid around his feet, testing the physical world
 * cell by cell. No state is kept between calls, so a way reflects the world as it stood when it
 * was made.
 */
#include "Ways.h"

#include <map>

#include "Failure.h"
#include "engine/navigation/Navigation.h"

namespace tiptoe::playtest {
namespace {

// Besides spacing the points of a way, this is the step of the downward search for floor and the
// sideways slack around a standing spot, so a change also alters which floors are found.
constexpr float kStride = 0.2f;
/// A way may end this far from a point that was asked for: to the side, and below.
constexpr float kNearEnough = 0.6f, kHighestMark = 2;

/// Where he might stand to use a thing.
constexpr float kStandingDistances[] = {0.7f, 1, 1.3f, 0.45f};
constexpr int kStandingDirections = 16;
/// Metres of walking that it is worth to stand a metre nearer.
constexpr float kNearnessWorth = 1.5f;

// At these sizes the search spreads at most 2.4 / 0.08 = 30 cells from his feet.
constexpr float kCell = 0.08f, kDetourRadius = 2.4f;
/// A detour rejoins the way no sooner than this many strides on, which is past whatever he has bumped into.
constexpr size_t kStridesBlocked = 4;

// Colliders that are switched off, or on a layer outside the default ones, are left out. The
// result may be empty, and callers that take its front must rule that out first.
std::vector<Collider*> VisibleColliders(const Object& object) {
    std::vector<Collider*> colliders = object.GetAllInChildren<Collider>();
    std::erase_if(colliders, [](const Collider* collider) {
        return !collider->IsRunning() || !Physics::kDefaultLayers.Has(collider->Owner().GetLayer());
    });
    return colliders;
}

/// The middle of the box first, then points toward its faces, edges and corners.
std::vector<Vec3> PointsIn(const Bounds& box) {
    std::vector<Vec3> points;
    // Shares of the whole size, measured from the centre: in a box 1 m wide, 0.35 lies 0.15 m
    // inside the face. That gives 27 points.
    constexpr float kShares[] = {0, 0.35f, -0.35f};
    for (const float x : kShares) {
        for (const float z : kShares) {
            for (const float y : kShares) points.push_back(box.Center() + box.Size() * Vec3(x, y, z));
        }
    }
    return points;
}

/// With `throughDoors`, whatever can move does not hide it.
std::optional<Vec3> PointInSight(const Object& object, Vec3 eyes, bool throughDoors) {
    std::vector<RayHit> hits;
    for (const Collider* collider : VisibleColliders(object)) {
        for (const Vec3& point : PointsIn(collider->WorldBounds())) {
            Physics::RaycastAll(hits, eyes, point - eyes);
            // Takes the first hit that counts, so it relies on the hits running from near to far.
            // The collider looked for is compared before the exceptions, so it counts even if it
            // is itself a thing that moves.
            const auto first = std::ranges::find_if(hits, [&](const RayHit& hit) {
                const bool isSelf = dynamic_cast<const CharacterController*>(hit.collider);
                return hit.collider == collider || !(isSelf || (throughDoors && hit.collider->IsMoving()));
            });
            if (first != hits.end() && first->collider == collider) return point;
        }
    }
    return {};
}

// A path that only gets part of the way counts as none. On success the way has at least one point.
std::optional<Way> CompleteWay(Vec3 from, Vec3 to) {
    std::vector<Vec3> corners;
    if (Navigation::FindPath(from, to, corners, kGroundArea) != PathStatus::Complete) return {};
    Way way;
    for (size_t i = 1; i < corners.size(); ++i) {
        // Rounding up keeps each step within a stride: a leg of 0.5 m becomes 3 steps of about
        // 0.17 m. A leg of no length gives 0 strides, so the loop is skipped and nothing is
        // divided by zero.
        const float strides = std::ceil(Distance(corners[i - 1], corners[i]) / kStride);
        for (float n = 1; n <= strides; ++n) way.push_back(Lerp(corners[i - 1], corners[i], n / strides));
    }
    if (way.empty()) way.push_back(to);
    return way;
}

/// The walkable floor under or just beside a point.
std::optional<Vec3> FloorUnder(Vec3 point, float sideways) {
    // Going down from the point itself makes the highest floor win when several lie below one
    // another.
    for (float drop = 0; drop <= kHighestMark; drop += kStride) {
        if (const auto floor = Navigation::Sample(point - kUp * drop, sideways)) return floor;
    }
    return {};
}

bool HasRoom(const Pilot& pilot, Vec3 feet) {
    const CharacterController& capsule = pilot.Capsule();
    const float radius = capsule.Radius() + 2 * capsule.skinWidth;
    // The lowest sphere has its underside at the step height, so whatever he can step over does
    // not take up his room.
    const float lowest = capsule.stepOffset + radius, highest = capsule.Height() - radius;
    std::vector<Collider*> found;
    for (const float share : {0.f, 0.5f, 1.f}) {
        const Vec3 center = feet + kUp * Lerp(lowest, highest, share);
        Physics::OverlapSphere(found, center, radius, pilot.SolidLayers(), Triggers::Ignore);
        if (std::ranges::any_of(found, [&](const Collider* other) { return other != &capsule; })) return false;
    }
    return true;
}

// Tries rings of spots around the first visible collider and returns the cheapest way to one with
// floor, room and sight. There must be such a collider.
std::optional<Way> WayIntoSight(const Pilot& pilot, const Object& object, float eyeHeight, bool throughDoors) {
    const Vec3 middle = VisibleColliders(object).front()->WorldBounds().Center();
    const Vec3 halfSize = Flat(VisibleColliders(object).front()->WorldBounds().Size()) / 2.f;
    std::optional<Way> best;
    float leastCost = kInfinity;
    for (const float distance : kStandingDistances) {
        for (int i = 0; i < kStandingDirections; ++i) {
            const Vec3 outward = Euler(0, 360.f * i / kStandingDirections, 0) * kForward;
            // The box's half size is added per axis, so the ring follows its shape: for a box 2 m
            // by 1 m and a distance of 0.7, spots lie 1.7 m out along one axis and 1.2 m along the
            // other.
            const auto spot = FloorUnder(middle + outward * (halfSize + distance), kStride);
            if (!spot || !HasRoom(pilot, *spot) || !PointInSight(object, *spot + kUp * eyeHeight, throughDoors))
                continue;
            const std::optional<Way> way = CompleteWay(pilot.Feet(), *spot);
            if (!way) continue;
            // Standing at 1.3 m costs 0.6 * 1.5 = 0.9 m extra, so it wins over 0.7 m only if it
            // saves more walking than that.
            const float cost = way->size() * kStride + kNearnessWorth * std::abs(distance - kStandingDistances[0]);
            if (cost < leastCost) std::tie(best, leastCost) = std::pair(way, cost);
        }
    }
    return best;
}

/// A breadth-first search over a grid around his feet, asking the physical world where he would fit.
Way FeelWay(const Pilot& pilot, const std::function<bool(Vec3)>& isGoal) {
    using Cell = std::pair<int, int>;
    const auto placeOf = [origin = pilot.Feet()](Cell cell) {
        return origin + Vec3(cell.first, 0, cell.second) * kCell;
    };
    // Doubles as the record of visited cells. The start is its own predecessor, and the walk back
    // stops there without adding it, so a start that is already a goal gives an empty way.
    std::map<Cell, Cell> cameFrom{{Cell{}, Cell{}}};
    for (std::deque<Cell> open{Cell{}}; !open.empty(); open.pop_front()) {
        const Cell cell = open.front();
        if (isGoal(placeOf(cell))) {
            Way way;
            for (Cell at = cell; at != Cell{}; at = cameFrom[at]) way.push_front(placeOf(at));
            return way;
        }
        for (const auto& [x, z] : {Cell{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
            const Cell next{cell.first + x, cell.second + z};
            if (std::hypot(next.first, next.second) * kCell > kDetourRadius) continue;
            // The cell is recorded before its room is tested, so a blocked one is not tested again
            // from its other neighbours.
            if (cameFrom.emplace(next, cell).second && HasRoom(pilot, placeOf(next))) open.push_back(next);
        }
    }
    return {};
}

}  // namespace

Vec3 AimPoint(const Object& object, Vec3 eyes) {
    if (const auto point = PointInSight(object, eyes, false)) return *point;
    const std::vector<Collider*> colliders = VisibleColliders(object);
    return colliders.empty() ? object.Position() : colliders.front()->WorldBounds().Center();
}

Way WayTo(const Pilot& pilot, Vec3 point) {
    // The narrow search covers the full depth before the wide one begins, so floor straight below
    // wins over floor off to the side, even if that is higher.
    std::optional<Vec3> floor = FloorUnder(point, kStride);
    if (!floor) floor = FloorUnder(point, kNearEnough);
    if (!floor) throw Failure("there is no walkable floor at {:.2f} {:.2f} {:.2f}", point.x, point.y, point.z);
    if (const auto way = CompleteWay(pilot.Feet(), *floor)) return *way;
    throw Failure("no way on foot leads to {:.2f} {:.2f} {:.2f}", floor->x, floor->y, floor->z);
}

Way WayTo(const Pilot& pilot, const Object& object) {
    // Without a visible collider there is nothing to get into sight, so he walks to the middle of
    // its collider's box, or to its position if it has none.
    if (VisibleColliders(object).empty()) {
        const Collider* zone = object.Get<Collider>();
        return WayTo(pilot, zone ? zone->WorldBounds().Center() : object.Position());
    }
    // Every eye height is tried with doors in the way before any is tried through them, so an open
    // view wins even when it takes a longer walk.
    for (const bool throughDoors : {false, true}) {
        for (const float eyeHeight : {pilot.Eyes().y - pilot.Feet().y, kStandingEyes, kCrouchingEyes}) {
            if (const auto way = WayIntoSight(pilot, object, eyeHeight, throughDoors)) return *way;
        }
    }
    throw Failure("no way on foot leads to where {} is in sight", object.Path());
}

std::vector<Vec3> SpotsNear(const Pilot& pilot, Vec3 point, float reach) {
    constexpr float kSpacing = 0.25f;
    const int across = static_cast<int>(reach / kSpacing);
    std::vector<Vec3> spots;
    for (int x = -across; x <= across; ++x) {
        for (int z = -across; z <= across; ++z) {
            const Vec3 offset = Vec3(x, 0, z) * kSpacing;
            if (Length(offset) > reach) continue;
            // Starts a stride above the point, so floor slightly higher than it is found too. The
            // sample may shift sideways, hence the second check against the reach.
            const std::optional<Vec3> floor = FloorUnder(point + offset + kUp * kStride, kSpacing / 2);
            if (!floor || Length(Flat(*floor - point)) > reach || !HasRoom(pilot, *floor)) continue;
            const bool seen =
                std::ranges::any_of(spots, [&](Vec3 spot) { return Distance(spot, *floor) < kSpacing / 2; });
            if (!seen && CompleteWay(pilot.Feet(), *floor)) spots.push_back(*floor);
        }
    }
    return spots;
}

// The way must not be empty. It is left as it was when no detour is found.
bool FindDetour(const Pilot& pilot, Way& way) {
    const auto rejoinAt = [&](Vec3 place) {
        const auto isHere = [&](Vec3 point) { return Length(Flat(point - place)) < 2 * kCell; };
        return std::find_if(way.begin() + std::min(kStridesBlocked, way.size() - 1), way.end(), isHere);
    };
    const Way detour = FeelWay(pilot, [&](Vec3 place) { return rejoinAt(place) != way.end(); });
    if (detour.empty()) return false;
    // The search ended on this same place, so the rejoining point is found again. With 10 points,
    // rejoining at index 6 drops the first 6, and a detour of 12 then makes 16 in all.
    way.erase(way.begin(), rejoinAt(detour.back()));
    way.insert(way.begin(), detour.begin(), detour.end());
    return true;
}

// The search ends at its own radius, so a distance that cannot be reached within it also gives an
// empty way.
Way WayClearOf(const Pilot& pilot, Vec3 point, float distance) {
    return FeelWay(pilot, [&](Vec3 place) { return Length(Flat(place - point)) >= distance; });
}

}  // namespace tiptoe::playtest
