#pragma once

#include <string>

#include "engine/scene/Find.h"

namespace tiptoe {

/// Where a class keeps the one T of the scene, as a static of its own: the T that took the place at its creation,
/// else the first one found in the loaded scenes the first time it is asked for. A destroyed T leaves the place empty,
/// and the next question looks again.
template <class T>
class SceneInstance {
public:
    /// The kept T, else the first active one (or inactive too, when asked), which may not have woken yet; null when
    /// the scene has none.
    T* Get(bool includeInactive = false) {
        if (!kept) kept = Find<T>(includeInactive);
        return kept.Get();
    }

    /// As Get, but a scene without one gets a bare T on a new object of that name, which is kept.
    T* GetOrAdd(std::string objectName, bool includeInactive = false) {
        if (!Get(includeInactive)) kept = Object::Create(std::move(objectName)).template Add<T>();
        return kept.Get();
    }

    /// The first-come rule, for T's OnCreate: keeps `self` and returns true, or, when another T is kept already,
    /// destroys the object of `self` and returns false.
    bool Claim(T& self) { return ClaimInstance(kept, self); }

    /// For T's OnCreate where a later T is left alive: keeps `self` only when none is kept.
    void KeepFirst(T& self) {
        if (!kept) kept = self;
    }

private:
    Ref<T> kept;
};

}  // namespace tiptoe
