/*
 * Prunes pairs whose boxes no longer overlap, rebuilds the box tree on request, and tests whether
 * a moving box meets a node's box, which steers the search along a path.
 */
#include "engine/physics/bullet/Broadphase.h"

#include <algorithm>

namespace tiptoe::bullet {

void Broadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    struct Parted : btOverlapCallback {
        bool processOverlap(btBroadphasePair& pair) override {
            // Returning true makes Bullet remove the pair.
            return !Intersect(static_cast<btDbvtProxy*>(pair.m_pProxy0)->leaf->volume,
                              static_cast<btDbvtProxy*>(pair.m_pProxy1)->leaf->volume);
        }
    } parted;
    m_paircache->processAllOverlappingPairs(&parted, dispatcher);
}

void Broadphase::Rebalance() {
    // Groups this small are joined by trying every pair.
    constexpr int kSmallGroup = 8;
    Tree().optimizeTopDown(kSmallGroup);
}

Broadphase::Path::Path(const Aabb& region, const btVector3& direction) : start(region) {
    for (int axis = 0; axis < 3; ++axis) slowness[axis] = direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / direction[axis];
}

bool Broadphase::Path::Meets(const btDbvtVolume& volume, float distance) const {
    const btVector3 toMins = (volume.Mins() - start.max) * slowness;
    const btVector3 toMaxs = (volume.Maxs() - start.min) * slowness;
    float enter = 0, leave = distance;
    // The axes' overlap intervals are intersected. Moving along +X, a box spanning 0 to 1 meets
    // one spanning 4 to 6 from distance 3 until 6. An axis without motion passes only if the boxes
    // already overlap there.
    for (int axis = 0; axis < 3; ++axis) {
        enter = std::max(enter, std::min(toMins[axis], toMaxs[axis]));
        leave = std::min(leave, std::max(toMins[axis], toMaxs[axis]));
    }
    return enter <= leave;
}

}  // namespace tiptoe::bullet
