#pragma once

#include <btBulletCollisionCommon.h>

#include <utility>
#include <vector>

#include "engine/scene/Component.h"

namespace tiptoe::bullet {

/// Turns Bullet's contact points into one report for each touching pair, oldest pair first.
class ContactTracker {
public:
    void Update(btDispatcher& dispatcher);
    /// Tells the game what the last Update found, once.
    void Report();

private:
    using Serials = std::pair<int, int>;

    /// As `first` sees it.
    struct Touching {
        Serials serials;
        Ref<Object> first, second;
        Vec3 point, normal, relativeVelocity;
        Vec3 impulse{0};
        bool isAwake, isNew;
    };

    void Note(const btPersistentManifold& manifold);
    Touching& FindOrAdd(const btCollisionObject& first, const btCollisionObject& second, Vec3 point, Vec3 normal);

    std::vector<Touching> current;
    std::vector<Serials> earlier;
    bool hasNews = false;
};

}  // namespace tiptoe::bullet
