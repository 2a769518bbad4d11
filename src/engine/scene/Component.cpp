/*
 * Moves a component through creation, running and stopping, and passes its timed work to the run's
 * scheduler. A change of the enabled flag leads to one refresh, which compares what the component
 * has been told with the state of its object and calls the hooks that are due. The world is told
 * of each start and stop before the matching hook runs.
 */
#include "engine/scene/Component.h"

#include "engine/scene/World.h"
#include "engine/time/Scheduler.h"

namespace tiptoe {

void Component::Describe(Type<Component>& type) {
    type.Property("enabled", &Component::IsEnabled, &Component::SetEnabled);
    type.Property("object", &Component::Owner);
}

void Component::SetEnabled(bool on) {
    // Setting the same value again does nothing, so hooks are not repeated.
    if (std::exchange(enabled, on) != on) Refresh();
}

void Component::Destroy() { PerRun<World>().Doom(*this); }

void Component::Refresh() {
    // Asked again before enabling, because OnCreate may have deactivated or doomed the object.
    const auto mayWake = [this] { return owner->IsActive() && !doomed && !owner->IsDoomed(); };
    if (!created && mayWake()) {
        // Each flag is set before its hook, so a refresh from inside the hook does not call it a
        // second time.
        created = true;
        Guarded("OnCreate", [this] { OnCreate(); });
    }
    if (!running && enabled && mayWake()) {
        running = true;
        PerRun<World>().Join(*this);
        Guarded("OnEnable", [this] { OnEnable(); });
    } else if (running && !(enabled && owner->IsActive())) {
        running = false;
        PerRun<World>().Leave(*this);
        Guarded("OnDisable", [this] { OnDisable(); });
    }
}

TaskId Component::StartSequence(Sequence sequence) {
    TaskId id;
    PerRun<Scheduler>().Start(*this, std::move(sequence), id);
    return id;
}

void Component::StopSequence(TaskId sequence) { PerRun<Scheduler>().Stop(sequence); }

void Component::StopAllSequences() { PerRun<Scheduler>().StopSequences(*this); }

void Component::CallLater(std::string_view operation, float delay) { CallRepeating(operation, delay, 0); }

void Component::CallRepeating(std::string_view operation, float delay, float interval) {
    // The name is looked up now, so a wrong one throws at the caller and not when the call falls
    // due.
    const OperationInfo* found = type->FindOperation(operation, false);
    if (!found) throw Fault(fmt::format("no operation \"{}\" to call later", operation));
    PerRun<Scheduler>().CallLater(*this, *found, delay, interval);
}

void Component::CancelCall(std::string_view operation) { PerRun<Scheduler>().CancelCalls(*this, operation); }

bool Component::IsCallPending(std::string_view operation) const {
    return PerRun<Scheduler>().HasCall(*this, operation);
}

void Component::Mistake(std::string_view message) const {
    ReportMistake(owner->Where(), fmt::format("{} on {}: {}", type->name, owner->Path(), message));
}

void Component::ReportFault(std::string_view activity, const std::exception& fault) const {
    Faults::Report(fmt::format("fault in {} of {} on {}", activity, type->name, owner->Path()), fault.what());
}

template const TypeInfo& TypeOf<Component>();
template const ValueType& ValueTypeOf<Ref<Object>>();
template const ValueType& ValueTypeOf<List<Ref<Object>>>();

}  // namespace tiptoe
