#pragma once

#include <mutex>

#include "engine/scene/Find.h"

namespace tiptoe {

/// Base of a component that makes itself, on a persistent object, when it is first asked for.
template <class T>
class Singleton : public Component {
public:
    /// Null once a T has been destroyed, which is taken for the end of the run.
    static T* Instance() {
        Shared& shared = PerRun<Shared>();
        if (shared.applicationIsQuitting) {
            Log::Warning(
                "[Singleton] Instance '{}' already destroyed on application quit. Won't create again - returning null.",
                Name());
            return nullptr;
        }
        const std::scoped_lock lock(shared._lock);
        if (!shared._instance) FindOrCreate(shared._instance);
        return shared._instance.Get();
    }

    void OnDestroy() override { PerRun<Shared>().applicationIsQuitting = true; }

private:
    struct Shared {
        Ref<T> _instance;
        std::recursive_mutex _lock;
        bool applicationIsQuitting = false;
    };

    static std::string Name() { return NameOfType(typeid(T)); }

    static void FindOrCreate(Ref<T>& instance) {
        const List<T*> found = FindAll<T>();
        if (found.empty()) {
            Object& object = Object::Create("~" + Name());
            object.MakePersistent();
            object.Add<T>([&instance](T& made) { instance = made; });
            Log::Info(
                "[Singleton] An instance of {} is needed in the scene, so '{}' was created to survive scene loads.",
                Name(), object.Name());
            return;
        }
        instance = found[0];
        if (found.Count() > 1) {
            // Two were made, by content or by code: a slip either way.
            Faults::Report(
                "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopenning "
                "the scene might fix it.");
        } else {
            Log::Info("[Singleton] Using instance already created: {}", instance->Owner().Name());
        }
    }
};

}  // namespace tiptoe
