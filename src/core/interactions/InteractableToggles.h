#pragma once

#include "core/interactions/Interactable.h"
#include "engine/scene/EventList.h"

namespace tiptoe {

/// When asked, raises one event list if any of its interactables is open, and the other if none is.
class Event_Toggle_Interactable : public Component {
public:
    static void Describe(Type<Event_Toggle_Interactable>& type);

    void UpdateToggleObject();

    List<Ref<Interactable>> interactableObjectsToCheck;
    EventList eventClosed, eventOpened;
};

/// When asked, shows the meshes below it only if one of its interactables is open: what a cupboard holds, say.
class InteractableToggleObjects : public Component {
public:
    static void Describe(Type<InteractableToggleObjects>& type);

    void OnStart() override;
    void ToggleObjects(bool shouldShow);
    void UpdateToggleObject();

    bool DisableOnStart = true;
    List<Ref<Interactable>> interactableObjectsToCheck;

private:
    List<Ref<Object>> objectsToToggle;
};

}  // namespace tiptoe
