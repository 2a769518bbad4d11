/*
 * Components that change their object's parent, at the start or on request. SetNewParent does it
 * from a sequence after a wait, and the other two do it within the call, where a null parent means
 * detaching.
 */
#include "world/helpers/ParentingHelpers.h"

namespace tiptoe {

void SetNewParent::Describe(Type<SetNewParent>& type) {
    type.Field("target", &SetNewParent::target)
        .Field("timer", &SetNewParent::timer)
        .Field("onStart", &SetNewParent::onStart);
    type.Operation("SetNewParentTarget", &SetNewParent::SetNewParentTarget);
}

void SetNewParent::OnStart() {
    if (onStart) SetNewParentTarget();
}

Sequence SetNewParent::Reparent() {
    // The target is read only after the wait, so one assigned in the meantime is the one used.
    co_await Seconds(timer);
    Owner().SetParent(target.Get());
}

void SetChildToTarget::Describe(Type<SetChildToTarget>& type) {
    type.Operation("SetParent", &SetChildToTarget::SetParent)
        .Operation("DetachFromParent", &SetChildToTarget::DetachFromParent);
}

void DetachFromParent::Describe(Type<DetachFromParent>& type) {
    type.Field("onStart", &DetachFromParent::onStart);
    type.Operation("Detach", &DetachFromParent::Detach).Operation("SetParent", &DetachFromParent::SetParent);
}

void DetachFromParent::OnStart() {
    if (onStart) Detach();
}

}  // namespace tiptoe
