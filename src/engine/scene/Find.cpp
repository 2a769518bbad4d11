/*
 * Searches the running world for components by type and for objects by path or tag. Component
 * searches go through the world's lists by type and then sort by age, while object searches walk
 * the trees from the roots and keep the order of the walk. One shared test drops doomed objects
 * and decides whether inactive ones count. Nothing is cached, so each call pays for a full search.
 */
#include "engine/scene/Find.h"

#include "engine/scene/World.h"

namespace tiptoe {
namespace {

bool IsFindable(const Object& object, bool includeInactive) {
    // Templates are left out even when inactive objects are wanted.
    return !object.IsDoomed() && (includeInactive ? !object.IsTemplate() : object.IsActive());
}

/// The test is put to one component of each type, and holds for the rest.
List<Component*> FindByType(const auto& isWanted, bool includeInactive) {
    List<Component*> found;
    for (const auto& [type, components] : PerRun<World>().ComponentsByType()) {
        if (components.empty() || !isWanted(components.front())) continue;
        for (Component* component : components) {
            if (IsFindable(component->Owner(), includeInactive)) found.push_back(component);
        }
    }
    // The lists are grouped by type, so without this the result would follow the order of types.
    std::ranges::sort(found, {}, World::AgeRank);
    return found;
}

void VisitFindable(bool includeInactive, const auto& visit) {
    for (Object* root : PerRun<World>().Roots()) root->VisitTree(includeInactive, visit);
}

}  // namespace

List<Component*> detail::FindComponents(ComponentTest isWanted, bool includeInactive) {
    return FindByType(isWanted, includeInactive);
}

List<Component*> FindAllOfType(std::string_view typeName) {
    return FindByType([typeName](Component* component) { return component->GetType().IsCalled(typeName); }, true);
}

Object* FindObject(std::string_view path, bool includeInactive) {
    const bool isAbsolute = path.starts_with('/');
    // The flag counts as 0 or 1, so just a leading slash is removed.
    path.remove_prefix(isAbsolute);
    const size_t slash = path.find('/');
    Object* first = nullptr;
    VisitFindable(includeInactive, [&](Object& start) {
        // For "/Room/Lamp" the start must be called Room and have no parent; "Room/Lamp" may start
        // at any depth. Once something is found, the rest of the walk does nothing.
        if (first || start.Name() != path.substr(0, slash) || (isAbsolute && start.Parent())) return;
        Object* found = slash == path.npos ? &start : start.FindChild(path.substr(slash + 1));
        // If this Room has no suitable Lamp, first stays null and a later Room can still match.
        if (found && IsFindable(*found, includeInactive)) first = found;
    });
    return first;
}

List<Object*> FindAllWithTag(std::string_view tag) {
    List<Object*> found;
    VisitFindable(false, [&](Object& object) {
        if (object.HasTag(tag) && IsFindable(object, false)) found.push_back(&object);
    });
    return found;
}

Object* FindWithTag(std::string_view tag) {
    // Gathers all matches to return the first, so it costs as much as the full search.
    const List<Object*> all = FindAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

}  // namespace tiptoe
