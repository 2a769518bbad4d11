/*
 * Switches three hint objects late in each frame, from the raycaster's touch state and the
 * inventory's selection. The two drop hints exclude each other, and both stay hidden while nothing
 * is selected or dropping is off.
 */
#include "core/inventory/InventoryHints.h"

#include "core/interactions/InteractionRaycaster.h"
#include "core/inventory/InventoryUI.h"

namespace tiptoe {

void InventoryHints::Describe(Type<InventoryHints>& type) {
    using T = InventoryHints;
    type.Field("inventory", &T::inventory).Field("raycaster", &T::raycaster).Field("slotKeys", &T::slotKeys);
    type.Field("dropByKey", &T::dropByKey).Field("dropByTouch", &T::dropByTouch);
}

void InventoryHints::OnLateUpdate() {
    const bool touch = raycaster->UsesTouch();
    const bool canDrop = inventory->SelectedItem() && inventory->Screen().canDropItem;
    slotKeys->SetActive(!touch);
    dropByKey->SetActive(canDrop && !touch);
    dropByTouch->SetActive(canDrop && touch);
}

}  // namespace tiptoe
