#include "frontend/props/SceneProps.h"

#include "engine/render/Renderer.h"

namespace tiptoe {

void ThingsWeNeedToTurnOff::Describe(Type<ThingsWeNeedToTurnOff>& type) {
    using T = ThingsWeNeedToTurnOff;
    type.Field("AllObjectsAreNotNecessary", &T::AllObjectsAreNotNecessary);
    type.Field("AllSkinRenderes", &T::AllSkinRenderes).Field("Un_necessary_objects", &T::Un_necessary_objects);
    type.Operation("AllSkinsRendersOff", &T::AllSkinsRendersOff);
    type.Operation("DisableAllUnnecessaryObjects", &T::DisableAllUnnecessaryObjects);
}

void ThingsWeNeedToTurnOff::AllSkinsRendersOff() {
    for (const Ref<Renderer>& renderer : AllSkinRenderes) renderer->SetEnabled(false);
    for (const Ref<Object>& object : Un_necessary_objects) object->SetActive(false);
}

void ThingsWeNeedToTurnOff::DisableAllUnnecessaryObjects() {
    for (const Ref<Object>& object : AllObjectsAreNotNecessary)
        if (object) object->SetActive(false);
}

}  // namespace tiptoe
