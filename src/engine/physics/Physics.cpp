/*
 * Answers casts, overlaps and distance queries against the physical world. Casts first pass
 * through Prepare, which normalises the ray and turns away unusable ones; overlaps share
 * FindOverlaps, which tests one volume against the pieces near it. Colliders may consist of
 * several pieces, so the queries that gather results reduce these to one entry or one distance for
 * each collider. Lists are sorted by serial number, alone or as a tie-break, to give a repeatable
 * order.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/bullet/Queries.h"
#include "engine/scene/Find.h"

namespace tiptoe::Physics {

using namespace bullet;

namespace {

/// How far an unlimited cast goes.
constexpr float kFarthest = 10000;

/// Makes `direction` a unit vector and `distance` finite; false when there is no such ray.
bool Prepare(Vec3 origin, Vec3& direction, float& distance) {
    direction = Normalized(direction);
    distance = std::min(distance, kFarthest);
    // A NaN distance comes through std::min unchanged and fails the comparison with zero, just as
    // a negative one does. An infinite distance has become 10000 by now.
    return IsFinite(origin) && IsFinite(direction) && direction != Vec3(0) && distance >= 0;
}

int SerialOf(const Collider* collider) { return Proxy::Of(*collider).Serial(); }

void FindOverlaps(std::vector<Collider*>& found, const Piece& volume, const Filter& filter) {
    found.clear();
    ForEachPieceIn(volume.Bounds(), filter, [&](const Proxy& proxy, const Piece& piece) {
        // Looking only at the last entry is enough as long as the pieces of one collider arrive
        // one after another. Once a collider is listed, its further pieces skip the costlier
        // overlap test.
        const bool isListed = !found.empty() && found.back() == &proxy.GetCollider();
        if (!isListed && Overlap(volume, piece)) found.push_back(&proxy.GetCollider());
    });
    std::ranges::sort(found, {}, SerialOf);
}

}  // namespace

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float distance, LayerMask layers, Triggers triggers) {
    if (!Prepare(origin, direction, distance)) return {};
    return FirstOnRay(origin, direction, distance, {layers, triggers});
}

std::optional<RayHit> Linecast(Vec3 from, Vec3 to, LayerMask layers, Triggers triggers) {
    // Equal end points give a zero direction, which Prepare rejects, so the answer is no hit.
    return Raycast(from, to - from, Distance(from, to), layers, triggers);
}

std::optional<RayHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float distance, LayerMask layers,
                                 Triggers triggers) {
    if (!Prepare(origin, direction, distance)) return {};
    const btSphereShape sphere(radius);
    return FirstInSweep({sphere, At(ToBullet(origin))}, direction, distance, {layers, triggers}, StartInside::Ignore);
}

void RaycastAll(std::vector<RayHit>& hits, Vec3 origin, Vec3 direction, float distance, LayerMask layers,
                Triggers triggers) {
    hits.clear();
    if (!Prepare(origin, direction, distance)) return;
    // Keeps the nearest touch for each collider: if its pieces are met at 4 and then at 3, the
    // entry made for 4 is replaced by the one for 3. Like FindOverlaps, it relies on a collider's
    // pieces coming in a row.
    const auto note = [&](const Proxy& proxy, const Piece& piece) {
        const std::optional<Touch> touch = CastRay(ToBullet(origin), ToBullet(direction), distance, piece);
        if (!touch) return;
        if (hits.empty() || hits.back().collider != &proxy.GetCollider()) {
            hits.push_back(HitOn(proxy, *touch));
        } else if (touch->distance < hits.back().distance) {
            hits.back() = HitOn(proxy, *touch);
        }
    };
    ForEachPieceAlong(RayStart(origin), ToBullet(direction), distance, {layers, triggers}, note);
    // Hits at the same distance are ordered by serial number, so the result does not depend on the
    // order of the traversal.
    std::ranges::sort(hits, {}, [](const RayHit& hit) { return std::pair(hit.distance, SerialOf(hit.collider)); });
}

void OverlapSphere(std::vector<Collider*>& found, Vec3 center, float radius, LayerMask layers, Triggers triggers) {
    FindOverlaps(found, {btSphereShape(radius), At(ToBullet(center))}, {layers, triggers});
}

void OverlapBox(std::vector<Collider*>& found, const Bounds& box, LayerMask layers, Triggers triggers) {
    btBoxShape shape(ToBullet(box.Size() / 2.f));
    // Bullet gives box shapes a collision margin by default; the query should use the plain box.
    shape.setMargin(0);
    FindOverlaps(found, {shape, At(ToBullet(box.Center()))}, {layers, triggers});
}

float Separation(const Collider& a, const Collider& b, float reach) {
    // Comes first because the world membership and bounds read below belong to the proxies, which
    // may lag behind changes to their objects.
    TheWorld().CatchUp();
    const Proxy& first = Proxy::Of(a);
    const Proxy& second = Proxy::Of(b);
    const Aabb near = second.Bounds().Grown(reach);
    if (!first.IsInWorld() || !second.IsInWorld() || !first.Bounds().Overlaps(near)) return reach;
    // Starting at `reach` caps the result: with a reach of 0.5, gaps of 0.3 and -0.1 give -0.1,
    // while pieces with no gap reported leave 0.5. The boxes are grown by the same reach, so that
    // pieces which are near but not touching are still compared.
    float distance = reach;
    first.ForEachPiece(near, [&](const Piece& piece) {
        second.ForEachPiece(piece.Bounds().Grown(reach), [&](const Piece& other) {
            if (const std::optional<Touch> gap = Gap(piece, other)) distance = std::min(distance, gap->distance);
        });
    });
    return distance;
}

std::vector<Collider*> Colliders() {
    TheWorld().CatchUp();
    std::vector<Collider*> all = FindAll<Collider>();
    // Colliders that are not running are dropped here, and erasing keeps the order of the rest.
    std::erase_if(all, [](const Collider* collider) { return !collider->IsRunning(); });
    return all;
}

LayerMask LayersTouchedBy(int layer) { return TheWorld().matrix.TouchedBy(layer); }

Vec3 Gravity() { return TheWorld().Gravity(); }

void SetGravity(Vec3 gravity) { TheWorld().SetGravity(gravity); }

}  // namespace tiptoe::Physics
