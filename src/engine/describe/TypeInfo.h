#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/base/Strings.h"
#include "engine/describe/Reader.h"

namespace tiptoe {

class Component;
struct TypeInfo;

/// What generic code can do with a value whose C++ type it does not know.
struct ValueType {
    const std::type_info& id;
    std::shared_ptr<void> (*make)();
    void (*read)(void* value, const Node&, Reader&);
    std::string (*print)(const void* value);

    /// Numbers, flags, enums, vectors and colours can be animated as this many floats, at most 4; others have 0.
    int channels = 0;
    void (*toFloats)(const void* value, float* out) = nullptr;
    void (*fromFloats)(void* value, const float* in) = nullptr;

    /// Records only: their fields.
    const TypeInfo& (*record)() = nullptr;

    // Lists only.
    const ValueType& (*element)() = nullptr;
    size_t (*size)(const void* list) = nullptr;
    void* (*at)(void* list, size_t index) = nullptr;

    /// Refs only: the most derived address and the description of the target; null when empty.
    void* (*target)(const void* ref, const TypeInfo** type) = nullptr;
};

/// A data member, or a property behind a getter and perhaps a setter.
struct FieldInfo {
    std::string name;
    const ValueType* type = nullptr;
    /// From the start of the owner: to the member, or for a property to the class that declares it.
    ptrdiff_t offset = 0;
    std::function<void(void* owner, void* value)> get = nullptr;
    std::function<void(void* owner, void* value)> set = nullptr;

    bool IsProperty() const { return get != nullptr; }
    void* In(void* owner) const { return static_cast<char*>(owner) + offset; }
    void Read(void* owner, const Node& node, Reader& reader) const;
};

/// Something that content, delayed calls and scripts can call by name, with at most one argument.
struct OperationInfo {
    std::string name;
    const ValueType* argument = nullptr;
    ptrdiff_t offset = 0;
    std::function<void(void* owner, void* argument)> call;
    /// Only content calls it, so a scene or a prefab of the game ought to bind it somewhere.
    bool boundInContent = false;

    void Call(void* owner, void* value = nullptr) const { call(static_cast<char*>(owner) + offset, value); }
};

/// The one description of a component or record, filled by its `Describe`. Owners are passed by their most derived
/// address (`Component::Address()`).
struct TypeInfo {
    std::string name;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    /// The described base classes, nearest first.
    std::vector<const TypeInfo*> bases;

    // Components only.
    std::unique_ptr<Component> (*create)() = nullptr;
    /// One bit for each `Moment` that the class overrides.
    unsigned moments = 0;

    const FieldInfo* FindField(std::string_view fieldName) const;
    const OperationInfo* FindOperation(std::string_view operationName, bool withArgument) const;
    /// Marks every operation of each name as one that only content calls; a name it does not have is a fault.
    void MarkBoundInContent(std::initializer_list<std::string_view> names);
    /// True for its own name and those of its bases.
    bool IsCalled(std::string_view typeName) const;

    /// Reads a map of field values.
    void Read(void* owner, const Node& node, Reader& reader) const;
    void Inherit(const TypeInfo& base, ptrdiff_t offset);
};

}  // namespace tiptoe
