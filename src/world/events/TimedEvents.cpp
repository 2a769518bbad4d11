/*
 * Fires lists on start, after a wait, by platform or on enabling and disabling. In the
 * LatchedEvent family OnStart may call SetOff, which leads to the subclass's public operation, so
 * a start and an outside call pass the same `invoked` test. TimerEvent adds BeginWait, which
 * decides the clock. Names given to CallLater must match the operations registered in Describe.
 */
#include "world/events/TimedEvents.h"

#include "engine/platform/Device.h"

namespace tiptoe {

void Event_Start::Describe(Type<Event_Start>& type) { type.Field("onStartEvent", &Event_Start::onStartEvent); }

void LatchedEvent::Describe(Type<LatchedEvent>& type) {
    using T = LatchedEvent;
    type.Field("onceInvoke", &T::onceInvoke).Field("invokeOnStart", &T::invokeOnStart).Field("invoked", &T::invoked);
    type.Operation("ResetInvoked", &T::ResetInvoked);
}

void LatchedEvent::OnStart() {
    if (invokeOnStart) SetOff();
}

void TimerEvent::Describe(Type<TimerEvent>& type) {
    type.Base<LatchedEvent>().Field("timer", &TimerEvent::timer).Field("onTimerEnd", &TimerEvent::onTimerEnd);
    type.Operation("StartTimer", &TimerEvent::StartTimer);
}

// The latch is spent when the wait begins, not when the list fires: with `onceInvoke` a second
// call during the wait is already refused.
void TimerEvent::StartTimer() {
    if (invoked) return;
    invoked = onceInvoke;
    BeginWait();
}

void Event_Timer::Describe(Type<Event_Timer>& type) {
    type.Base<TimerEvent>().Operation("Event", [](Event_Timer& self) { self.onTimerEnd.Invoke(); });
    type.Operation("ResetTimer", &Event_Timer::ResetTimer).Operation("SetInvoked", &Event_Timer::SetInvoked);
}

void Event_TimerUnscaled::Describe(Type<Event_TimerUnscaled>& type) { type.Base<TimerEvent>(); }

Sequence Event_TimerUnscaled::WaitAndFire() {
    co_await RealSeconds(timer);
    onTimerEnd.Invoke();
}

void Event_Build::Describe(Type<Event_Build>& type) {
    type.Base<LatchedEvent>().Field("EventsAfterBuild", &Event_Build::EventsAfterBuild);
    type.Operation("InvokeEventAfterBuild", &Event_Build::InvokeEventAfterBuild);
}

// The flag must be cleared before the base call, which may set the event off at once; in the other
// order InvokeEventAfterBuild would return without firing.
void Event_Build::OnStart() {
    inEditor = false;
    LatchedEvent::OnStart();
}

// Calls before the start are dropped, not kept for later. `onceInvoke` plays no part here;
// ResetInvoked allows another firing.
void Event_Build::InvokeEventAfterBuild() {
    if (invoked || inEditor) return;
    EventsAfterBuild.Invoke();
    invoked = true;
}

void Event_Platform::Describe(Type<Event_Platform>& type) {
    using T = Event_Platform;
    type.Base<LatchedEvent>().Field("desktopEvents", &T::desktopEvents);
    type.Field("adnroidEvents", &T::adnroidEvents).Field("iosEvents", &T::iosEvents);
    type.Operation("InvokeEventPlatform", &T::InvokeEventPlatform);
}

void Event_Platform::InvokeEventPlatform() {
    if (invoked) return;
    switch (Device::Current().platform) {
        case Platform::Desktop: desktopEvents.Invoke(); break;
        case Platform::Android: adnroidEvents.Invoke(); break;
        case Platform::IOS: iosEvents.Invoke(); break;
    }
    invoked = invokeOnStart;
}

void Event_EnableDisable::Describe(Type<Event_EnableDisable>& type) {
    using T = Event_EnableDisable;
    type.Field("onceEnable", &T::onceEnable).Field("invokeEnableOnStart", &T::invokeEnableOnStart);
    type.Field("timerEnable", &T::timerEnable).Field("onEnableEvent", &T::onEnableEvent);
    type.Field("onceDisable", &T::onceDisable).Field("invokeDisableOnStart", &T::invokeDisableOnStart);
    type.Field("timerDisable", &T::timerDisable).Field("onDisableEvent", &T::onDisableEvent);
    type.Operation("StartEventEnable", [](T& self) { self.onEnableEvent.Invoke(); });
    type.Operation("StartEventDisable", [](T& self) { self.onDisableEvent.Invoke(); });
    type.Operation("ResetInvoked", &T::ResetInvoked);
}

void Event_EnableDisable::OnEnable() {
    // The exchange stands left of || so that it runs each time and records the first enabling.
    // With `invokeEnableOnStart` off, the first call gets false and stops without spending
    // `onceEnable`; the second gets true and schedules the list.
    const bool counts = std::exchange(startedEnable, true) || invokeEnableOnStart;
    if (invokedEnable || !counts) return;
    invokedEnable = onceEnable;
    CallLater("StartEventEnable", timerEnable);
}

// Works like OnEnable but on its own flags, so a spent enable list does not hold back this one.
void Event_EnableDisable::OnDisable() {
    const bool counts = std::exchange(startedDisable, true) || invokeDisableOnStart;
    if (invokedDisable || !counts) return;
    invokedDisable = onceDisable;
    CallLater("StartEventDisable", timerDisable);
}

}  // namespace tiptoe
