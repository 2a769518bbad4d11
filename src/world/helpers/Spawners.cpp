/*
 * Creates, removes and toggles objects for content. The three spawners differ in what stops them:
 * an index out of range, an object that already has the prefab's tag, or a parent that already has
 * a child. ObjectController gathers its list at the start and switches those objects together
 * afterwards.
 */
#include "world/helpers/Spawners.h"

#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Find.h"
#include "engine/scene/Prefabs.h"

namespace tiptoe {

void SpawnItems::Describe(Type<SpawnItems>& type) {
    using T = SpawnItems;
    type.Field("pointSpawn", &T::pointSpawn).Field("items", &T::items).Field("itemsLayerName", &T::itemsLayerName);
    type.Operation("SpawnItemAtIndex", &T::SpawnItemAtIndex);
}

void SpawnItems::SpawnItemAtIndex(int index) {
    if (!items.HasIndex(index)) return Log::Warning("Индекс вне диапазона массива.");
    Object& item = Instantiate(*items[index], pointSpawn->Position(), pointSpawn->Rotation());
    // The layer is kept as a name and read through the content reader, which yields the index that
    // SetLayer takes.
    item.SetLayer(Reader().Read<Layer>(Node::MakeText(itemsLayerName, Owner().Where())).index);
    // A prefab without a body gets one, and either way it ends up not kinematic, so physics moves
    // the item.
    Rigidbody* body = item.Get<Rigidbody>();
    (body ? *body : item.Add<Rigidbody>()).SetKinematic(false);
}

void SpawnPrefab::Describe(Type<SpawnPrefab>& type) {
    using T = SpawnPrefab;
    type.Field("prefab", &T::prefab)
        .Field("position", &T::position)
        .Field("rotation", &T::rotation)
        .Operation("Spawn", &T::Spawn);
}

void SpawnPrefab::Spawn() {
    // The check is by tag, not by prefab: any object found with the same tag blocks the spawn,
    // even one made from another prefab.
    if (!FindWithTag(prefab->Tag())) Instantiate(*prefab, position, rotation);
}

void SpawnPrefabChildren::Describe(Type<SpawnPrefabChildren>& type) {
    using T = SpawnPrefabChildren;
    type.Field("prefab", &T::prefab).Field("parent", &T::parent).Field("localPosition", &T::localPosition);
    type.Field("rotation", &T::rotation).Field("enable", &T::enable);
    type.Operation("Spawn", &T::Spawn).Operation("SetEnable", &T::SetEnable);
}

void SpawnPrefabChildren::Spawn() {
    // Any child blocks the spawn, whatever it is, so repeated calls don't pile up copies; once the
    // parent is empty, the next call spawns again.
    if (!enable || !parent->Children().empty()) return;
    // Position and rotation are given relative to the parent and turned into world values here.
    // The parent's rotation goes on the left, so that the prefab's own is applied within the
    // parent's frame.
    Instantiate(*prefab, parent->PointToWorld(localPosition), parent->Rotation() * rotation, parent.Get());
}

void Destroy_Object::Describe(Type<Destroy_Object>& type) {
    using T = Destroy_Object;
    type.Field("timer", &T::timer).Field("destroyOnStart", &T::destroyOnStart);
    type.Operation("DestroyObject", &T::DestroyObject).Operation("Destroy", [](T& self) { self.Owner().Destroy(); });
}

void Destroy_Object::OnStart() {
    if (destroyOnStart) DestroyObject();
}

void ObjectController::Describe(Type<ObjectController>& type) {
    type.Field("DisableOnStart", &ObjectController::DisableOnStart)
        .Operation("ToggleObjects", &ObjectController::ToggleObjects);
}

void ObjectController::OnStart() {
    for (MeshRenderer* mesh : Owner().GetAllInChildren<MeshRenderer>(true)) {
        // The owner's own mesh is left out, so that switching the list off doesn't deactivate the
        // object holding this component.
        if (&mesh->Owner() != &Owner()) objectsToToggle.push_back(mesh->Owner());
    }
    // Has to follow the loop, since before it the list has nothing to switch off.
    if (DisableOnStart) ToggleObjects(false);
}

void ObjectController::ToggleObjects(bool on) {
    for (const Ref<Object>& object : objectsToToggle) object->SetActive(on);
}

}  // namespace tiptoe
