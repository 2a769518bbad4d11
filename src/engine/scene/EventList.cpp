/*
 * Binds lines of content to operations or fields of scene things, and later carries them out.
 * Reading resolves the target and checks the argument at once, so mistakes are reported where the
 * line is written; a line that fails keeps no target and does nothing when invoked. A bound line
 * holds either an operation or a field. An operation's argument is read once and reused, while a
 * field's value is kept as written and read anew at each call.
 */
#include "engine/scene/EventList.h"

#include "engine/scene/References.h"

namespace tiptoe {

void BoundCall::Read(const Node& node, Reader& reader) { Bind(node, reader, nullptr); }

void BoundCall::Bind(const Node& node, Reader& reader, const ValueType* passedType) {
    *this = {};
    const bool hasValue = node.Entries().size() == 1;
    const Node* value = hasValue ? &node.Entries().front().value : nullptr;
    const std::string_view call = hasValue ? node.Entries().front().key : node.Text();
    // Without a colon, rfind gives npos, and adding 1 wraps to 0, so the path is empty.
    // "Lamp:Light.enabled" gives typeStart 5 and dot 10: path "Lamp", type "Light", name
    // "enabled". A last dot before the colon belongs to the path, and the line is refused.
    const size_t typeStart = call.rfind(':') + 1, dot = call.rfind('.');
    if (dot == call.npos || dot < typeStart)
        return reader.Expected(node, "path:Type.Operation, perhaps with an argument");

    const std::string_view path = call.substr(0, typeStart ? typeStart - 1 : 0);
    const std::string_view typeName = call.substr(typeStart, dot - typeStart), name = call.substr(dot + 1);
    // "Object" means the scene object itself; other names are looked up on it.
    const Picker pick = [typeName](Object& object) -> Tracked* {
        return typeName == "Object" ? static_cast<Tracked*>(&object) : object.GetByName(typeName);
    };
    Tracked* found = ResolvePath(path, typeName, pick, node, reader);
    const TypeInfo* type = nullptr;
    if (!detail::OpenReference(found, &type)) return;

    // The reader may already hold mistakes from other lines, so only new ones count against this
    // call.
    const int mistakesBefore = reader.MistakeCount();
    if (!BindOperation(*type, name, value, reader, passedType)) {
        field = type->FindField(name);
        // An operation is preferred to a field. A property without a setter cannot be bound, and a
        // line without a value needs a field of exactly the passed type.
        if (!field || (field->IsProperty() && !field->set) || (!value && field->type != passedType)) {
            return reader.Mistake(node, fmt::format("{} has no operation or field \"{}\" that takes {}", type->name,
                                                    name, value ? "an argument" : "no argument"));
        }
        if (value) {
            // This reading goes into a temporary value, only to bring out mistakes now.
            field->type->read(field->type->make().get(), *value, reader);
            written = *value;
            writtenOn = reader.Self();
        }
    }
    // Set last: until then Invoke finds no target, even if an operation or field was already
    // chosen.
    if (reader.MistakeCount() == mistakesBefore) target = found;
}

bool BoundCall::BindOperation(const TypeInfo& type, std::string_view name, const Node* value, Reader& reader,
                              const ValueType* passedType) {
    // Of several with that name, the first that fits; failing that the first, to say what is wrong with the argument.
    for (const OperationInfo& candidate : type.operations) {
        if (candidate.name != name || !candidate.argument) continue;
        // Each overload is tried on a reader of its own, so a misfit does not count against the
        // line. The chosen one is read again below with the real reader.
        Reader trial = reader.Trial();
        if (value) candidate.argument->read(candidate.argument->make().get(), *value, trial);
        if (value ? trial.MistakeCount() == 0 : candidate.argument == passedType) {
            operation = &candidate;
            break;
        }
    }
    // Also reached when a value is passed but no overload takes it: a slider's line can still call
    // an operation without arguments.
    if (!operation) operation = type.FindOperation(name, value != nullptr);
    if (operation && value) {
        argument = operation->argument->make();
        operation->argument->read(argument.get(), *value, reader);
    }
    return operation != nullptr;
}

void BoundCall::Invoke(void* passed) const {
    const TypeInfo* type = nullptr;
    void* address = detail::OpenReference(target.Get(), &type);
    if (!address) return;
    try {
        if (operation) {
            // A written argument wins over the passed value.
            operation->Call(address, argument ? argument.get() : passed);
        } else {
            // A passed value has no written form, so it takes its printed one.
            Reader reader(static_cast<Object*>(writtenOn.Get()));
            field->Read(address, written ? *written : Node::MakeText(field->type->print(passed)), reader);
        }
    } catch (const std::exception& fault) {
        const std::string& name = operation ? operation->name : field->name;
        Faults::Report(fmt::format("fault in {} of {} on {}", name, type->name, detail::PrintReference(target.Get())),
                       fault.what());
    }
}

void EventList::ReadCalls(const Node& node, Reader& reader, const ValueType* passedType) {
    // A single line that is not in a list is treated as a list of one.
    const std::span<const Node> lines = node.IsList() || node.IsNull() ? std::span(node.Items()) : std::span(&node, 1);
    // Replaces earlier calls, so reading twice does not add them up.
    calls.assign(lines.size(), {});
    for (size_t i = 0; i < lines.size(); ++i) calls[i].Bind(lines[i], reader, passedType);
}

void EventList::InvokeCalls(void* passed) const {
    for (size_t i = 0; i < calls.size(); ++i) calls[i].Invoke(passed);
}

void EventList::Invoke() const {
    InvokeCalls(nullptr);
    if (handlers) handlers->Raise();
}

// Made on first use. Copies of the list taken after that share these handlers; copies taken before
// make their own.
Event<>& EventList::Handlers() {
    if (!handlers) handlers = std::make_shared<Event<>>();
    return *handlers;
}

template const ValueType& ValueTypeOf<EventList>();

}  // namespace tiptoe
