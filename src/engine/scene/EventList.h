#pragma once

#include "engine/base/Event.h"
#include "engine/describe/Codec.h"

namespace tiptoe {

/// One line of an event list: an operation with its argument, or a field with its new value, on a scene thing.
///     - /Mom:Mom.MadeBigNoise: Kitchen
///     - Lamp:Light.enabled: false
///     - Lamp:Object.SetActive: true
///     - Kattle.StartKettleHeating          (on the same object)
class BoundCall {
public:
    void Read(const Node& node, Reader& reader);
    /// A fault inside is survived; a call whose target is gone does nothing. `passed` stands in for a missing argument.
    void Invoke(void* passed = nullptr) const;

private:
    friend class EventList;
    void Bind(const Node& node, Reader& reader, const ValueType* passedType);
    bool BindOperation(const TypeInfo& type, std::string_view name, const Node* value, Reader& reader,
                       const ValueType* passedType);

    Ref<Tracked> target;
    const OperationInfo* operation = nullptr;
    const FieldInfo* field = nullptr;
    std::shared_ptr<void> argument;
    /// A field's value as written, and the object it was written on.
    std::optional<Node> written;
    Ref<Tracked> writtenOn;
};

/// Calls that content binds, made in order; after them, handlers added in code.
class EventList {
public:
    void Invoke() const;
    bool IsEmpty() const { return calls.empty(); }

    template <class Owner, class Handler>
    void Add(Owner* owner, Handler handler) {
        Handlers().Add(owner, std::move(handler));
    }
    template <class Method>
    void Remove(const Tracked* owner, Method method) {
        Handlers().Remove(owner, method);
    }
    void RemoveAll(const Tracked* owner) { Handlers().RemoveAll(owner); }
    /// Those added in code; the bound calls stay.
    void RemoveHandlers() { Handlers().Clear(); }

    void Read(const Node& node, Reader& reader) { ReadCalls(node, reader, nullptr); }
    std::string Print() const { return std::to_string(calls.size()) + " calls"; }

protected:
    void ReadCalls(const Node& node, Reader& reader, const ValueType* passedType);
    void InvokeCalls(void* passed) const;

private:
    Event<>& Handlers();

    std::vector<BoundCall> calls;
    /// Shared, so that records which hold an event list can be copied.
    std::shared_ptr<Event<>> handlers;
};

/// An event list that carries a value, such as a slider's. A call written without an argument receives the value if
/// its operation takes a T.
template <class T>
class EventListOf : private EventList {
public:
    using EventList::IsEmpty;
    using EventList::Print;

    void Invoke(T value) const {
        InvokeCalls(&value);
        handlers.Raise(value);
    }

    template <class Owner, class Handler>
    void Add(Owner* owner, Handler handler) {
        handlers.Add(owner, std::move(handler));
    }
    template <class Method>
    void Remove(const Tracked* owner, Method method) {
        handlers.Remove(owner, method);
    }
    void RemoveAll(const Tracked* owner) { handlers.RemoveAll(owner); }

    void Read(const Node& node, Reader& reader) { ReadCalls(node, reader, &ValueTypeOf<T>()); }

private:
    Event<const T&> handlers;
};

extern template const ValueType& ValueTypeOf<EventList>();

}  // namespace tiptoe
