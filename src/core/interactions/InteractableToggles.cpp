/*
 * Turns the open state of a group of interactables into one yes or no, then fires an event list or
 * shows and hides objects by it. Neither component watches the group: something has to call
 * `UpdateToggleObject()` after a change.
 */
#include "core/interactions/InteractableToggles.h"

#include "engine/render/MeshRenderer.h"

namespace tiptoe {
namespace {

// An empty list counts as closed.
bool IsAnyOpen(const List<Ref<Interactable>>& interactables) {
    return std::ranges::any_of(interactables, [](const Ref<Interactable>& each) { return each->IsOpened(); });
}

}  // namespace

void Event_Toggle_Interactable::Describe(Type<Event_Toggle_Interactable>& type) {
    using T = Event_Toggle_Interactable;
    type.Field("interactableObjectsToCheck", &T::interactableObjectsToCheck);
    type.Field("eventClosed", &T::eventClosed).Field("eventOpened", &T::eventOpened);
    type.Operation("UpdateToggleObject", &T::UpdateToggleObject);
}

// Keeps no earlier result, so repeated calls invoke the same list again.
void Event_Toggle_Interactable::UpdateToggleObject() {
    (IsAnyOpen(interactableObjectsToCheck) ? eventOpened : eventClosed).Invoke();
}

void InteractableToggleObjects::Describe(Type<InteractableToggleObjects>& type) {
    using T = InteractableToggleObjects;
    type.Field("DisableOnStart", &T::DisableOnStart)
        .Field("interactableObjectsToCheck", &T::interactableObjectsToCheck);
    type.Operation("ToggleObjects", &T::ToggleObjects).Operation("UpdateToggleObject", &T::UpdateToggleObject);
}

void InteractableToggleObjects::OnStart() {
    Owner().VisitTree(true, [this](Object& object) {
        // The owner itself is left out, so hiding the meshes does not switch off the object that
        // carries this component.
        if (&object != &Owner() && object.Get<MeshRenderer>()) objectsToToggle.push_back(object);
    });
    // Hides them even if an interactable starts open; the next update corrects that.
    if (DisableOnStart) ToggleObjects(false);
}

void InteractableToggleObjects::ToggleObjects(bool shouldShow) {
    for (const Ref<Object>& object : objectsToToggle) {
        if (object) object->SetActive(shouldShow);
    }
}

void InteractableToggleObjects::UpdateToggleObject() { ToggleObjects(IsAnyOpen(interactableObjectsToCheck)); }

}  // namespace tiptoe
