#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

/// The running components of one kind, in the order they were enabled.
template <class T>
struct Running {
    static std::vector<T*>& All() { return PerRun<Running>().components; }
    static void Add(T* component) { All().push_back(component); }
    static void Remove(T* component) { std::erase(All(), component); }

    std::vector<T*> components;
};

}  // namespace tiptoe
