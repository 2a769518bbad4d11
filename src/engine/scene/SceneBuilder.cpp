/*
 * Turns blueprints into live objects and components. Add builds an object tree and queues each
 * component with its content, ReadFields fills the queued components, and Wake makes the trees
 * active. A caller adds everything first, then reads, then wakes, so that a field can refer to an
 * object from another Add of the same batch.
 */
#include "engine/scene/SceneBuilder.h"

#include <cctype>

#include "engine/scene/Run.h"

namespace tiptoe {

Object& SceneBuilder::Add(const std::shared_ptr<const Blueprint>& blueprint, Scene& scene, Object* parent) {
    return *tops.emplace_back(&Build(blueprint, scene, parent));
}

Object& SceneBuilder::AddCopy(const Object& original, Object* parent) {
    // The copy starts from the blueprint, and then only the name, the object's own active flag and
    // its local pose are taken from the live original. Other changes made to the original since it
    // was built are not carried over.
    if (!original.blueprint)
        throw Fault(fmt::format("{} was made in code and cannot be instantiated", original.Path()));
    Object& copy = Add(original.blueprint, PerRun<World>().loaded.front(), parent);
    copy.name = original.name;
    copy.activeSelf = original.activeSelf;
    copy.SetLocalPosition(original.localPosition);
    copy.SetLocalRotation(original.localRotation);
    copy.SetLocalScale(original.localScale);
    return copy;
}

namespace {

bool IsComponentType(std::string_view name) {
    const TypeInfo* type = Run::Current().Types().Find(name);
    return type && type->create;
}

}  // namespace

Object& SceneBuilder::Build(const std::shared_ptr<const Blueprint>& blueprint, Scene& scene, Object* parent) {
    Object& object = World::NewObject(scene, parent);
    // Only the top of a new tree is held dormant. Its children get false here, because their
    // parent is not active yet, so Wake has to clear the flag on the tops alone.
    object.dormant = !parent || parent->active;
    object.blueprint = blueprint;
    object.name = blueprint->Name();

    std::vector<Node::Entry> properties;
    for (const Node::Entry& entry : blueprint->description.Entries()) {
        // A component's name begins with a capital, but for a few that are known by another.
        if (std::isupper(static_cast<unsigned char>(entry.key[0])) || IsComponentType(entry.key)) {
            AddComponents(object, entry);
        } else {
            properties.push_back(entry);
        }
    }
    // The object's own properties are read at once, before its children are built; component
    // fields wait for ReadFields.
    Reader(&object).Read(Node::MakeMap(std::move(properties)), object);

    for (const auto& child : blueprint->children) Build(child, scene, &object);
    return object;
}

void SceneBuilder::AddComponents(Object& object, const Node::Entry& entry) {
    const TypeInfo* type = Run::Current().Types().Find(entry.key);
    if (!type || !type->create) {
        return ReportMistake(entry.value.Where(), fmt::format("expected a component type, found \"{}\"", entry.key));
    }
    if (entry.value.Text() == "none") return;
    // A list adds one component for each item, and any other value counts as a list of one: two
    // maps in a list attach two components of this type.
    for (const Node& fields : entry.value.IsList() ? std::span(entry.value.Items()) : std::span(&entry.value, 1)) {
        unread.emplace_back(&object.Attach(*type), fields);
    }
}

void SceneBuilder::ReadFields() {
    for (const auto& [component, fields] : std::exchange(unread, {})) {
        // Paths in the fields are followed from the component's own object.
        Reader reader(&component->Owner());
        component->GetType().Read(component->Address(), fields, reader);
    }
}

void SceneBuilder::Wake() {
    std::vector<Object*> woken;
    // Activity is settled for the whole batch before any component is refreshed.
    for (Object* top : std::exchange(tops, {})) {
        top->dormant = false;
        top->PropagateActivity(woken);
    }
    Object::RefreshComponents(woken);
}

}  // namespace tiptoe
