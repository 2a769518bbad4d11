#pragma once

#include <concepts>
#include <cstdint>
#include <vector>

#include "engine/base/Fault.h"

namespace tiptoe {

/// Base of whatever a Ref may point at or an Event may call: objects, components, character states, services.
class Tracked {
public:
    /// A slot of the table below and the generation it had; the default points at nothing.
    struct Handle {
        uint32_t index = 0, generation = 0;
        bool operator==(const Handle&) const = default;
    };

    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Handle GetHandle() const { return handle; }

    static Tracked* Resolve(Handle handle) {
        if (handle.generation == 0) return nullptr;
        const Slot& slot = slots[handle.index];
        return slot.generation == handle.generation ? slot.target : nullptr;
    }

protected:
    /// Empties every Ref to this ahead of the destructor, so that nothing meets it half destroyed.
    void Untrack();

private:
    struct Slot {
        Tracked* target = nullptr;
        uint32_t generation = 1;
    };
    static inline std::vector<Slot> slots;
    static inline std::vector<uint32_t> freeSlots;

    Handle handle;
};

/// A pointer that reads as empty once its target is destroyed. Going through an empty one is a fault.
/// As a `static inline Ref<T> instance` it also empties itself between runs.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : handle(target ? target->GetHandle() : Tracked::Handle{}) {}
    Ref(T& target) : handle(target.GetHandle()) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : handle(other.GetHandle()) {}

    T* Get() const { return static_cast<T*>(Tracked::Resolve(handle)); }
    explicit operator bool() const { return Tracked::Resolve(handle) != nullptr; }

    T& operator*() const {
        T* target = Get();
        if (!target) RaiseEmpty("reference to", typeid(T));
        return *target;
    }
    T* operator->() const { return &**this; }

    bool operator==(const Ref& other) const { return Tracked::Resolve(handle) == Tracked::Resolve(other.handle); }
    Tracked::Handle GetHandle() const { return handle; }

private:
    Tracked::Handle handle;
};

}  // namespace tiptoe
