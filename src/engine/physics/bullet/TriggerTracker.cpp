/*
 * Finds which solid colliders overlap which triggers and turns the differences between steps into
 * exit, enter and stay calls. Update carries visits over from step to step, retests those with a
 * changed side and queues notices; Report then sends them, so listeners run only after visits is
 * settled. The visits stay sorted by the pair of serials, which both the lookup in Test and the
 * order of the notices rely on.
 */
#include "engine/physics/bullet/TriggerTracker.h"

#include "engine/physics/bullet/Body.h"
#include "engine/physics/bullet/Broadphase.h"
#include "engine/physics/bullet/PieceTests.h"
#include "engine/physics/bullet/Proxy.h"

namespace tiptoe::bullet {

namespace {

bool IsPresent(const Ref<Collider>& collider) { return collider && collider->IsRunning(); }

bool BelongTogether(const Proxy& a, const Proxy& b) {
    // Two colliders without a body both return null here, so null must not count as a shared body.
    return &a.GetCollider().Owner() == &b.GetCollider().Owner() || (a.GetBody() && a.GetBody() == b.GetBody());
}

void Tell(void (TriggerListener::*method)(Collider&), Collider& collider, Collider& other) {
    const Body* body = Proxy::Of(collider).GetBody();
    Object& bodyObject = body ? body->Owner() : collider.Owner();
    collider.Owner().Send(method, other);
    if (&bodyObject != &collider.Owner()) bodyObject.Send(method, other);
}

}  // namespace

void TriggerTracker::Update(std::span<Proxy* const> changed, Broadphase& broadphase, const CollisionMatrix& matrix) {
    DropEndedVisits();
    for (Visit& visit : visits) {
        // Only pairs with a changed side lose their mark, and Test must set it again; the others
        // keep their earlier result untested.
        if (Proxy::Of(*visit.trigger).HasChanged() || Proxy::Of(*visit.visitor).HasChanged()) visit.overlaps = false;
    }
    for (const Proxy* proxy : changed) {
        const bool isTrigger = proxy->GetCollider().IsTrigger();
        // When both have changed, the trigger does the asking.
        broadphase.ForEachIn(proxy->Bounds(), [&](const Proxy& other) {
            if (other.GetCollider().IsTrigger() == isTrigger) return;
            if (isTrigger) {
                Test(*proxy, other);
            } else if (!other.HasChanged()) {
                Test(other, *proxy);
            }
        });
    }
    // Layers are read afresh on every Update. If a known visit's layers stop touching, it gets an
    // exit although nothing moved, but stays listed with isKnown false, so it enters again once
    // they touch.
    for (Visit& visit : visits) {
        const int layer = visit.trigger->Owner().GetLayer();
        const bool isInside = visit.overlaps && matrix.TouchedBy(layer).Has(visit.visitor->Owner().GetLayer());
        if (isInside != visit.isKnown) (isInside ? entries : exits).push_back({visit.trigger, visit.visitor});
        if (isInside) stays.push_back({visit.trigger, visit.visitor});
        visit.isKnown = isInside;
    }
    // Erasing has to wait until the loop above has queued the exits of these visits.
    std::erase_if(visits, [](const Visit& visit) { return !visit.overlaps; });
}

void TriggerTracker::DropEndedVisits() {
    std::erase_if(visits, [](const Visit& visit) {
        return !IsPresent(visit.trigger) || !IsPresent(visit.visitor) || !visit.trigger->IsTrigger() ||
               visit.visitor->IsTrigger();
    });
}

void TriggerTracker::Test(const Proxy& trigger, const Proxy& visitor) {
    if (!(trigger.IsMoving() || visitor.IsMoving()) || BelongTogether(trigger, visitor)) return;
    bool overlaps = false;
    trigger.ForEachPiece(visitor.Bounds(), [&](const Piece& volume) {
        visitor.ForEachPiece(trigger.Bounds(),
                             [&](const Piece& piece) { overlaps = overlaps || Overlap(volume, piece); });
    });
    if (!overlaps) return;

    const std::pair serials{trigger.Serial(), visitor.Serial()};
    const auto place = std::ranges::lower_bound(visits, serials, {}, &Visit::serials);
    if (place != visits.end() && place->serials == serials) {
        place->overlaps = true;
    } else {
        // A new visit starts with overlaps true and isKnown false, which Update reads as an entry.
        visits.insert(place, {serials, trigger.GetCollider(), visitor.GetCollider()});
    }
}

void TriggerTracker::Forget(const Proxy& trigger) {
    std::erase_if(visits, [&](const Visit& visit) { return visit.serials.first == trigger.Serial(); });
}

void TriggerTracker::Report() {
    Send(&TriggerListener::OnTriggerExit, exits);
    Send(&TriggerListener::OnTriggerEnter, entries);
    Send(&TriggerListener::OnTriggerStay, stays);
}

void TriggerTracker::Send(Method method, std::vector<Notice>& notices) {
    for (const auto& [trigger, visitor] : notices) {
        // Asked again for each notice, since a listener called earlier in this loop may have
        // switched a collider off.
        if (!IsPresent(trigger) || !IsPresent(visitor)) continue;
        Tell(method, *trigger, *visitor);
        Tell(method, *visitor, *trigger);
    }
    notices.clear();
}

}  // namespace tiptoe::bullet
