#include "world/props/Reach.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Find.h"
#include "world/props/Carryable.h"

namespace tiptoe {

namespace {

/// Slower than this, in metres a second, a thing has come to rest.
constexpr float kResting = 0.1f;

}  // namespace

void OutOfReach::Describe(Type<OutOfReach>& type) {
    type.Field("size", &OutOfReach::size).Field("conditions", &OutOfReach::conditions);
}

bool OutOfReach::Holds(Vec3 point) const {
    return std::ranges::all_of(conditions, &LockCondition::IsMet) &&
           Bounds::Around(Owner().Position(), size).Contains(point);
}

void KeepInReach::Describe(Type<KeepInReach>& type) {
    using T = KeepInReach;
    type.Field("lowest", &T::lowest).Field("interval", &T::interval);
    type.Property("IsLost", &T::IsLost).Operation("ReturnHome", &T::ReturnHome);
}

void KeepInReach::OnStart() {
    body = Owner().Get<Rigidbody>();
    for (OutOfReach* area : FindAll<OutOfReach>(true)) areas.push_back(area);
}

void KeepInReach::OnUpdate() {
    // Where things are laid out at the start may still change in the first frame, so home is taken in the second.
    if (!std::exchange(hasHome, true)) {
        homeParent = Owner().Parent();
        homePosition = Owner().LocalPosition();
        homeRotation = Owner().LocalRotation();
        homeKinematic = body && body->IsKinematic();
        return;
    }
    if (Time::Now() < nextLook) return;
    nextLook = Time::Now() + interval;
    // Held out in his hands, it may well reach over a fence.
    if (const auto* box = Owner().Get<Carryable>(); box && box->IsCarried()) return;
    if (IsLost()) ReturnHome();
}

bool KeepInReach::IsLost() const {
    const Vec3 at = Owner().Position();
    if (at.y < lowest) return true;
    // In flight it may yet come down within reach, or be passing through the attic's roof space.
    if (body && !body->IsKinematic() && Length(body->Velocity()) > kResting) return false;
    return std::ranges::any_of(
        areas, [at](const Ref<OutOfReach>& area) { return area && area->Owner().IsActive() && area->Holds(at); });
}

void KeepInReach::ReturnHome() {
    Log::Info("{} returns to where it lay", Owner().Name());
    Owner().SetParent(homeParent.Get());
    Owner().SetLocalPosition(homePosition);
    Owner().SetLocalRotation(homeRotation);
    if (!body) return;
    body->SetVelocity(Vec3(0));
    body->SetAngularVelocity(Vec3(0));
    // Resting there as it did at the start, it rides along with what holds it.
    body->SetKinematic(homeKinematic);
}

}  // namespace tiptoe
