/*
 * Builds copies of objects and the templates of prefabs, both through a SceneBuilder that adds the
 * objects first and reads their fields afterwards. Copies are then woken, templates are not.
 * Templates and the list of resources are kept for the run, so later calls reuse them.
 */
#include "engine/scene/Prefabs.h"

#include "engine/assets/Content.h"
#include "engine/scene/SceneBuilder.h"

namespace tiptoe {
namespace {

struct Templates {
    NameMap<Ref<Object>> byName;
    std::optional<List<Object*>> resources;
};

Object& Copy(const Object& original, Object* parent, const auto& place) {
    SceneBuilder builder;
    Object& copy = builder.AddCopy(original, parent);
    // Placed before fields are read and components wake, so that they start at the final pose.
    place(copy);
    builder.ReadFields();
    builder.Wake();
    return copy;
}

}  // namespace

Object& Instantiate(const Object& original, Object* parent) {
    return Copy(original, parent, [](Object&) {});
}

Object& Instantiate(const Object& original, Vec3 position, Quat rotation, Object* parent) {
    return Copy(original, parent, [&](Object& copy) { copy.SetPose(position, rotation); });
}

Object* Prefabs::Template(std::string_view name) {
    // This reference is used again after ReadFields, which may add other templates, so entries
    // must stay put while the map grows.
    Ref<Object>& known = PerRun<Templates>().byName[std::string(name)];
    if (known) return known.Get();
    const auto blueprint = ExpandPrefab(name);
    if (!blueprint) return nullptr;

    // Known before its fields are read, since they may name this very prefab.
    SceneBuilder builder;
    known = builder.Add(blueprint, PerRun<World>().templates);
    builder.ReadFields();
    return known.Get();
}

const List<Object*>& Prefabs::ResourceTemplates() {
    auto& resources = PerRun<Templates>().resources;
    if (resources) return *resources;
    // Set before the loop, so a call made while a template is being built gets the list gathered
    // so far.
    resources.emplace();
    for (const auto& [name, prefab] : Content::Entries(kPrefabFolder)) {
        const Node* mark = prefab.Find("resource");
        if (Object* made = mark && Reader().Read<bool>(*mark) ? Template(name) : nullptr) resources->push_back(made);
    }
    return *resources;
}

}  // namespace tiptoe
