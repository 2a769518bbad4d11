#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

class InteractionRaycaster;
class InventoryBase;

/// Shows the hints around the slots that suit the controls, and how to throw only while there is something to throw.
class InventoryHints : public Component {
public:
    static void Describe(Type<InventoryHints>& type);

    void OnLateUpdate() override;

private:
    Ref<InventoryBase> inventory;
    Ref<InteractionRaycaster> raycaster;
    Ref<Object> slotKeys, dropByKey, dropByTouch;
};

}  // namespace tiptoe
