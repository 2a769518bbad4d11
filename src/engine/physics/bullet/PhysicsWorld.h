#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/base/PerRun.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/bullet/Broadphase.h"
#include "engine/physics/bullet/ContactTracker.h"
#include "engine/physics/bullet/Dispatcher.h"
#include "engine/physics/bullet/TriggerTracker.h"

namespace tiptoe::bullet {

class Body;

/// The run's physical world. Colliders are only in its broadphase and dynamic bodies alone in Bullet's lists, so a step
/// costs what moves in it and not what the house holds; while every body sleeps, Bullet is not run at all.
class PhysicsWorld {
public:
    PhysicsWorld();

    /// Brings everything that has been touched up to date.
    void CatchUp();
    int NextSerial() { return serials++; }

    /// Adds a collider's object, or moves it.
    void Place(btCollisionObject& object, const Aabb& bounds);
    void Remove(btCollisionObject& object);
    void ForgetContacts(btCollisionObject& object);
    void Add(Body& body);
    void Remove(Body& body);
    void WakeBodiesNear(const Aabb& region, int layer);

    Vec3 Gravity() const { return gravity; }
    void SetGravity(Vec3 value);
    btDynamicsWorld& Dynamics() { return dynamics; }

    const CollisionMatrix matrix;
    Broadphase broadphase;
    TriggerTracker triggers;
    std::vector<Proxy*> touchedProxies, changedProxies;
    std::vector<Body*> touchedBodies;

private:
    void Step();
    void Simulate();

    btDefaultCollisionConfiguration configuration;
    Dispatcher dispatcher{configuration, matrix};
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
    ContactTracker contacts;
    std::vector<Body*> dynamicBodies;
    Vec3 gravity{0, -9.81f, 0};
    int serials = 0;
    int addedSinceRebalance = 0;
};

inline PhysicsWorld& TheWorld() { return PerRun<PhysicsWorld>(); }

}  // namespace tiptoe::bullet
