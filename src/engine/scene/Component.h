#pragma once

#include <string_view>

#include "engine/base/Event.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/describe/Type.h"
#include "engine/scene/Object.h"
#include "engine/time/Sequence.h"
#include "engine/time/Time.h"

namespace tiptoe {

/// The calls that a component pays for only if it overrides them. The first three recur and have a list each.
enum class Moment { PhysicsStep, Update, LateUpdate, Start, Moved };
inline constexpr int kRecurringMoments = 3;

/// A behaviour or an ability of a scene object. Derive from it first, then from any listener interfaces.
class Component : public Tracked {
public:
    static void Describe(Type<Component>& type);

    Object& Owner() const { return *owner; }
    const TypeInfo& GetType() const { return *type; }
    /// What the fields and operations of GetType() take as their owner.
    void* Address() { return dynamic_cast<void*>(this); }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool on);
    /// Between OnEnable and OnDisable: enabled, on an active object.
    bool IsRunning() const { return running; }
    /// Removes this component at the end of the frame.
    void Destroy();

    /// Runs the sequence up to its first wait. Deactivating the object ends it, and an inactive object starts none.
    TaskId StartSequence(Sequence sequence);
    void StopSequence(TaskId sequence);
    void StopAllSequences();

    // Calls of a described operation by name, in game time. They go on through disabling and deactivation.
    void CallLater(std::string_view operation, float delay);
    void CallRepeating(std::string_view operation, float delay, float interval);
    void CancelCall(std::string_view operation);
    void CancelAllCalls() { CancelCall({}); }
    bool IsCallPending(std::string_view operation) const;

    /// When the object first becomes active, even if this component is disabled. Its fields have been read.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Only if OnCreate ran.
    virtual void OnDestroy() {}
    /// While running: the object or an ancestor moved. Only take note here; it is not called again until someone
    /// has read the object's world pose.
    virtual void OnMoved() {}
    /// Part of the content check, on a loaded scene after its first frame. Reports through Mistake.
    virtual void OnCheckContent() {}

    /// Reports a content mistake at the place where this component's object is written.
    void Mistake(std::string_view message) const;
    /// Logs and counts a fault that this component raised during `activity`.
    void ReportFault(std::string_view activity, const std::exception& fault) const;

    /// How the engine calls the game: a fault inside is reported and survived.
    template <class F>
    void Guarded(std::string_view activity, F&& call) {
        try {
            call();
        } catch (const std::exception& fault) {
            ReportFault(activity, fault);
        }
    }

private:
    friend class Object;
    friend class Scheduler;
    friend class World;

    bool Overrides(Moment moment) const { return type->moments >> static_cast<int>(moment) & 1; }
    /// Calls OnCreate, OnEnable or OnDisable, whichever the object's state now asks for.
    void Refresh();

    Object* owner = nullptr;
    const TypeInfo* type = nullptr;
    std::vector<TaskId> tasks;
    uint64_t serial = 0;
    size_t indexInType = 0;
    std::array<int, kRecurringMoments> indexInMoment{-1, -1, -1};
    bool enabled = true, created = false, started = false, running = false, doomed = false;
};

template <class T>
void detail::DescribeComponent(TypeInfo& info) {
    if constexpr (!std::is_same_v<T, Component>) {
        Type<T>(info).template Base<Component>();
        if constexpr (std::is_default_constructible_v<T>) {
            info.create = [] { return std::unique_ptr<Component>(new T()); };
        }
    }
    // An inherited method keeps the type of Component's own; an override does not, or is not accessible at all.
    constexpr auto inherited = [](auto method) { return std::is_same<decltype(method), void (Component::*)()>(); };
    constexpr bool overridden[] = {!requires {requires decltype(inherited(&T::OnPhysicsStep))::value;
}
, !requires { requires decltype(inherited(&T::OnUpdate))::value; }
, !requires { requires decltype(inherited(&T::OnLateUpdate))::value; }
, !requires { requires decltype(inherited(&T::OnStart))::value; }
, !requires { requires decltype(inherited(&T::OnMoved))::value; }
,
};  // namespace tiptoe
for (unsigned moment = 0; moment < std::size(overridden); ++moment) info.moments |= overridden[moment] << moment;
}

template <class Listener, class... Params, class... Args>
void Object::Send(void (Listener::*method)(Params...), Args&&... args) {
    for (size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        if (auto* listener = dynamic_cast<Listener*>(&component); listener && component.created) {
            component.Guarded("a notification", [&] { (listener->*method)(args...); });
        }
    }
}

extern template const TypeInfo& TypeOf<Component>();
extern template const ValueType& ValueTypeOf<Ref<Object>>();
extern template const ValueType& ValueTypeOf<List<Ref<Object>>>();

}  // namespace tiptoe
