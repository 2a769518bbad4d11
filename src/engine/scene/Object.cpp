/*
 * Keeps the tree of objects, their effective activity and their components. Creating, switching
 * and reparenting an object all end in UpdateActivity, which settles the `active` flags of the
 * subtree first and then refreshes the components of the objects that changed. World does the
 * actual work of linking an object into a scene and of destroying it later. A component is
 * attached and registered first and woken in a separate step, which leaves room to set it up in
 * between.
 */
#include "engine/assets/Blueprint.h"
#include "engine/scene/World.h"

namespace tiptoe {

void Object::Describe(Type<Object>& type) {
    type.Property("name", &Object::Name, &Object::SetName).Field("tag", &Object::tag);
    type.Property(
        "layer", [](Object& self) { return Layer{self.layer}; },
        [](Object& self, Layer to) { self.SetLayer(to.index); });
    type.Property("active", &Object::IsActiveSelf, &Object::SetActive).Property("activeInScene", &Object::IsActive);
    type.Property("position", &Object::LocalPosition, &Object::SetLocalPosition);
    type.Property("rotation", &Object::LocalEuler, &Object::SetLocalEuler);
    type.Property("scale", &Object::LocalScale, &Object::SetLocalScale);
    type.Property("worldPosition", &Object::Position, &Object::SetPosition);
    type.Property("worldRotation", &Object::WorldEuler, &Object::SetWorldEuler);
    type.Property("parent", &Object::Parent);
    type.Operation("SetActive", &Object::SetActive).Operation("Destroy", &Object::Destroy);
    type.Operation("SetParent", [](Object& self, Object* newParent) { self.SetParent(newParent); });
    type.Operation("MoveTo", [](Object& self, Object& mark) { self.SetPose(mark.Position(), mark.Rotation()); });
}

Object& Object::Create(std::string name, Object* parent) {
    Object& object = World::NewObject(PerRun<World>().loaded.front(), parent);
    object.name = std::move(name);
    // Derives the effective state from the parent: under an inactive parent the new object stays
    // inactive.
    object.UpdateActivity();
    return object;
}

Object::~Object() {
    Untrack();
    while (!components.empty()) {
        // Components go last to first, and each leaves the list before its destructor runs, so a
        // destructor that searches its object does not meet itself.
        const std::unique_ptr<Component> last = std::move(components.back());
        components.pop_back();
    }
}

void Object::Destroy() { DestroyAfter(0); }

void Object::DestroyAfter(float seconds) { PerRun<World>().Doom(*this, seconds); }

void Object::MakePersistent() {
    // Leaves the parent with the world pose kept and the activity worked out anew; the next line
    // then only has to change the scene.
    SetParent(nullptr);
    World::Reattach(*this, PerRun<World>().persistent, nullptr);
}

void Object::SetName(std::string newName) { name = std::move(newName); }

std::string Object::Path() const { return (parent ? parent->Path() : "") + "/" + name; }

void Object::SetLayer(int newLayer) {
    if (newLayer < 0 || newLayer >= kLayerCount) RaiseOutOfRange(newLayer, kLayerCount);
    // The new layer is stored before listeners are called, and setting the same layer again calls
    // none.
    if (std::exchange(layer, newLayer) != newLayer) Send(&LayerListener::OnLayerChanged);
}

Source Object::Where() const { return blueprint ? blueprint->description.Where() : Source{}; }

bool Object::IsInstanceOf(std::string_view prefabName) const {
    return blueprint && std::ranges::find(blueprint->prefabs, prefabName) != blueprint->prefabs.end();
}

bool Object::IsTemplate() const { return scene == &PerRun<World>().templates; }

void Object::SetActive(bool on) {
    // Under an inactive ancestor this only records the wish: UpdateActivity finds the effective
    // state unchanged and stops at once.
    if (std::exchange(activeSelf, on) != on) UpdateActivity();
}

// The whole subtree learns of the change before any component hears of it.
void Object::UpdateActivity() {
    // Borrowed, so that pooled objects switch without allocating; a change within this one finds it gone.
    static std::vector<Object*> spare;
    std::vector<Object*> changed = std::exchange(spare, {});
    PropagateActivity(changed);
    RefreshComponents(changed);
    changed.clear();
    spare = std::move(changed);
}

void Object::PropagateActivity(std::vector<Object*>& changed) {
    const bool now = activeSelf && !dormant && (!parent || parent->active);
    // Children depend on this object only through `active`, so an unchanged value ends the walk
    // here.
    if (std::exchange(active, now) == now) return;
    if (!components.empty()) changed.push_back(this);
    for (Object* child : children) child->PropagateActivity(changed);
}

void Object::RefreshComponents(const std::vector<Object*>& changed) {
    for (Object* object : changed) {
        // Indexed, with the size read on each turn, so that a component added during Refresh
        // cannot invalidate the loop.
        for (size_t i = 0; i < object->components.size(); ++i) {
            Component& component = *object->components[i];
            if (!object->active) component.StopAllSequences();
            component.Refresh();
        }
    }
}

Object& Object::Root() { return parent ? parent->Root() : *this; }

bool Object::IsInside(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

List<Object*>& Object::Siblings() const { return parent ? parent->children : scene->roots; }

void Object::SetParent(Object* newParent, bool keepWorldPose) {
    if (newParent == parent) return;
    // IsInside counts the object itself, so this refuses both the object and its descendants as
    // the new parent.
    if (newParent && newParent->IsInside(*this)) throw Fault(fmt::format("{} cannot be its own ancestor", Path()));

    // Read before the move, because afterwards the same calls would go through the new parent.
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();
    World::Reattach(*this, newParent ? *newParent->scene : *scene, newParent);
    MarkMoved();
    if (keepWorldPose) {
        SetPose(position, rotation);
        // A world scale of 2 under a parent scaled by 4 becomes 0.5. A parent scaled to 0 on some
        // axis gives no finite quotient, and the local scale then stays as it was.
        const Vec3 scaleInParent = parent ? scale / parent->WorldScale() : scale;
        if (IsFinite(scaleInParent)) SetLocalScale(scaleInParent);
    }
    // Comes last so that components refreshed by the new parent's activity find the pose already
    // settled.
    UpdateActivity();
}

int Object::SiblingIndex() const { return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin()); }

void Object::SetSiblingIndex(int index) {
    List<Object*>& siblings = Siblings();
    std::erase(siblings, this);
    // The index counts places after the object was taken out: moving A to 1 in A, B, C gives B, A,
    // C. Values beyond either end are clamped.
    siblings.insert(siblings.begin() + std::clamp(index, 0, siblings.Count()), this);
    MarkMoved();
}

Object* Object::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Object* child : children) {
        if (child->name != path.substr(0, slash)) continue;
        // A namesake without the rest of the path does not end the search: for "A/B", a second
        // child A is tried when the first has no B.
        if (Object* found = slash == path.npos ? child : child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Object* Object::FindDescendant(std::string_view wanted) const {
    for (Object* child : children) {
        // Goes depth first, so a match far below the first child wins over a direct child that
        // comes later.
        if (Object* found = child->name == wanted ? child : child->FindDescendant(wanted)) return found;
    }
    return nullptr;
}

Component& Object::Attach(const TypeInfo& type) {
    if (!type.create) throw Fault(fmt::format("a {} cannot be created", type.name));
    Component& component = *components.emplace_back(type.create());
    // The component was constructed without its owner or type; both are set before World learns of
    // it.
    component.owner = this;
    component.type = &type;
    // Lets MarkMoved pass over objects on which no component listens for moves.
    hasMoveListeners |= component.Overrides(Moment::Moved);
    PerRun<World>().Register(component);
    return component;
}

void Object::Wake(Component& component) { component.Refresh(); }

Component* Object::GetByName(std::string_view typeName) const {
    const size_t hash = typeName.find('#');
    // Counts down to the wanted match: "#2" starts at 2 and reaches 0 at the second component of
    // that type. No suffix means 1. A suffix that is not a number becomes 0, which drops to -1 at
    // the first match, so nothing is found.
    double wanted = hash == typeName.npos ? 1 : ParseNumber(typeName.substr(hash + 1)).value_or(0);
    for (const auto& component : components) {
        if (component->type->IsCalled(typeName.substr(0, hash)) && --wanted == 0) return component.get();
    }
    return nullptr;
}

}  // namespace tiptoe
