#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {
namespace detail {

using ComponentTest = bool (*)(Component*);
List<Component*> FindComponents(ComponentTest isWanted, bool includeInactive);

}  // namespace detail

/// Every T in the loaded scenes, oldest first. A search costs some microseconds: keep the result.
template <class T>
List<T*> FindAll(bool includeInactive = false) {
    const auto isWanted = [](Component* component) { return dynamic_cast<T*>(component) != nullptr; };
    List<T*> all;
    for (Component* found : detail::FindComponents(isWanted, includeInactive)) all.push_back(dynamic_cast<T*>(found));
    return all;
}

template <class T>
T* Find(bool includeInactive = false) {
    const List<T*> all = FindAll<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

/// Every component whose type, or a base of it, has that name; inactive ones too.
List<Component*> FindAllOfType(std::string_view typeName);

/// By a path as content writes it: "Stove", "Kitchen/Stove" or "/House/Kitchen/Stove". The first of that name.
Object* FindObject(std::string_view path, bool includeInactive = false);
/// Active objects only.
List<Object*> FindAllWithTag(std::string_view tag);
Object* FindWithTag(std::string_view tag);

/// The first-come rule of a scene singleton, for its OnCreate: stores `self` and returns true, or, when another
/// instance is there already, destroys the object of `self` and returns false.
template <class T>
bool ClaimInstance(Ref<T>& instance, T& self) {
    if (instance && instance.Get() != &self) {
        self.Owner().Destroy();
        return false;
    }
    instance = self;
    return true;
}

}  // namespace tiptoe
