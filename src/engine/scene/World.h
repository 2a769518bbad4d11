#pragma once

#include <list>
#include <unordered_map>

#include "engine/scene/Component.h"

namespace tiptoe {

/// The objects that are loaded and unloaded together.
struct Scene {
    std::string name;
    List<Object*> roots;
};

/// Owns the run's scenes and objects, and calls their components at each moment. Internal to the scene model.
class World {
public:
    World() { loaded.emplace_back(); }

    /// The first is the active one.
    std::list<Scene> loaded;
    Scene persistent, templates;

    /// An object at the end of its siblings, not yet active.
    static Object& NewObject(Scene& scene, Object* parent);
    /// Moves an object with its children to another parent or scene.
    static void Reattach(Object& object, Scene& scene, Object* parent);
    /// The top objects of the loaded scenes, then the persistent ones.
    List<Object*> Roots() const;

    void Register(Component& component);
    /// The components of each concrete type, in no particular order.
    const auto& ComponentsByType() const { return byType; }

    /// Orders components from the oldest to the newest.
    static uint64_t AgeRank(const Component* component) { return component->serial; }

    void Join(Component& component);
    void Leave(Component& component);
    /// Starts newcomers, then calls everyone who overrides the moment.
    void Dispatch(Moment moment);
    void StartNewcomers();

    void Doom(Object& object, float afterSeconds);
    void Doom(Component& component);
    void DestroyDoomed();
    void Clear(Scene& scene);
    void ClearEverything();

private:
    /// Leaving makes a gap, so that it is safe in the middle of a dispatch.
    struct Subscribers {
        std::vector<Component*> components;
        bool hasGaps = false;
    };
    struct Doomed {
        Ref<Object> object;
        float when;
    };

    void Subscribe(Component& component);
    void CloseGaps(int moment);
    template <void (Component::*method)()>
    void CallAll(Moment moment, std::string_view name);

    void DestroyNow(const std::vector<Ref<Object>>& objects);
    static void SayGoodbye(Component& component);
    void Forget(Component& component);
    void Delete(Object& object);

    std::unordered_map<const TypeInfo*, std::vector<Component*>> byType;
    std::array<Subscribers, kRecurringMoments> subscribers;
    std::vector<Ref<Component>> newcomers, doomedComponents;
    std::vector<Ref<Object>> doomedObjects;
    std::vector<Doomed> doomedLater;
    uint64_t nextSerial = 0;
};

}  // namespace tiptoe
