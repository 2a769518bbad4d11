/*
 * Keeps values across scene changes by making the object persistent, which happens only when its
 * claim on the shared Instance succeeds. Other scripts reach the flags through that Instance.
 */
#include "monetisation/services/SessionManager.h"

#include "engine/scene/Find.h"

namespace tiptoe {

void SessionManager::Describe(Type<SessionManager>& type) {
    using T = SessionManager;
    type.Field("currentRestartLevel", &T::currentRestartLevel);
    type.Field("needWakeUp", &T::needWakeUp).Field("needSkipMenu", &T::needSkipMenu);
    type.Operation("ToggleNeedSkipMenu", &T::ToggleNeedSkipMenu);
    type.BoundInContent({"ToggleNeedSkipMenu"});
}

void SessionManager::OnCreate() {
    if (ClaimInstance(Instance, *this)) Owner().MakePersistent();
}

}  // namespace tiptoe
