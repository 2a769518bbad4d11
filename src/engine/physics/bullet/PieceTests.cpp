#include "engine/physics/bullet/PieceTests.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

#include <algorithm>

namespace tiptoe::bullet {

namespace {

/// A sweep has arrived when the gap is below this.
constexpr float kArrived = 0.0002f;
/// A sweep that closes in by less than this share of its speed is sliding past.
constexpr float kGrazing = 0.005f;
constexpr int kMaxAdvances = 24;
constexpr float kParallel = 1e-9f;

/// Without a `depthSolver`, pieces that lie deep in each other give no result.
btPointCollector ClosestPoints(const Piece& a, const Piece& b, btConvexPenetrationDepthSolver* depthSolver) {
    btVoronoiSimplexSolver simplex;
    btGjkPairDetector detector(&a.shape, &b.shape, &simplex, depthSolver);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = a.pose;
    input.m_transformB = b.pose;
    btPointCollector result;
    detector.getClosestPoints(input, result, nullptr);
    return result;
}

btVector3 HalfExtents(const Piece& box) { return static_cast<const btBoxShape&>(box.shape).getHalfExtentsWithMargin(); }

/// The cheap answer to the commonest question: is someone still in this room?
bool HoldsMiddleOf(const Piece& box, const Piece& other) {
    if (box.shape.getShapeType() != BOX_SHAPE_PROXYTYPE || other.shape.getShapeType() != CAPSULE_SHAPE_PROXYTYPE) {
        return false;
    }
    return TestPointAgainstAabb2(-HalfExtents(box), HalfExtents(box), box.pose.invXform(other.pose.getOrigin()));
}

/// A ray in the space of the piece that it is tested against.
struct LocalRay {
    btVector3 origin, direction;
};

std::optional<Touch> RayBox(const LocalRay& ray, const btVector3& half) {
    float enter = -BT_LARGE_FLOAT, leave = BT_LARGE_FLOAT;
    btVector3 normal(0, 0, 0);
    for (int axis = 0; axis < 3; ++axis) {
        const float speed = ray.direction[axis];
        if (std::abs(speed) < kParallel) {
            if (std::abs(ray.origin[axis]) > half[axis]) return {};
            continue;
        }
        const float face = speed > 0 ? -1 : 1;
        const float toNearFace = (face * half[axis] - ray.origin[axis]) / speed;
        if (toNearFace > enter) {
            enter = toNearFace;
            normal.setZero();
            normal[axis] = face;
        }
        leave = std::min(leave, (-face * half[axis] - ray.origin[axis]) / speed);
    }
    if (enter < 0 || enter > leave) return {};
    return Touch{ray.origin + ray.direction * enter, normal, enter};
}

std::optional<Touch> RayTriangle(const LocalRay& ray, const btVector3 (&corners)[3]) {
    const btVector3 normal = (corners[1] - corners[0]).cross(corners[2] - corners[0]);
    const float closing = -normal.dot(ray.direction);
    if (closing < kParallel) return {};
    const float distance = normal.dot(ray.origin - corners[0]) / closing;
    if (distance < 0) return {};
    const btVector3 point = ray.origin + ray.direction * distance;
    // A little slack, so that no ray slips through the seam between two triangles.
    const float slack = -1e-4f * normal.length2();
    for (int i = 0; i < 3; ++i) {
        if ((corners[(i + 1) % 3] - corners[i]).cross(point - corners[i]).dot(normal) < slack) return {};
    }
    return Touch{point, normal.normalized(), distance};
}

}  // namespace

bool Overlap(const Piece& a, const Piece& b) {
    if (HoldsMiddleOf(a, b) || HoldsMiddleOf(b, a)) return true;
    const btPointCollector closest = ClosestPoints(a, b, nullptr);
    return !closest.m_hasResult || closest.m_distance < 0;
}

std::optional<Touch> Gap(const Piece& mover, const Piece& obstacle) {
    btGjkEpaPenetrationDepthSolver depthSolver;
    const btPointCollector closest = ClosestPoints(mover, obstacle, &depthSolver);
    if (!closest.m_hasResult) return {};
    return Touch{closest.m_pointInWorld, closest.m_normalOnBInWorld, closest.m_distance};
}

// Between convex pieces the gap shrinks ever more slowly, so advancing by gap over closing speed never overshoots.
std::optional<Touch> Sweep(const Piece& mover, const btVector3& direction, float distance, const Piece& obstacle,
                           StartInside startInside) {
    if (startInside == StartInside::Ignore && Overlap(mover, obstacle)) return {};
    float travelled = 0;
    for (int advance = 0; advance < kMaxAdvances && travelled <= distance; ++advance) {
        const std::optional<Touch> gap = Gap({mover.shape, At(direction * travelled) * mover.pose}, obstacle);
        if (!gap) return {};
        const float closing = -gap->normal.dot(direction);
        if (closing < kGrazing) return {};
        if (gap->distance < kArrived) return Touch{gap->point, gap->normal, travelled};
        travelled += gap->distance / closing;
    }
    return {};
}

// Flat pieces are solved exactly: sight lines and the creature's feet need true points and normals.
std::optional<Touch> CastRay(const btVector3& origin, const btVector3& direction, float distance,
                             const Piece& obstacle) {
    const LocalRay ray{obstacle.pose.invXform(origin), direction * obstacle.pose.getBasis()};
    std::optional<Touch> local;
    switch (obstacle.shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: local = RayBox(ray, HalfExtents(obstacle)); break;
        case TRIANGLE_SHAPE_PROXYTYPE:
            local = RayTriangle(ray, static_cast<const btTriangleShape&>(obstacle.shape).m_vertices1);
            break;
        default: return Sweep({btSphereShape(0), At(origin)}, direction, distance, obstacle, StartInside::Ignore);
    }
    if (!local || local->distance > distance) return {};
    return Touch{origin + direction * local->distance, obstacle.pose.getBasis() * local->normal, local->distance};
}

}  // namespace tiptoe::bullet
