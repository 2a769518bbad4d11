#pragma once

#include "engine/ui/pointer/Listeners.h"
#include "world/events/PlaceEvents.h"

namespace tiptoe {

class Camera;

/// Whether a camera has a target in view and near.
struct LookTest {
    static void Describe(Type<LookTest>& type);

    bool IsSeenAndNear() const;

    float distanceDetect = 5;
    Ref<Camera> mainCamera;
    Ref<Object> lookTarget;
};

/// Fires one list when the target comes into view and another when it is lost.
class DetectLostEvent : public PresenceEvent, public LookTest {
public:
    static void Describe(Type<DetectLostEvent>& type);

private:
    bool IsPresent() const override { return IsSeenAndNear(); }
};

/// Fires its list a while after the target is first seen, and then sleeps until it is enabled again.
class DetectObjectEvent : public Component, public LookTest {
public:
    static void Describe(Type<DetectObjectEvent>& type);

    void OnUpdate() override;
    void ResetTimer() { CancelCall("Event"); }
    void SetInvoked(bool on);
    void ToggleIsActive(bool on) { isActive = on; }

private:
    float timer = 5;
    EventList onDetectObject;
    bool isActive = false, invoked = false;
};

/// Fires its list when a pointer is pressed on this object's collider.
class TakeItClick : public Component, public ColliderPressListener {
public:
    static void Describe(Type<TakeItClick>& type);

    void OnColliderPressed(const PointerEvent&) override { onClick.Invoke(); }

private:
    EventList onClick;
};

}  // namespace tiptoe
