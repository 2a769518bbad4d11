/*
 * Runs the sequences and delayed calls of components as tasks in reusable slots. An id pairs a
 * slot with a serial, so an id kept after its task ended matches nothing. Step resumes a sequence
 * up to its next wait, and Schedule files that wait as a timer or in the list for physics steps or
 * the end of the frame. WakeDue and WakeAll bring due tasks back to Step or Call. Any code that
 * runs here may stop any task, its own included, so ids are checked again before each use.
 */
#include "engine/time/Scheduler.h"

#include "engine/scene/Component.h"

namespace tiptoe {
namespace {

/// Sums of frame times fall a hair short of round numbers.
constexpr double kRounding = 1e-6;

/// Resumes the innermost awaited sequence, and the outer ones as it ends. Gives the wait it stops at, or null when the
/// whole is over or no longer wanted.
const Wait* Advance(Sequence::Coroutine coroutine, const auto& isWanted) {
    auto& promise = coroutine.promise();
    // Asked before every resume, because the code that has just run may have stopped the task.
    while (isWanted()) {
        if (promise.inner) {
            if (const Wait* wait = Advance(promise.inner, isWanted)) return wait;
            // The inner sequence is over, so its frame is freed and the outer one goes on in the
            // same call, without waiting for another frame.
            std::exchange(promise.inner, nullptr).destroy();
            continue;
        }
        coroutine.resume();
        if (promise.failure) std::rethrow_exception(promise.failure);
        if (coroutine.done()) break;
        // If the coroutine has begun to await another sequence, the loop goes round and enters
        // that one; otherwise it stands at a wait of its own.
        if (!promise.inner) return &promise.wait;
    }
    return nullptr;
}

}  // namespace

void Scheduler::Start(Component& owner, Sequence sequence, TaskId& id) {
    id = {};
    if (!sequence.coroutine || !owner.Owner().IsActive()) return;
    // The id is handed out before the first step, which runs right here, so that the sequence can
    // already be stopped through it.
    id = Add(owner);
    tasks[id.index].sequence = std::move(sequence);
    Step(id);
}

void Scheduler::CallLater(Component& owner, const OperationInfo& operation, float delay, float interval) {
    const TaskId id = Add(owner);
    tasks[id.index].operation = &operation;
    tasks[id.index].interval = interval;
    Schedule(id, Seconds(delay));
}

bool Scheduler::IsRunning(TaskId id) const {
    return id.serial != 0 && id.index < tasks.size() && tasks[id.index].serial == id.serial;
}

void Scheduler::Stop(TaskId id) {
    if (!IsRunning(id)) return;
    Task& task = tasks[id.index];
    // Cleared first, so that the task counts as ended before any destructor runs.
    task.serial = 0;
    std::erase_if(task.owner->tasks, [id](TaskId other) { return other.serial == id.serial; });
    // A coroutine must not be destroyed while it is running. If it stops itself, Step releases the
    // slot after the coroutine has returned.
    if (!task.isStepping) Release(id.index);
}

template <class Predicate>
void Scheduler::StopWhere(Component& owner, Predicate matches) {
    // Ending a sequence runs destructors, which may stop others.
    for (size_t i = owner.tasks.size(); i-- > 0;) {
        if (i < owner.tasks.size() && matches(tasks[owner.tasks[i].index])) Stop(owner.tasks[i]);
    }
}

void Scheduler::StopSequences(Component& owner) {
    StopWhere(owner, [](const Task& task) { return !task.operation; });
}

// An empty name cancels all delayed calls of the owner and leaves its sequences alone.
void Scheduler::CancelCalls(Component& owner, std::string_view name) {
    StopWhere(owner,
              [name](const Task& task) { return task.operation && (name.empty() || task.operation->name == name); });
}

bool Scheduler::HasCall(const Component& owner, std::string_view name) const {
    return std::ranges::any_of(
        owner.tasks, [&](TaskId id) { return tasks[id.index].operation && tasks[id.index].operation->name == name; });
}

void Scheduler::BeginFrame() {
    // A new timer enters its queue only at the start of a frame. A wait of zero therefore ends in
    // a later frame at the earliest, and a sequence that repeats it cannot hold WakeDue in its
    // loop.
    for (const Timer& timer : newTimers) (timer.isRealTime ? realTimers : gameTimers).push(timer);
    newTimers.clear();
}

void Scheduler::RunTimers() {
    WakeDue(gameTimers, PerRun<Clock>().now);
    WakeDue(realTimers, PerRun<Clock>().realNow);
}

TaskId Scheduler::Add(Component& owner) {
    if (freeTasks.empty()) {
        freeTasks.push_back(static_cast<uint32_t>(tasks.size()));
        tasks.emplace_back();
    }
    const TaskId id{freeTasks.back(), nextSerial++};
    freeTasks.pop_back();
    tasks[id.index].serial = id.serial;
    tasks[id.index].owner = &owner;
    owner.tasks.push_back(id);
    return id;
}

void Scheduler::Release(uint32_t index) {
    // The slot is blank and free again before the old task is destroyed at the end of this
    // function, as its destructors may call the scheduler.
    const Task ended = std::exchange(tasks[index], {});
    freeTasks.push_back(index);
}

void Scheduler::Schedule(TaskId id, Wait wait) {
    const Clock& clock = PerRun<Clock>();
    const double seconds = std::max(0.f, wait.seconds);
    switch (wait.kind) {
        case Wait::Kind::GameTime: return newTimers.push_back({clock.now + seconds, nextOrder++, id, false});
        case Wait::Kind::RealTime: return newTimers.push_back({clock.realNow + seconds, nextOrder++, id, true});
        case Wait::Kind::PhysicsStep: return afterPhysicsStep.push_back(id);
        case Wait::Kind::EndOfFrame: return atEndOfFrame.push_back(id);
    }
}

void Scheduler::Step(TaskId id) {
    Task& task = tasks[id.index];
    const Wait* wait = nullptr;
    task.isStepping = true;
    task.owner->Guarded("a sequence", [&] { wait = Advance(task.sequence.coroutine, [&] { return IsRunning(id); }); });
    task.isStepping = false;

    // The serial has to be checked before `wait` is used. A task stopped during the step is
    // released only here; one that ran to its end has no wait and is stopped.
    if (!IsRunning(id)) {
        Release(id.index);
    } else if (wait) {
        Schedule(id, *wait);
    } else {
        Stop(id);
    }
}

void Scheduler::Call(const Timer& timer) {
    const Task& task = tasks[timer.task.index];
    // Taken out now, because Stop below clears the slot.
    Component& owner = *task.owner;
    const OperationInfo& operation = *task.operation;
    // Settled before the call, so the operation can cancel its own repeats. With an interval of 1,
    // a call due at 5 but made at 5.02 is next due at 6. If it is already 8, the next is due at 8,
    // and the missed ones are not made up.
    if (task.interval > 0) {
        // Counted from when it was due, so that repeats do not drift.
        newTimers.push_back({std::max(timer.due + task.interval, PerRun<Clock>().now), nextOrder++, timer.task, false});
    } else {
        Stop(timer.task);
    }
    owner.Guarded(operation.name, [&] { operation.Call(owner.Address()); });
}

void Scheduler::WakeDue(TimerQueue& queue, double now) {
    // With the allowance, a timer due at 2 fires when the clock shows 1.9999995.
    while (!queue.empty() && queue.top().due <= now + kRounding) {
        const Timer timer = queue.top();
        queue.pop();
        // Stopping a task leaves its timer in the queue, to be passed over here when it comes due.
        if (!IsRunning(timer.task)) continue;
        if (tasks[timer.task.index].operation) {
            Call(timer);
        } else {
            Step(timer.task);
        }
    }
}

void Scheduler::WakeAll(std::vector<TaskId>& waiting) {
    // Tasks that wait again while they are stepped go into the list that was swapped in empty, and
    // so are not woken twice in one pass.
    waking.swap(waiting);
    for (const TaskId id : waking) {
        if (IsRunning(id)) Step(id);
    }
    waking.clear();
}

void SequenceSlot::Restart(Component& owner, Sequence sequence) {
    // The old sequence ends, destructors and all, before the new one takes its first step.
    Stop();
    PerRun<Scheduler>().Start(owner, std::move(sequence), task);
}

void SequenceSlot::Stop() { PerRun<Scheduler>().Stop(task); }

bool SequenceSlot::IsRunning() const { return PerRun<Scheduler>().IsRunning(task); }

}  // namespace tiptoe
