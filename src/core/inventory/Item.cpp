/*
 * Counts the uses of a carried item and finds item templates by id. Lookups go through `FindItem`,
 * which searches one list of prefabs held for the run. `GetItem` adds a fault for a miss, and
 * `GetItemIcon` builds on that.
 */
#include "core/inventory/Item.h"

#include "core/localisation/Localization.h"
#include "core/saving/SaveableObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Prefabs.h"
#include "monetisation/ads/AdsManager.h"

namespace tiptoe {
namespace {

struct ItemTemplates {
    List<Item*> _items = Prefabs::Resources<Item>();
};

}  // namespace

void Item::Describe(Type<Item>& type) {
    type.Field("id", &Item::id).Field("itemName", &Item::itemName).Field("inventoryIcon", &Item::inventoryIcon);
    type.Field("usageCount", &Item::usageCount);
    type.Field("throwPower", &Item::throwPower).Field("aimingThrowPower", &Item::aimingThrowPower);
}

void Item::OnCheckContent() {
    Localization::CheckPhrase(*this, itemName);
    if (!Owner().Get<Rigidbody>()) Mistake("an item needs a Rigidbody to be thrown");
    if (!FindTemplate()) Mistake(fmt::format("no prefab with `resource: true` has the item '{}'", id));
}

const Item* Item::FindTemplate() const { return ItemDisplayManager::FindItem(id); }

// A count of 1 falls to 0 and gives true. The default -1 goes on to -2 and -3, so it never meets
// 0, and the floor keeps the subtraction from overflowing.
bool Item::Use() {
    if (usageCount.Value > std::numeric_limits<int>::min()) --usageCount.Value;
    OnUsed();
    return usageCount.Value == 0;
}

void Item::OnUsed() const { AdsManager::Analytics(itemName + "Use"); }

Rigidbody& Item::ItemRigidBody() const { return Owner().Require<Rigidbody>(); }

std::string Item::ObjectGuid() const {
    const auto* saveable = Owner().Get<SaveableObject>();
    return saveable ? saveable->ObjectGuid() : "";
}

const Asset<Sprite>& Item::Icon() {
    // Made on the first request and stored in the field, so later calls reuse it. Through
    // `GetItemIcon` that field is the template's own.
    if (!inventoryIcon) inventoryIcon = Sprite::OfModel(Owner());
    return inventoryIcon;
}

Item* ItemDisplayManager::FindItem(const std::string& id) {
    const List<Item*>& templates = PerRun<ItemTemplates>()._items;
    // If several templates have the same id, the first in the list is taken.
    const auto found = std::ranges::find(templates, id, &Item::id);
    return found == templates.end() ? nullptr : *found;
}

Item* ItemDisplayManager::GetItem(const std::string& id) {
    Item* item = FindItem(id);
    if (!item) Faults::Report("ItemDisplayManager", fmt::format("There is no item template with the id '{}'", id));
    return item;
}

Asset<Sprite> ItemDisplayManager::GetItemIcon(const std::string& id) {
    Item* item = GetItem(id);
    return item ? item->Icon() : nullptr;
}

}  // namespace tiptoe
