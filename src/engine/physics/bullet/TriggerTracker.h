#pragma once

#include <span>
#include <utility>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/Listeners.h"

namespace tiptoe::bullet {

class Broadphase;

/// Knows which solid colliders are in which triggers. Only what has changed since the last step is tested again.
class TriggerTracker {
public:
    void Update(std::span<Proxy* const> changed, Broadphase& broadphase, const CollisionMatrix& matrix);
    /// Tells the game what the last Update found: exits, then entries, then stays, each oldest trigger first.
    void Report();
    /// Ends a trigger's visits without a word, so that they are news when it is switched on again.
    void Forget(const Proxy& trigger);

private:
    using Method = void (TriggerListener::*)(Collider&);

    struct Visit {
        std::pair<int, int> serials;
        Ref<Collider> trigger, visitor;
        bool overlaps = true;
        /// The game has been told of the entry.
        bool isKnown = false;
    };

    struct Notice {
        Ref<Collider> trigger, visitor;
    };

    void DropEndedVisits();
    void Test(const Proxy& trigger, const Proxy& visitor);
    static void Send(Method method, std::vector<Notice>& notices);

    std::vector<Visit> visits;
    std::vector<Notice> exits, entries, stays;
};

}  // namespace tiptoe::bullet
