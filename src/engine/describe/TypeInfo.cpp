/*
 * Builds the descriptions of types and reads content through them by field name. The Add functions
 * put fields and operations into a TypeInfo, and Inherit copies those of a base class, which has
 * to happen first so that a class's own entries replace them. TypeInfo::Read looks up each key of
 * a map and hands its value to FieldInfo::Read, with one Reader counting mistakes throughout.
 * TypeRegistry keeps pointers to descriptions, so these have to outlive it.
 */
#include "engine/describe/TypeInfo.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/describe/TypeRegistry.h"

namespace tiptoe {
namespace {

/// A class's own field takes the place of an inherited one of that name.
void Put(std::vector<FieldInfo>& fields, FieldInfo field) {
    // Replacing in place keeps the field's position, so the list still begins in the order of the
    // base.
    const auto same = std::ranges::find(fields, field.name, &FieldInfo::name);
    (same == fields.end() ? fields.emplace_back() : *same) = std::move(field);
}

void Put(std::vector<OperationInfo>& operations, OperationInfo operation) {
    // The argument is compared by the address of its ValueType. With Move() and Move(bool)
    // inherited, an own Move(bool) replaces only the second.
    const auto same = std::ranges::find_if(operations, [&](const OperationInfo& other) {
        return other.name == operation.name && other.argument == operation.argument;
    });
    (same == operations.end() ? operations.emplace_back() : *same) = std::move(operation);
}

}  // namespace

// The trial's count starts at zero and stays separate from this reader's.
Reader Reader::Trial() const {
    Reader trial(self);
    trial.quiet = true;
    return trial;
}

void Reader::Mistake(const Node& node, std::string_view message) {
    // Counts even when quiet, since the count is how callers tell whether a value was read without
    // mistakes.
    ++mistakes;
    if (!quiet) ReportMistake(node.Where(), message);
}

void Reader::Expected(const Node& node, std::string_view what) {
    Mistake(node, fmt::format("expected {}, found {}", what, node.Summary()));
}

void FieldInfo::Read(void* owner, const Node& node, Reader& reader) const {
    if (!IsProperty()) return type->read(In(owner), node, reader);
    if (!set) return reader.Mistake(node, fmt::format("\"{}\" is read-only", name));

    // A setter may act at once, so the value is first read into a temporary. If the count goes
    // from 2 to 3 meanwhile, the setter is not called and the property stays as it was.
    const auto value = type->make();
    const int mistakesBefore = reader.MistakeCount();
    type->read(value.get(), node, reader);
    if (reader.MistakeCount() == mistakesBefore) set(In(owner), value.get());
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    const auto found = std::ranges::find(fields, fieldName, &FieldInfo::name);
    return found == fields.end() ? nullptr : &*found;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view operationName, bool withArgument) const {
    // Among several overloads with an argument, the first in the list wins.
    for (const OperationInfo& operation : operations) {
        if (operation.name == operationName && (operation.argument != nullptr) == withArgument) return &operation;
    }
    return nullptr;
}

bool TypeInfo::IsCalled(std::string_view typeName) const {
    return name == typeName || std::ranges::find(bases, typeName, &TypeInfo::name) != bases.end();
}

void TypeInfo::Read(void* owner, const Node& node, Reader& reader) const {
    // Null passes as an empty map and leaves every field alone.
    if (!node.IsMap() && !node.IsNull()) return reader.Expected(node, "the fields of " + name);
    for (const auto& [key, value] : node.Entries()) {
        const FieldInfo* field = FindField(key);
        if (!field) {
            std::vector<std::string_view> known;
            for (const FieldInfo& other : fields) known.push_back(other.name);
            reader.Mistake(
                value, fmt::format("{} has no field \"{}\"; expected one of {}", name, key, fmt::join(known, ", ")));
            continue;
        }
        try {
            // Fields are set in the order of the content. A Fault, say from a setter, becomes a
            // mistake at this value, and the remaining keys are still read.
            field->Read(owner, value, reader);
        } catch (const Fault& fault) {
            reader.Mistake(value, fmt::format("setting {}.{}: {}", name, key, fault.what()));
        }
    }
}

void TypeInfo::Inherit(const TypeInfo& base, ptrdiff_t offset) {
    for (FieldInfo field : base.fields) {
        // With the base 16 bytes into this class, a member at 8 in the base ends up at 24. A
        // property starts at 0 and gets 16, the base object its getter expects.
        field.offset += offset;
        Put(fields, std::move(field));
    }
    for (OperationInfo operation : base.operations) {
        operation.offset += offset;
        Put(operations, std::move(operation));
    }
    // For C over B over A, B's list [A] becomes [B, A].
    bases = base.bases;
    bases.insert(bases.begin(), &base);
}

void detail::AddField(TypeInfo& info, std::string_view name, const ValueType& type, ptrdiff_t offset) {
    Put(info.fields, {std::string(name), &type, offset});
}

void detail::AddProperty(TypeInfo& info, std::string_view name, const ValueType& type,
                         std::function<void(void*, void*)> get, std::function<void(void*, void*)> set) {
    Put(info.fields, {std::string(name), &type, 0, std::move(get), std::move(set)});
}

void detail::AddOperation(TypeInfo& info, std::string_view name, const ValueType* argument,
                          std::function<void(void*, void*)> call) {
    Put(info.operations, {std::string(name), argument, 0, std::move(call)});
}

void TypeInfo::MarkBoundInContent(std::initializer_list<std::string_view> names) {
    for (const std::string_view operationName : names) {
        bool found = false;
        for (OperationInfo& operation : operations) {
            if (operation.name != operationName) continue;
            operation.boundInContent = found = true;
        }
        if (!found) throw std::logic_error(fmt::format("{} has no operation {} to mark", name, operationName));
    }
}

int detail::NoteAddedByCode(const TypeInfo& (*type)()) {
    AddedByCode().push_back(type);
    return 0;
}

std::vector<const TypeInfo& (*)()>& detail::AddedByCode() {
    // A local static is built on first use, so initialisers that run before main can add to it in
    // any order.
    static std::vector<const TypeInfo& (*)()> types;
    return types;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    const auto found = types.find(name);
    return found == types.end() ? nullptr : found->second;
}

// A later type of the same name takes the earlier one's place.
void TypeRegistry::Insert(const TypeInfo& type) { types[type.name] = &type; }

}  // namespace tiptoe
