/*
 * Ties the shared slot inventory to the house: the message line, the item templates and the sound
 * come from global services, and a full row can trade its selected item for a new one.
 */
#include "core/inventory/Inventory.h"

#include "core/inventory/InventoryMessageController.h"
#include "core/inventory/InventoryUI.h"
#include "core/inventory/Item.h"
#include "core/services/SharedAudio.h"

namespace tiptoe {
namespace {

/// The one item that is never dropped to make room.
constexpr std::string_view kHose = "Hose";

}  // namespace

void Inventory::Describe(Type<Inventory>& type) {
    type.Base<InventoryBase>().Field("_savedItems", &Inventory::_savedItems);
}

void Inventory::OnCreate() {
    Instance = this;
    KeepSlotsIn(_savedItems);
    InventoryBase::OnCreate();
}

InventoryMessageController& Inventory::MessageLine() const { return *InventoryMessageController::Instance; }

Item* Inventory::TemplateOf(const std::string& id) const { return ItemDisplayManager::FindItem(id); }

void Inventory::PlayClipUsingGlobalAudio(const Asset<AudioClip>& clip) const { GlobalAudioSource::Play(clip); }

bool Inventory::SwapIn(Item& item) {
    const Item* selected = SelectedItem();
    // The throw must be certain before DropReplaceItem runs. If it did not happen, the AddItem
    // that follows would find the row still full and come back here without end.
    if (!selected || selected->id == kHose || !Screen().canDropItem) return false;
    Screen().DropReplaceItem(item);
    return true;
}

}  // namespace tiptoe
