/*
 * Finds the first thing that a ray or a moving convex piece meets. The broadphase offers
 * candidates, the filter sorts them out, and an exact test runs on their pieces. A hit shortens
 * the reach that the search itself reads, so whatever lies farther drops out early.
 */
#include "engine/physics/bullet/Queries.h"

namespace tiptoe::bullet {

namespace {

/// `test(proxy, piece, distance)` says where the thing that is cast meets a piece.
template <class Test>
std::optional<RayHit> First(const Aabb& start, Vec3 direction, float distance, const Filter& filter, Test test) {
    std::optional<RayHit> first;
    ForEachPieceAlong(start, ToBullet(direction), distance, filter, [&](const Proxy& proxy, const Piece& piece) {
        const std::optional<Touch> touch = test(proxy, piece, distance);
        if (!touch) return;
        // Of two that are equally near, such as a rug let into a floor, the newer is met.
        if (first && touch->distance == distance && proxy.Serial() < Proxy::Of(*first->collider).Serial()) return;
        // After a hit at 3 the reach is 3, and a touch at exactly 3 still passes the tests. If the
        // first has serial 7, one with serial 4 is turned away above, while one with serial 9
        // replaces it here.
        first = HitOn(proxy, *touch);
        distance = touch->distance;
    });
    return first;
}

}  // namespace

bool Filter::Accepts(const Proxy& proxy) const {
    const Collider& collider = proxy.GetCollider();
    return layers.Has(collider.Owner().GetLayer()) && (triggers == Triggers::Hit || !collider.IsTrigger()) &&
           (!obstaclesOnly || proxy.IsObstacle()) && !(ignored && collider.Owner().IsInside(*ignored));
}

RayHit HitOn(const Proxy& proxy, const Touch& touch) {
    Collider& collider = proxy.GetCollider();
    return {&collider, &collider.Owner(), FromBullet(touch.point), FromBullet(touch.normal), touch.distance};
}

Aabb RayStart(Vec3 origin) {
    constexpr float kWidth = 1e-4f;
    // The growth only widens the search for candidates; the exact test still starts from the bare
    // origin.
    return Aabb{ToBullet(origin), ToBullet(origin)}.Grown(kWidth);
}

std::optional<RayHit> FirstOnRay(Vec3 origin, Vec3 direction, float distance, const Filter& filter) {
    return First(RayStart(origin), direction, distance, filter, [&](const Proxy&, const Piece& piece, float reach) {
        return CastRay(ToBullet(origin), ToBullet(direction), reach, piece);
    });
}

std::optional<RayHit> FirstInSweep(const Piece& mover, Vec3 direction, float distance, const Filter& filter,
                                   StartInside startInside, std::span<const Proxy* const> leftFreely) {
    return First(mover.Bounds(), direction, distance, filter, [&](const Proxy& proxy, const Piece& piece, float reach) {
        // Ignoring applies piece by piece: a proxy that is left freely still blocks with those of
        // its pieces that the mover does not overlap at the start.
        const bool isLeftFreely = std::ranges::find(leftFreely, &proxy) != leftFreely.end();
        return Sweep(mover, ToBullet(direction), reach, piece, isLeftFreely ? StartInside::Ignore : startInside);
    });
}

}  // namespace tiptoe::bullet
