/*
 * Merges the points of Bullet's manifolds into one entry for each pair of objects and tells both
 * sides about it. Update remembers the previous pairs before it collects the current ones, which
 * is how a new contact is told from a lasting one; Report then sends the result. Entries stay
 * sorted by serials, as the binary searches need.
 */
#include "engine/physics/bullet/ContactTracker.h"

#include "engine/physics/Listeners.h"
#include "engine/physics/bullet/Body.h"
#include "engine/physics/bullet/Dispatcher.h"

namespace tiptoe::bullet {

namespace {

/// Points that push nothing still count as touching within this gap.
constexpr float kTouchingGap = 0.002f;

// The step has already changed a dynamic body's velocity by the time contacts are read, so the one
// saved in BeginStep is used. The cast requires that an object that is not kinematic carries a
// Body as its user pointer.
Vec3 VelocityBeforeStep(const btCollisionObject& object) {
    return FromBullet(object.isKinematicObject() ? btRigidBody::upcast(&object)->getLinearVelocity()
                                                 : static_cast<Body*>(object.getUserPointer())->velocityBeforeStep);
}

}  // namespace

void ContactTracker::Update(btDispatcher& dispatcher) {
    earlier.clear();
    // Copied in order, so this list is sorted too and can be searched for isNew.
    for (const Touching& touching : current) earlier.push_back(touching.serials);
    current.clear();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) Note(*dispatcher.getManifoldByIndexInternal(i));
    hasNews = true;
}

void ContactTracker::Note(const btPersistentManifold& manifold) {
    const btCollisionObject& a = *manifold.getBody0();
    const btCollisionObject& b = *manifold.getBody1();
    const bool inOrder = a.getUserIndex() < b.getUserIndex();
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        if (point.getDistance() > kTouchingGap && point.getAppliedImpulse() <= 0) continue;
        // Bullet's normal points from B towards A. When B has the lower serial it becomes first,
        // and the flip keeps the normal pointing towards first.
        const Vec3 normal = FromBullet(point.m_normalWorldOnB) * (inOrder ? 1.f : -1.f);
        Touching& touching =
            FindOrAdd(inOrder ? a : b, inOrder ? b : a, FromBullet(point.getPositionWorldOnB()), normal);
        // Impulses add up over all points of the pair, while point and normal stay those of the
        // first one found.
        touching.impulse += normal * point.getAppliedImpulse();
    }
}

ContactTracker::Touching& ContactTracker::FindOrAdd(const btCollisionObject& first, const btCollisionObject& second,
                                                    Vec3 point, Vec3 normal) {
    const Serials serials{first.getUserIndex(), second.getUserIndex()};
    const auto place = std::ranges::lower_bound(current, serials, {}, &Touching::serials);
    // The reference holds only until the next insertion, which may move the entries.
    if (place != current.end() && place->serials == serials) return *place;
    return *current.insert(place, {.serials = serials,
                                   .first = OwnerOf(first),
                                   .second = OwnerOf(second),
                                   .point = point,
                                   .normal = normal,
                                   .relativeVelocity = VelocityBeforeStep(second) - VelocityBeforeStep(first),
                                   .isAwake = first.isActive() || second.isActive(),
                                   .isNew = !std::ranges::binary_search(earlier, serials)});
}

void ContactTracker::Report() {
    if (!std::exchange(hasNews, false)) return;
    for (const Touching& touching : current) {
        if (!touching.isAwake || !touching.first->IsActive() || !touching.second->IsActive()) continue;
        const auto method = touching.isNew ? &ContactListener::OnContactEnter : &ContactListener::OnContactStay;
        const auto tell = [&](Object& listener, Object& other, float sign) {
            listener.Send(method, Contact{other, touching.point, touching.normal * sign,
                                          touching.relativeVelocity * sign, touching.impulse * sign});
        };
        tell(*touching.first, *touching.second, 1);
        // The second object gets the mirror image, with normal, relative velocity and impulse
        // reversed.
        tell(*touching.second, *touching.first, -1);
    }
}

}  // namespace tiptoe::bullet
