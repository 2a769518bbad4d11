#pragma once

#include <btBulletCollisionCommon.h>

#include "engine/physics/CollisionMatrix.h"

namespace tiptoe::bullet {

/// The scene object behind one of Bullet's, which is either a collider's or a dynamic body's.
Object& OwnerOf(const btCollisionObject& object);

/// Decides anew at every step which pairs collide, so that layers and triggers can change at any time.
class Dispatcher : public btCollisionDispatcher {
public:
    Dispatcher(btCollisionConfiguration& configuration, const CollisionMatrix& matrix);

    bool needsResponse(const btCollisionObject* a, const btCollisionObject* b) override;

private:
    static void Collide(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);

    const CollisionMatrix& matrix;
};

}  // namespace tiptoe::bullet
