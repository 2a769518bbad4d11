#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

class Renderer;

/// What the friend's ending hides while it plays: models and the on-screen hints that would stand in its way.
class ThingsWeNeedToTurnOff : public Component {
public:
    static void Describe(Type<ThingsWeNeedToTurnOff>& type);

    void AllSkinsRendersOff();
    void DisableAllUnnecessaryObjects();

    List<Ref<Object>> AllObjectsAreNotNecessary;
    List<Ref<Renderer>> AllSkinRenderes;
    List<Ref<Object>> Un_necessary_objects;
};

}  // namespace tiptoe
