#pragma once

#include <deque>
#include <queue>
#include <string_view>
#include <vector>

#include "engine/time/Sequence.h"

namespace tiptoe {

struct OperationInfo;

/// Wakes sequences and delayed calls when their time comes; until then they cost nothing.
/// Game code reaches it through Component and SequenceSlot.
class Scheduler {
public:
    /// Fills `id` before the first step, which may already want to stop it.
    void Start(Component& owner, Sequence sequence, TaskId& id);
    /// An interval of 0 or less calls once.
    void CallLater(Component& owner, const OperationInfo& operation, float delay, float interval);

    bool IsRunning(TaskId id) const;
    void Stop(TaskId id);
    void StopSequences(Component& owner);
    /// An empty name stands for all of the owner's calls.
    void CancelCalls(Component& owner, std::string_view name);
    bool HasCall(const Component& owner, std::string_view name) const;

    void BeginFrame();
    void RunTimers();
    void RunPhysicsWaits() { WakeAll(afterPhysicsStep); }
    void RunEndOfFrameWaits() { WakeAll(atEndOfFrame); }

private:
    struct Task {
        uint64_t serial = 0;
        Component* owner = nullptr;
        Sequence sequence;
        const OperationInfo* operation = nullptr;
        float interval = 0;
        bool isStepping = false;
    };
    struct Timer {
        double due;
        uint64_t order;
        TaskId task;
        bool isRealTime;

        bool operator>(const Timer& o) const { return due != o.due ? due > o.due : order > o.order; }
    };
    using TimerQueue = std::priority_queue<Timer, std::vector<Timer>, std::greater<>>;

    TaskId Add(Component& owner);
    void Release(uint32_t index);
    void Schedule(TaskId id, Wait wait);
    void Step(TaskId id);
    void Call(const Timer& timer);
    void WakeDue(TimerQueue& queue, double now);
    void WakeAll(std::vector<TaskId>& waiting);
    template <class Predicate>
    void StopWhere(Component& owner, Predicate matches);

    /// A deque, so that a task stays put while the code it runs starts others.
    std::deque<Task> tasks;
    std::vector<uint32_t> freeTasks;
    uint64_t nextSerial = 1, nextOrder = 0;

    /// Set during this frame; they join the queues with the next, so that nothing wakes in the frame it fell asleep.
    std::vector<Timer> newTimers;
    TimerQueue gameTimers, realTimers;
    std::vector<TaskId> afterPhysicsStep, atEndOfFrame, waking;
};

}  // namespace tiptoe
