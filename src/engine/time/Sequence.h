#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

namespace tiptoe {

class Component;

/// What a sequence can `co_await`, besides another Sequence.
struct Wait {
    enum class Kind { GameTime, RealTime, PhysicsStep, EndOfFrame };
    Kind kind;
    float seconds = 0;
};

/// A wait of 0 resumes in the next frame.
constexpr Wait Seconds(float seconds) { return {Wait::Kind::GameTime, seconds}; }
constexpr Wait RealSeconds(float seconds) { return {Wait::Kind::RealTime, seconds}; }
constexpr Wait NextFrame() { return Seconds(0); }
constexpr Wait NextPhysicsStep() { return {Wait::Kind::PhysicsStep}; }
constexpr Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }

/// A coroutine that plays out over time. It does nothing until a component starts it or another sequence awaits it.
///
/// Take parameters by value, and write it as a method or function, never as a lambda that captures. A method of a
/// class that derives from `std::enable_shared_from_this` keeps its object alive while it runs.
///
/// g++ 12 miscompiles `co_await` as a condition or beside `?:` and `&&`, and operands that hold lambdas or braced
/// aggregates. Await plain calls and named locals only, and write a condition as a loop:
///     while (!Arrived()) co_await NextFrame();
class [[nodiscard]] Sequence {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    /// What the coroutine last stopped for; the scheduler reads it.
    struct promise_type {
        promise_type() = default;
        template <class Self, class... Args>
        requires requires(Self& self) { self.weak_from_this(); }
        explicit promise_type(Self& self, Args&...) : keepAlive(self.weak_from_this().lock()) {}
        ~promise_type() {
            if (inner) inner.destroy();
        }

        Sequence get_return_object() { return Sequence(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::suspend_always await_transform(Wait awaited) {
            wait = awaited;
            return {};
        }
        std::suspend_always await_transform(Sequence&& awaited) {
            inner = std::exchange(awaited.coroutine, nullptr);
            return {};
        }

        Wait wait = NextFrame();
        Coroutine inner;
        std::exception_ptr failure;
        std::shared_ptr<const void> keepAlive;
    };

    Sequence() = default;
    Sequence(Sequence&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
    Sequence& operator=(Sequence&& other) noexcept {
        std::swap(coroutine, other.coroutine);
        return *this;
    }
    ~Sequence() {
        if (coroutine) coroutine.destroy();
    }

private:
    friend class Scheduler;
    explicit Sequence(Coroutine coroutine) : coroutine(coroutine) {}

    Coroutine coroutine;
};

/// Names one started sequence or delayed call; harmless once that is over.
struct TaskId {
    uint32_t index = 0;
    uint64_t serial = 0;
};

/// A place for one running sequence: starting another there stops the one before.
class SequenceSlot {
public:
    void Restart(Component& owner, Sequence sequence);
    /// A sequence that stops itself finishes its step and ends at its next wait.
    void Stop();
    bool IsRunning() const;

private:
    TaskId task;
};

}  // namespace tiptoe
