/*
 * Mirrors an object's pose, switches and parenting into holders for the save system. Callbacks
 * refresh the holders just before data is saved. After a load, the values that came from the file
 * are written back to the object, and once more when the level's data is in. Destruction is
 * flagged and handed to the save system at once.
 */
#include "core/saving/SaveableObject.h"

#include "core/saving/SaveSystem.h"
#include "engine/physics/CharacterController.h"

namespace tiptoe {

void SaveableObject::Describe(Type<SaveableObject>& type) {
    type.Base<SaveableStagelet>().Field("saveableParameters", &SaveableObject::saveableParameters);
    type.Property("ObjectGuid", &SaveableObject::ObjectGuid);
}

void SaveableObject::SubscribeForSaving(ISaveSystem& saveSystem) {
    saveSystem.OnDataLoaded.Add(this, &SaveableObject::HandleLevelLoaded);
    SubscribeSaving();
}

void SaveableObject::SubscribeSaving() {
    // The live state is read when the event fires, not when it is subscribed to. The holder is
    // captured by reference, which works because it is a member of this component.
    const auto refresh = [this](auto& holder, auto read) {
        holder.OnBeforeDataSaved.Add(this, [&holder, read] { holder.Value = read(); });
    };
    refresh(saveableParameters.Position, [this] { return Owner().Position(); });
    refresh(saveableParameters.Rotation, [this] { return Owner().Rotation(); });
    refresh(saveableParameters.IsActive, [this] { return Owner().IsActiveSelf(); });
    refresh(saveableParameters.IsEnabled, [this] { return IsEnabled(); });
    refresh(saveableParameters.IsParented, [this] { return Owner().Parent() != nullptr; });
}

void SaveableObject::OnObjectLoaded() {
    // What the file has no record of stays as the scene has it.
    const SaveableParameters& saved = saveableParameters;
    if (saved.IsEnabled.IsLoaded) SetEnabled(saved.IsEnabled);
    if (saved.IsActive.IsLoaded) Owner().SetActive(saved.IsActive);
    if (saved.Rotation.IsLoaded) Owner().SetRotation(saved.Rotation);
    if (saved.Position.IsLoaded) PlaceAt(saved.Position);
    if (saved.WasDestroyed) Destroy();
}

void SaveableObject::HandleLevelLoaded() {
    OnObjectLoaded();
    // Only a saved false is acted on: the record does not say which parent the object had, so true
    // leaves the parent as it is.
    if (saveableParameters.IsParented.IsLoaded && !saveableParameters.IsParented) Owner().SetParent(nullptr);
}

void SaveableObject::PlaceAt(Vec3 position) {
    auto* controller = Owner().Get<CharacterController>();
    // The controller is off while the position is written; an object without one is moved
    // directly.
    if (controller) controller->SetEnabled(false);
    Owner().SetPosition(position);
    if (controller) controller->SetEnabled(true);
}

void SaveableObject::OnDestroy() {
    saveableParameters.WasDestroyed.Value = true;
    if (auto* saveSystem = ServiceLocator::Get<ISaveSystem>()) saveSystem->SaveObject(*this);
}

}  // namespace tiptoe
