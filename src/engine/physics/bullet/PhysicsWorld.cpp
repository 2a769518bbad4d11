/*
 * Runs the physics step: pending changes are applied, Bullet simulates if a body is awake,
 * triggers are compared, and then the game is told. Colliders go straight into the broadphase,
 * while dynamic bodies are added through Bullet's world. Changes made between steps wait in the
 * touched lists; changed proxies stay listed until the step is over.
 */
#include "engine/physics/bullet/PhysicsWorld.h"

#include "engine/physics/bullet/Body.h"
#include "engine/physics/bullet/Proxy.h"
#include "engine/scene/Run.h"

namespace tiptoe::bullet {

namespace {

/// This many new colliders mean a new scene.
constexpr int kRebalanceAfter = 200;
/// Slower impacts do not bounce, so that things come to rest.
constexpr float kBounceSpeed = 1;

}  // namespace

PhysicsWorld::PhysicsWorld() {
    dynamics.setForceUpdateAllAabbs(false);
    dynamics.getSolverInfo().m_restitutionVelocityThreshold = kBounceSpeed;
    // Friction along two directions; with one, resting things creep.
    dynamics.getSolverInfo().m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    AddPhaseStep(Phase::Physics, [this] { Step(); });
}

// Proxies go first, since they join, leave and rebuild bodies, which then catch up with their
// parts settled. The count is looked at last, so a scene that arrives at once costs one rebalance:
// 200 new colliders do not trigger it, 201 do.
void PhysicsWorld::CatchUp() {
    for (Proxy* proxy : touchedProxies) proxy->CatchUp();
    touchedProxies.clear();
    for (Body* body : touchedBodies) body->CatchUp();
    touchedBodies.clear();
    if (addedSinceRebalance > kRebalanceAfter) {
        addedSinceRebalance = 0;
        broadphase.Rebalance();
    }
}

void PhysicsWorld::Step() {
    CatchUp();
    if (std::ranges::any_of(dynamicBodies, [](const Body* body) { return body->object.isActive(); })) Simulate();
    triggers.Update(changedProxies, broadphase, matrix);
    // Also needed when nothing was simulated: it stores the poses from which the next step's
    // speeds are worked out. It must follow the trigger update, which still reads the list.
    for (Proxy* proxy : changedProxies) proxy->EndStep();
    changedProxies.clear();

    // Last of all, because the game may do anything in return.
    triggers.Report();
    contacts.Report();
}

void PhysicsWorld::Simulate() {
    for (Proxy* proxy : changedProxies) proxy->BeginStep();
    for (Body* body : dynamicBodies) body->BeginStep();
    // With zero substeps Bullet takes the given time as one single step, without splitting or
    // interpolating it.
    dynamics.stepSimulation(Time::PhysicsStep(), 0);
    contacts.Update(dispatcher);
    for (Body* body : dynamicBodies) body->StopAtWalls();
    for (Body* body : dynamicBodies) body->EndStep();
    // Whatever the bodies touched as they ended their step has to be in place before the triggers
    // are compared.
    CatchUp();
}

void PhysicsWorld::Place(btCollisionObject& object, const Aabb& bounds) {
    if (btBroadphaseProxy* handle = object.getBroadphaseHandle()) {
        broadphase.setAabb(handle, bounds.min, bounds.max, &dispatcher);
        return;
    }
    // Group and mask ask for pairs with bodies, not with other colliders.
    object.setBroadphaseHandle(broadphase.createProxy(bounds.min, bounds.max, COMPOUND_SHAPE_PROXYTYPE, &object,
                                                      Broadphase::kColliderGroup, Broadphase::kBodyGroup, &dispatcher));
    ++addedSinceRebalance;
}

void PhysicsWorld::Remove(btCollisionObject& object) {
    broadphase.destroyProxy(object.getBroadphaseHandle(), &dispatcher);
    // A null handle is how Place and Proxy recognise an object that is not in the broadphase.
    object.setBroadphaseHandle(nullptr);
}

void PhysicsWorld::ForgetContacts(btCollisionObject& object) {
    // The pairs themselves stay; their algorithms are freed, and the dispatcher makes new ones
    // when it next handles them.
    broadphase.getOverlappingPairCache()->cleanProxyFromPairs(object.getBroadphaseHandle(), &dispatcher);
}

void PhysicsWorld::Add(Body& body) {
    dynamics.addRigidBody(&body.object, Broadphase::kBodyGroup, Broadphase::kBodyGroup | Broadphase::kColliderGroup);
    dynamicBodies.push_back(&body);
}

void PhysicsWorld::Remove(Body& body) {
    dynamics.removeRigidBody(&body.object);
    std::erase(dynamicBodies, &body);
}

void PhysicsWorld::WakeBodiesNear(const Aabb& region, int layer) {
    for (Body* body : dynamicBodies) {
        const btBroadphaseProxy& handle = *body->object.getBroadphaseHandle();
        if (region.Overlaps({handle.m_aabbMin, handle.m_aabbMax}) &&
            matrix.TouchedBy(layer).Has(body->Owner().GetLayer())) {
            body->object.activate();
        }
    }
}

void PhysicsWorld::SetGravity(Vec3 value) {
    // Without this, setting the same gravity again and again would keep all dynamic bodies awake.
    if (value == gravity) return;
    gravity = value;
    for (Body* body : dynamicBodies) {
        body->ApplyGravity();
        body->object.activate();
    }
}

}  // namespace tiptoe::bullet
