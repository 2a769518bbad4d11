/*
 * Registers the inventory's component types with the type registry in a single call.
 */
#include "core/inventory/Types.h"

#include "core/inventory/Inventory.h"
#include "core/inventory/InventoryHints.h"
#include "core/inventory/InventoryMessageController.h"
#include "core/inventory/InventoryUI.h"
#include "core/inventory/Item.h"
#include "core/inventory/TrajectoryRenderer.h"
#include "engine/describe/TypeRegistry.h"

namespace tiptoe {

void RegisterInventoryTypes(TypeRegistry& types) {
    // `ItemUI` has no include of its own above: its definition comes in through InventoryUI.h.
    types.Add<Item, Inventory, InventoryUI, ItemUI, InventoryMessageController, InventoryHints, TrajectoryRenderer>();
}

}  // namespace tiptoe
