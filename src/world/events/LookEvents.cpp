/*
 * Joins the camera test to components that fire lists: DetectLostEvent feeds it to the polling of
 * PresenceEvent, while DetectObjectEvent polls for itself and switches itself off at the first
 * sighting.
 */
#include "world/events/LookEvents.h"

#include "engine/render/Camera.h"

namespace tiptoe {

void LookTest::Describe(Type<LookTest>& type) {
    type.Field("distanceDetect", &LookTest::distanceDetect).Field("mainCamera", &LookTest::mainCamera);
    type.Field("lookTarget", &LookTest::lookTarget);
}

bool LookTest::IsSeenAndNear() const {
    const Vec3 point = lookTarget->Position();
    return Distance(mainCamera->Owner().Position(), point) <= distanceDetect && mainCamera->HasInView(point);
}

void DetectLostEvent::Describe(Type<DetectLostEvent>& type) { type.Base<LookTest>().Base<PresenceEvent>(); }

void DetectObjectEvent::Describe(Type<DetectObjectEvent>& type) {
    using T = DetectObjectEvent;
    type.Base<LookTest>().Field("timer", &T::timer).Field("onDetectObject", &T::onDetectObject);
    type.Field("isActive", &T::isActive).Field("invoked", &T::invoked);
    type.Operation("Event", [](T& self) { self.onDetectObject.Invoke(); }).Operation("ResetTimer", &T::ResetTimer);
    type.Operation("SetInvoked", &T::SetInvoked).Operation("ToggleIsActive", &T::ToggleIsActive);
}

// Disabling ends the polling, so one sighting schedules one call and not one per frame. With
// `invoked` set it goes to sleep without scheduling.
void DetectObjectEvent::OnUpdate() {
    if (!isActive || !IsSeenAndNear()) return;
    SetEnabled(false);
    if (!invoked) CallLater("Event", timer);
}

// Keeps the mark and the polling opposed: false wakes the component after a sighting, true puts it
// to sleep.
void DetectObjectEvent::SetInvoked(bool on) {
    invoked = on;
    SetEnabled(!on);
}

void TakeItClick::Describe(Type<TakeItClick>& type) { type.Field("onClick", &TakeItClick::onClick); }

}  // namespace tiptoe
