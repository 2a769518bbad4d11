#pragma once

namespace tiptoe {
namespace detail {

/// Registers what to undo when the run ends; the latest is undone first.
void AtRunEnd(void (*reset)());
void EndRun();

template <class T>
inline T* perRun = nullptr;

}  // namespace detail

/// The run's one T: an engine system, or a class's shared state. Made on first use and destroyed when the run ends,
/// after every scene object, so that the next run in the same process starts afresh.
template <class T>
T& PerRun() {
    if (!detail::perRun<T>) [[unlikely]] {
        detail::perRun<T> = new T();
        detail::AtRunEnd([] {
            delete detail::perRun<T>;
            detail::perRun<T> = nullptr;
        });
    }
    return *detail::perRun<T>;
}

}  // namespace tiptoe
