#pragma once

#include "engine/physics/Physics.h"
#include "engine/physics/bullet/PhysicsWorld.h"
#include "engine/physics/bullet/PieceTests.h"
#include "engine/physics/bullet/Proxy.h"

namespace tiptoe::bullet {

/// Which colliders a query sees.
struct Filter {
    bool Accepts(const Proxy& proxy) const;

    LayerMask layers;
    Triggers triggers = Triggers::Ignore;
    /// Nothing on this object or below it is seen.
    const Object* ignored = nullptr;
    /// Leaves out the parts of dynamic bodies.
    bool obstaclesOnly = false;
};

RayHit HitOn(const Proxy& proxy, const Touch& touch);

/// Calls `visit(Proxy&, const Piece&)` for every piece that may reach into `region`.
template <class Visit>
void ForEachPieceIn(const Aabb& region, const Filter& filter, Visit&& visit) {
    PhysicsWorld& world = TheWorld();
    world.CatchUp();
    world.broadphase.ForEachIn(region, [&](Proxy& proxy) {
        if (filter.Accepts(proxy)) proxy.ForEachPiece(region, [&](const Piece& piece) { visit(proxy, piece); });
    });
}

/// The same for a box on its way along a unit vector. `visit` may shorten `distance` as it finds things.
template <class Visit>
void ForEachPieceAlong(const Aabb& start, const btVector3& direction, const float& distance, const Filter& filter,
                       Visit&& visit) {
    PhysicsWorld& world = TheWorld();
    world.CatchUp();
    world.broadphase.ForEachAlong(start, direction, distance, [&](Proxy& proxy) {
        if (!filter.Accepts(proxy)) return;
        proxy.ForEachPiece(start.Swept(direction * distance), [&](const Piece& piece) { visit(proxy, piece); });
    });
}

/// What a point, or a convex piece, first meets on its way along a unit vector.
std::optional<RayHit> FirstOnRay(Vec3 origin, Vec3 direction, float distance, const Filter& filter);
/// A piece of one of the `leftFreely` proxies that the mover starts inside is no obstacle to it.
std::optional<RayHit> FirstInSweep(const Piece& mover, Vec3 direction, float distance, const Filter& filter,
                                   StartInside startInside, std::span<const Proxy* const> leftFreely = {});

/// The box that a ray starts from: not quite a point, so that it meets what is perfectly flat.
Aabb RayStart(Vec3 origin);

}  // namespace tiptoe::bullet
