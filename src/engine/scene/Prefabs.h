#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

/// Builds an object anew as its content describes it, with the original's present name, local pose and activity.
Object& Instantiate(const Object& original, Object* parent = nullptr);
/// The same at a place in the world.
Object& Instantiate(const Object& original, Vec3 position, Quat rotation, Object* parent = nullptr);

/// A prefab's template is an object outside every scene that never wakes: read its fields, or instantiate it.
/// A reference field names one as `{prefab: Name}`.
namespace Prefabs {

/// Null when content/prefabs has no such entry.
Object* Template(std::string_view name);
/// The templates of all prefabs that are marked `resource: true`.
const List<Object*>& ResourceTemplates();

/// Every resource whose top object carries a T.
template <class T>
List<T*> Resources() {
    List<T*> all;
    for (Object* resource : ResourceTemplates()) {
        if (T* found = resource->Get<T>()) all.push_back(found);
    }
    return all;
}

}  // namespace Prefabs
}  // namespace tiptoe
