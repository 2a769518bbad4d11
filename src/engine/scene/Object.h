#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/List.h"
#include "engine/base/Ref.h"
#include "engine/describe/Type.h"
#include "engine/math/Math.h"
#include "engine/scene/Layers.h"

namespace tiptoe {

class Component;
struct Blueprint;
struct Scene;

/// A named place in a scene's tree that carries components. Include Component.h to use it.
class Object final : public Tracked {
public:
    static void Describe(Type<Object>& type);

    /// A new, active, empty object under the parent, or at the top of the active scene.
    static Object& Create(std::string name, Object* parent = nullptr);
    ~Object() override;

    /// Destroys it with its children at the end of the frame.
    void Destroy();
    void DestroyAfter(float seconds);
    /// It or an ancestor will be destroyed at the end of this frame.
    bool IsDoomed() const { return doomed || (parent && parent->IsDoomed()); }
    /// Moves it to the top of the tree, where it outlives scene loads.
    void MakePersistent();

    const std::string& Name() const { return name; }
    void SetName(std::string newName);
    /// "/House/Kitchen/Stove"
    std::string Path() const;
    const std::string& Tag() const { return tag; }
    bool HasTag(std::string_view wanted) const { return tag == wanted; }
    void SetTag(std::string_view newTag) { tag = newTag; }
    int GetLayer() const { return layer; }
    void SetLayer(int newLayer);
    /// Where content describes it; empty for an object made in code.
    Source Where() const;
    bool IsInstanceOf(std::string_view prefabName) const;
    /// Part of a prefab's template rather than of a scene.
    bool IsTemplate() const;

    bool IsActiveSelf() const { return activeSelf; }
    /// It and all its ancestors are active.
    bool IsActive() const { return active; }
    void SetActive(bool on);

    // The tree.
    Object* Parent() const { return parent; }
    Object& Root();
    const List<Object*>& Children() const { return children; }
    /// True for the object itself too.
    bool IsInside(const Object& ancestor) const;
    void SetParent(Object* newParent, bool keepWorldPose = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// Follows "Child/Grandchild"; null when there is none.
    Object* FindChild(std::string_view path) const;
    /// The first of that name at any depth below.
    Object* FindDescendant(std::string_view wanted) const;

    // The pose relative to the parent.
    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEuler() const { return EulerAngles(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 scale);

    // The pose in the world.
    const Mat4& WorldMatrix() const;
    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 WorldEuler() const { return EulerAngles(Rotation()); }
    /// The product of the scales above; exact unless a scaled ancestor has a turned child.
    Vec3 WorldScale() const;
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetWorldEuler(Vec3 degrees) { SetRotation(Euler(degrees)); }
    void SetPose(Vec3 position, Quat rotation);
    /// Turns about its own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(localRotation * Euler(degrees)); }
    void LookAt(Vec3 point, Vec3 up = kUp) { SetRotation(LookRotation(point - Position(), up)); }
    Vec3 PointToWorld(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
    Vec3 PointToLocal(Vec3 world) const;
    Vec3 DirectionToWorld(Vec3 local) const { return Rotation() * local; }
    Vec3 DirectionToLocal(Vec3 world) const { return glm::conjugate(Rotation()) * world; }

    // Components. T may be a base class or an interface; a search that finds nothing gives null.
    template <class T>
    T& Add() {
        return Add<T>([](T&) {});
    }
    /// `setUp` runs before the component's OnCreate.
    template <class T, class SetUp>
    T& Add(SetUp&& setUp) {
        static_cast<void>(detail::addedByCode<T>);
        T& component = static_cast<T&>(Attach(TypeOf<T>()));
        setUp(component);
        Wake(component);
        return component;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    /// As Get, but a missing component is a fault.
    template <class T>
    T& Require() const {
        T* found = Get<T>();
        if (!found) RaiseEmpty("search for", typeid(T));
        return *found;
    }
    template <class T>
    List<T*> GetAll() const {
        List<T*> all;
        Collect(all);
        return all;
    }
    /// On this object or the nearest ancestor.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }
    /// On this object or below, parents before their children.
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        const List<T*> all = GetAllInChildren<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    template <class T>
    List<T*> GetAllInChildren(bool includeInactive = false) const {
        List<T*> all;
        VisitTree(includeInactive, [&all](const Object& object) { object.Collect(all); });
        return all;
    }
    /// By the name content uses for its type; "AudioSource#2" is the second of them.
    Component* GetByName(std::string_view typeName) const;

    /// Calls a listener interface on every created component here that has it, disabled ones too, surviving faults.
    template <class Listener, class... Params, class... Args>
    void Send(void (Listener::*method)(Params...), Args&&... args);

    /// Visits this object and those below, parents first. Children that are switched off are skipped unless asked for.
    template <class Visitor>
    void VisitTree(bool includeInactive, const Visitor& visit) const {
        visit(const_cast<Object&>(*this));
        for (size_t i = 0; i < children.size(); ++i) {
            if (includeInactive || children[i]->activeSelf) children[i]->VisitTree(includeInactive, visit);
        }
    }

private:
    friend class Component;
    friend class SceneBuilder;
    friend class World;

    Object() = default;

    template <class T>
    void Collect(List<T*>& all) const {
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
        }
    }
    Component& Attach(const TypeInfo& type);
    static void Wake(Component& component);
    List<Object*>& Siblings() const;
    void UpdateActivity();
    void PropagateActivity(std::vector<Object*>& changed);
    static void RefreshComponents(const std::vector<Object*>& changed);
    void MarkMoved();

    Vec3 localPosition{0};
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1};
    mutable Mat4 worldMatrix{1};
    mutable Quat worldRotation{1, 0, 0, 0};
    /// The two above are out of date, and so are those of every descendant.
    mutable bool moved = true;
    bool hasMoveListeners = false;
    bool activeSelf = true, active = false, doomed = false;
    /// Held inactive whatever it is told: while it is built or torn down, and for good as a template.
    bool dormant = false;
    int layer = 0;

    Object* parent = nullptr;
    Scene* scene = nullptr;
    List<Object*> children;
    std::vector<std::unique_ptr<Component>> components;
    std::string name, tag = "Untagged";
    std::shared_ptr<const Blueprint> blueprint;
};

/// A listener for components that must follow their object's layer.
struct LayerListener {
    virtual void OnLayerChanged() = 0;
};

}  // namespace tiptoe
