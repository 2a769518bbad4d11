/*
 * Decides which pairs may touch, by layer and by what the two sides are, and throws away the
 * contacts of pairs that may not. A kinematic object's user pointer is read as a Proxy and
 * another's as a Body, so flag and pointer must agree.
 */
#include "engine/physics/bullet/Dispatcher.h"

#include "engine/physics/bullet/Body.h"
#include "engine/physics/bullet/Proxy.h"

namespace tiptoe::bullet {

namespace {

const Proxy* AsProxy(const btCollisionObject& object) {
    return object.isKinematicObject() ? static_cast<const Proxy*>(object.getUserPointer()) : nullptr;
}

bool IsSolid(const btCollisionObject& object) {
    const Proxy* proxy = AsProxy(object);
    return !proxy || proxy->IsObstacle();
}

}  // namespace

Object& OwnerOf(const btCollisionObject& object) {
    const Proxy* proxy = AsProxy(object);
    return proxy ? proxy->GetCollider().Owner() : static_cast<const Body*>(object.getUserPointer())->Owner();
}

Dispatcher::Dispatcher(btCollisionConfiguration& configuration, const CollisionMatrix& matrix)
    : btCollisionDispatcher(&configuration), matrix(matrix) {
    setNearCallback(&Dispatcher::Collide);
}

bool Dispatcher::needsResponse(const btCollisionObject* a, const btCollisionObject* b) {
    return IsSolid(*a) && IsSolid(*b) && matrix.TouchedBy(OwnerOf(*a).GetLayer()).Has(OwnerOf(*b).GetLayer());
}

void Dispatcher::Collide(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    // When both sides sleep, the pair keeps the contacts it has. Proxies start out asleep, so it
    // is an awake body that gets a pair past this line.
    if (!a->isActive() && !b->isActive()) return;
    if (dispatcher.needsResponse(a, b)) {
        defaultNearCallback(pair, dispatcher, info);
    } else if (pair.m_algorithm) {
        // The memory comes from the dispatcher, hence the destructor and the release by hand. The
        // null lets Bullet make a new algorithm if the pair may touch again.
        pair.m_algorithm->~btCollisionAlgorithm();
        dispatcher.freeCollisionAlgorithm(std::exchange(pair.m_algorithm, nullptr));
    }
}

}  // namespace tiptoe::bullet
