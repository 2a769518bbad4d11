/*
 * Finds item templates by id and ties the inventory to the computer game's own message line and
 * sound source. The templates are gathered into one list held through PerRun, which item, icon and
 * inventory lookups all search.
 */
#include "minigame/inventory/VeskInventory.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Fault.h"
#include "engine/scene/Prefabs.h"

namespace tiptoe {
namespace {

struct VeskItemTemplates {
    List<VeskItem*> _items = Prefabs::Resources<VeskItem>();
};

}  // namespace

const Item* VeskItem::FindTemplate() const { return VeskItemDisplayManager::GetItem(id); }

// A linear search in which the first template wins if two share an id.
Item* VeskItemDisplayManager::GetItem(const std::string& id) {
    const List<VeskItem*>& templates = PerRun<VeskItemTemplates>()._items;
    if (const auto found = std::ranges::find(templates, id, &Item::id); found != templates.end()) return *found;
    Faults::Report("VeskItemDisplayManager",
                   fmt::format("There is no item template of the computer's game with the id '{}'", id));
    return nullptr;
}

Asset<Sprite> VeskItemDisplayManager::GetItemIcon(const std::string& id) {
    Item* item = GetItem(id);
    return item ? item->Icon() : nullptr;
}

void VeskInventory::Describe(Type<VeskInventory>& type) {
    type.Base<InventoryBase>().Field("_savedItems", &VeskInventory::_savedItems);
    type.Operation("RemoveAllItems", &VeskInventory::RemoveAllItems);
}

void VeskInventory::OnCreate() {
    Instance = this;
    // The base is handed the saved array before its own OnCreate runs; keep this order.
    KeepSlotsIn(_savedItems);
    InventoryBase::OnCreate();
}

// Needs the message controller to exist already, whereas a missing sound source merely skips the
// clip.
InventoryMessageController& VeskInventory::MessageLine() const { return *VeskInventoryMessageController::Instance; }

void VeskInventory::PlayClipUsingGlobalAudio(const Asset<AudioClip>& clip) const {
    if (clip && VeskGlobalAudioSource::Instance) VeskGlobalAudioSource::Instance->PlayOneShot(clip);
}

}  // namespace tiptoe
