#pragma once

#include <LinearMath/btAabbUtil2.h>
#include <LinearMath/btTransform.h>

#include "engine/math/Math.h"

namespace tiptoe::bullet {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

/// A pose that only shifts.
inline btTransform At(const btVector3& position) { return btTransform(btMatrix3x3::getIdentity(), position); }

/// Equal but for the rounding that a pose gathers on its way through a hierarchy.
inline bool SamePose(const btTransform& a, const btTransform& b) {
    constexpr float kTolerance = 1e-4f;
    const auto near = [](const btVector3& u, const btVector3& v) { return u.distance2(v) < kTolerance * kTolerance; };
    return near(a.getOrigin(), b.getOrigin()) && near(a.getBasis()[0], b.getBasis()[0]) &&
           near(a.getBasis()[1], b.getBasis()[1]);
}

/// A box along the axes of some space.
struct Aabb {
    bool Overlaps(const Aabb& other) const { return TestAabbAgainstAabb2(min, max, other.min, other.max); }
    Aabb Grown(float by) const { return {min - btVector3(by, by, by), max + btVector3(by, by, by)}; }

    /// All that the box passes through on its way along `motion`.
    Aabb Swept(const btVector3& motion) const {
        Aabb swept = *this;
        swept.min.setMin(min + motion);
        swept.max.setMax(max + motion);
        return swept;
    }

    Aabb Transformed(const btTransform& pose) const {
        Aabb around;
        btTransformAabb(min, max, 0, pose, around.min, around.max);
        return around;
    }

    btVector3 min{0, 0, 0}, max{0, 0, 0};
};

}  // namespace tiptoe::bullet
