#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Find.h"

namespace tiptoe {

/// The live T, else the first in the scene, which may not have woken yet; null when there is none.
template <class T>
T* FindInstance(Ref<T>& instance) {
    if (!instance) instance = Find<T>();
    return instance.Get();
}

/// As FindInstance, but a scene without one gets a bare one on a new object.
template <class T>
T* FindOrAddInstance(Ref<T>& instance, std::string objectName) {
    return FindInstance(instance) ? instance.Get() : &Object::Create(std::move(objectName)).Add<T>();
}

}  // namespace tiptoe
