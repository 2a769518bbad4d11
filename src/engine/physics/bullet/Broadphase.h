#pragma once

#include <btBulletCollisionCommon.h>

#include "engine/physics/bullet/Convert.h"

namespace tiptoe::bullet {

class Proxy;

/// The tree of bounding boxes over every collider and dynamic body. Only pairs with a dynamic body in them are kept.
class Broadphase : public btDbvtBroadphase {
public:
    static constexpr int kColliderGroup = 1;
    static constexpr int kBodyGroup = 2;

    /// Drops the pairs that have parted; new ones are found as boxes move. Bullet's own pass would also rebalance the
    /// tree by comparing addresses, and no two runs would be the same.
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;

    /// Rebuilds the tree, after many boxes have been added one by one.
    void Rebalance();

    /// Calls `visit(Proxy&)` for every collider whose box may overlap `region`. `visit` may ask no further queries.
    template <class Visit>
    void ForEachIn(const Aabb& region, Visit&& visit) {
        Leaves<Visit> leaves(visit);
        Tree().collideTVNoStackAlloc(Tree().m_root, btDbvtVolume::FromMM(region.min, region.max), stack, leaves);
    }

    /// The same for the boxes that `region` passes on its way. `visit` may shorten `distance` as it finds things.
    template <class Visit>
    void ForEachAlong(const Aabb& region, const btVector3& direction, const float& distance, Visit&& visit) {
        Leaves<Visit> leaves(visit);
        const Path path(region, direction);
        stack.resizeNoInitialize(0);
        if (Tree().m_root) stack.push_back(Tree().m_root);
        while (stack.size() > 0) {
            const btDbvtNode* node = stack[stack.size() - 1];
            stack.pop_back();
            if (!path.Meets(node->volume, distance)) continue;
            if (node->isleaf()) {
                leaves.Process(node);
            } else {
                stack.push_back(node->childs[0]);
                stack.push_back(node->childs[1]);
            }
        }
    }

private:
    template <class Visit>
    struct Leaves : btDbvt::ICollide {
        explicit Leaves(Visit& visit) : visit(visit) {}
        using ICollide::Process;
        void Process(const btDbvtNode* leaf) override {
            const auto& handle = *static_cast<const btDbvtProxy*>(leaf->data);
            if (handle.m_collisionFilterGroup != kColliderGroup) return;
            visit(*static_cast<Proxy*>(static_cast<btCollisionObject*>(handle.m_clientObject)->getUserPointer()));
        }
        Visit& visit;
    };

    /// A box on its way along a direction.
    struct Path {
        Path(const Aabb& region, const btVector3& direction);
        bool Meets(const btDbvtVolume& volume, float distance) const;

        Aabb start;
        btVector3 slowness;
    };

    btDbvt& Tree() { return m_sets[DYNAMIC_SET]; }

    btNodeStack stack;
};

}  // namespace tiptoe::bullet
