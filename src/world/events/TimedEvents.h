#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace tiptoe {

class Event_Start : public Component {
public:
    static void Describe(Type<Event_Start>& type);

    void OnStart() override { onStartEvent.Invoke(); }

private:
    EventList onStartEvent;
};

/// An event that is set off by an operation or by the start, and may be spent afterwards.
class LatchedEvent : public Component {
public:
    static void Describe(Type<LatchedEvent>& type);

    void OnStart() override;
    void ResetInvoked() { invoked = false; }

protected:
    virtual void SetOff() = 0;

    bool onceInvoke = false, invokeOnStart = false, invoked = false;
};

/// Fires its list a while after each `StartTimer`.
class TimerEvent : public LatchedEvent {
public:
    static void Describe(Type<TimerEvent>& type);

    void StartTimer();

protected:
    void SetOff() override { StartTimer(); }
    virtual void BeginWait() = 0;

    float timer = 5;
    EventList onTimerEnd;
};

/// Waits in game time; several waits may run at once.
class Event_Timer : public TimerEvent {
public:
    static void Describe(Type<Event_Timer>& type);

    void ResetTimer() { CancelCall("Event"); }
    void SetInvoked(bool on) { invoked = on; }

private:
    void BeginWait() override { CallLater("Event", timer); }
};

/// Waits in real time, so also through a pause; a new wait replaces the running one.
class Event_TimerUnscaled : public TimerEvent {
public:
    static void Describe(Type<Event_TimerUnscaled>& type);

private:
    void BeginWait() override { timerCoroutine.Restart(*this, WaitAndFire()); }
    Sequence WaitAndFire();

    SequenceSlot timerCoroutine;
};

/// Fires its list once, and not before the component has started.
class Event_Build : public LatchedEvent {
public:
    static void Describe(Type<Event_Build>& type);

    void OnStart() override;
    void InvokeEventAfterBuild();

private:
    void SetOff() override { InvokeEventAfterBuild(); }

    EventList EventsAfterBuild;
    bool inEditor = true;
};

/// Fires the list of the platform that the game runs on.
class Event_Platform : public LatchedEvent {
public:
    static void Describe(Type<Event_Platform>& type);

    void InvokeEventPlatform();

private:
    void SetOff() override { InvokeEventPlatform(); }

    EventList desktopEvents, adnroidEvents, iosEvents;
};

/// Fires a list a while after it is enabled, and another after it is disabled.
class Event_EnableDisable : public Component {
public:
    static void Describe(Type<Event_EnableDisable>& type);

    void OnEnable() override;
    void OnDisable() override;
    void ResetInvoked() { invokedEnable = invokedDisable = false; }

private:
    bool onceEnable = false, onceDisable = false;
    /// When off, the first enabling or disabling fires nothing.
    bool invokeEnableOnStart = true, invokeDisableOnStart = true;
    float timerEnable = 0, timerDisable = 0;
    EventList onEnableEvent, onDisableEvent;
    bool invokedEnable = false, invokedDisable = false, startedEnable = false, startedDisable = false;
};

}  // namespace tiptoe
