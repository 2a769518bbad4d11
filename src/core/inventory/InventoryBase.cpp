/*
 * Keeps a fixed row of item slots and handles picking up, throwing, using up, combining, saving
 * and loading. The slots hold references, while the carried objects lie switched off under
 * itemContainersRoot until Throw puts them back in the world. The selected slot is not stored here
 * but asked of the InventoryUI on the same object, which redraws on OnInventoryUpdated.
 */
#include "core/inventory/InventoryBase.h"

#include "core/inventory/InventoryMessageController.h"
#include "core/inventory/InventoryUI.h"
#include "core/inventory/Item.h"
#include "core/inventory/ItemUI.h"
#include "core/saving/SaveableObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Find.h"
#include "engine/scene/Prefabs.h"

namespace tiptoe {
namespace {

constexpr float kTakenMessageSeconds = 2;

// An empty slot matches no id, so callers need no null check of their own.
bool Is(const Ref<Item>& item, const std::string& id) { return item && item->id == id; }

}  // namespace

void InventoryBase::Describe(Type<InventoryBase>& type) {
    using T = InventoryBase;
    type.Base<SaveableStagelet>();
    type.Field("itemsUIRoot", &T::itemsUIRoot).Field("itemContainersRoot", &T::itemContainersRoot);
    type.Field("itemThrowRoot", &T::itemThrowRoot).Field("combinationConfig", &T::combinationConfig);
    type.Field("throwPower", &T::throwPower).Field("_aimingThrowPower", &T::_aimingThrowPower);
    type.Field("_items", &T::_items).Field("_isAiming", &T::_isAiming);
    // Counts the slots, empty ones included, not the items carried.
    type.Property("_itemCount", [](T& self) { return self._items.Count(); });
    type.Operation("AddItem", &T::AddItem).Operation("RemoveItemWithID", &T::RemoveItemWithID);
    type.Operation("RemoveAll", &T::RemoveAll);
}

void InventoryBase::OnCreate() {
    // AddItem looks for a place among existing slots, so the row must have its full length before
    // the carried items go in.
    _items.resize(itemsUIRoot->GetAllInChildren<ItemUI>(true).size());
    const List<Item*> carried = itemContainersRoot->GetAllInChildren<Item>(true);
    for (Item* item : carried) AddItem(*item);
    // AddItem raises the update for each item it takes; an empty start raises it here, so
    // listeners hear of the row either way.
    if (carried.empty()) OnInventoryUpdated.Raise(_items);
}

void InventoryBase::OnEnable() {
    Screen().OnBeginAiming.Add(this, [this] { _isAiming = true; });
    Screen().OnEndAiming.Add(this, [this] { _isAiming = false; });
}

void InventoryBase::OnDisable() {
    // The end of aiming cannot arrive once the handlers are gone, and a flag left on would give
    // later throws the aimed power.
    _isAiming = false;
    Screen().OnBeginAiming.RemoveAll(this);
    Screen().OnEndAiming.RemoveAll(this);
}

InventoryUI& InventoryBase::Screen() const { return Owner().Require<InventoryUI>(); }

bool InventoryBase::HasItemWithID(const std::string& id) const {
    return std::ranges::any_of(_items, [&id](const Ref<Item>& item) { return Is(item, id); });
}

bool InventoryBase::IsHolding(const std::string& id) const { return Is(SelectedItem(), id); }

Item* InventoryBase::SelectedItem() const {
    const int slot = Screen().SelectedSlot();
    return _items.HasIndex(slot) ? _items[slot].Get() : nullptr;
}

bool InventoryBase::AddItem(Item& item) {
    const auto free = std::ranges::find(_items, Ref<Item>());
    if (free == _items.end()) {
        // An override that makes room calls AddItem again, and that inner call does the stowing,
        // the message and the update.
        if (SwapIn(item)) return true;
        OnItemFailedPickUp.Raise();
        return false;
    }
    *free = item;
    Stow(item);
    MessageLine().DisplayMessage(item.itemName, kTakenMessageSeconds);
    OnInventoryUpdated.Raise(_items);
    return true;
}

void InventoryBase::Stow(Item& item) {
    item.Owner().SetActive(false);
    item.Owner().SetParent(&*itemContainersRoot);
    item.Owner().SetLocalPosition(Vec3(0));
}

void InventoryBase::RemoveItem(int slotIndex, bool isThrow) {
    if (isThrow && !_items[slotIndex]) return;
    // The slot is emptied before the event, so listeners see the final row. Without a throw the
    // object is not destroyed here: it stays switched off under its container, where ItemOf can
    // still find it by its guid.
    const Ref<Item> item = std::exchange(_items[slotIndex], nullptr);
    if (isThrow) Throw(*item);
    OnInventoryUpdated.Raise(_items);
}

void InventoryBase::Throw(Item& item) {
    Object& object = item.Owner();
    object.SetPose(itemThrowRoot->Position(), itemThrowRoot->Rotation());
    object.SetParent(nullptr);
    object.SetActive(true);

    // With the default powers and an item whose factors are both 2, a plain throw leaves at 1.5 *
    // 2 = 3 metres a second and an aimed one at 3 * 2 = 6. InventoryUI::DrawTrajectory repeats the
    // aimed product, so change both together.
    const float speed = _isAiming ? _aimingThrowPower * item.aimingThrowPower : throwPower * item.throwPower;
    Rigidbody& body = item.ItemRigidBody();
    // An item may rest on its shelf as a kinematic body; once thrown it falls like any other.
    body.SetKinematic(false);
    body.WakeUp();
    body.SetAngularVelocity(Vec3(0));
    body.SetVelocity(Normalized(itemThrowRoot->Forward()) * speed);
}

void InventoryBase::RemoveItemWithID(const std::string& id) {
    for (int slot = 0; slot < _items.Count(); ++slot) {
        if (Is(_items[slot], id)) RemoveItem(slot, false);
    }
}

void InventoryBase::RemoveAll() {
    for (int slot = 0; slot < _items.Count(); ++slot) RemoveItem(slot, false);
}

void InventoryBase::UseSelected(const std::string& id) {
    if (IsHolding(id) && SelectedItem()->Use()) RemoveItem(Screen().SelectedSlot(), false);
}

bool InventoryBase::Compare(const CombinationConfig& config, const std::string& itemA, const std::string& itemB) {
    return (config.itemA.Id == itemA && config.itemB.Id == itemB) ||
           (config.itemA.Id == itemB && config.itemB.Id == itemA);
}

bool InventoryBase::MoveItem(int slotFrom, int slotTo) {
    // Covers two empty slots as well. Past this block both slots hold items, so their ids can be
    // read.
    if (!_items[slotFrom] || !_items[slotTo]) {
        std::swap(_items[slotFrom], _items[slotTo]);
        OnInventoryUpdated.Raise(_items);
        return true;
    }
    if (slotFrom == slotTo || !combinationConfig) return false;
    const auto& configs = combinationConfig->configs;
    const auto config = std::ranges::find_if(configs, [&](const CombinationConfig& each) {
        return Compare(each, _items[slotFrom]->id, _items[slotTo]->id);
    });
    if (config == configs.end()) return false;

    PlayClipUsingGlobalAudio(config->combineSound);
    // Both sources go first, so two results fit even in a full row. A result takes the first free
    // slot, not slotTo: combining slots 1 and 3 while slot 0 is empty puts it in slot 0.
    RemoveItem(slotFrom, false);
    RemoveItem(slotTo, false);
    for (const ItemId& result : config->results) {
        if (Item* made = CreateItem(result)) {
            AddItem(*made);
        } else {
            // The combination's content names an item that none has.
            Faults::Report("InventoryBase.Combine",
                           fmt::format("There is no item template with the id '{}'", result.Id));
        }
    }
    return true;
}

Item* InventoryBase::CreateItem(const std::string& id) {
    const Item* original = TemplateOf(id);
    return original ? &Instantiate(original->Owner(), &*itemContainersRoot).Require<Item>() : nullptr;
}

// An empty slot still yields a record, which keeps the items after it at their own index in the
// save.
ItemState InventoryBase::StateOf(Item* item) {
    return item ? ItemState{item->id, item->ObjectGuid(), item->usageCount} : ItemState();
}

void InventoryBase::RestoreSlots(const List<ItemState>& records) {
    std::ranges::fill(_items, nullptr);
    // Surplus records are left out: of 8 records, a row of 6 slots restores the first 6.
    for (int slot = 0; slot < std::min(_items.Count(), records.Count()); ++slot) {
        Item* item = records[slot].Id.empty() ? nullptr : ItemOf(records[slot]);
        if (!item) continue;
        item->usageCount.Value = records[slot].UsageCount;
        Stow(*item);
        _items[slot] = item;
    }
    OnInventoryUpdated.Raise(_items);
}

Item* InventoryBase::ItemOf(const ItemState& record) {
    for (Item* item : FindAll<Item>(true)) {
        const bool isSame = !record.ItemGuid.empty() && item->ObjectGuid() == record.ItemGuid;
        // An item that already has a slot is passed over, so a second record with the same guid
        // gets a new copy from the template instead of sharing one object.
        if (isSame && !_items.Contains(Ref(item))) return item;
    }
    Item* made = CreateItem(record.Id);
    // A save from a game whose house had other items than this one.
    if (!made) Log::Warning("The saved inventory holds an item '{}' that has no template; it is left out", record.Id);
    return made;
}

}  // namespace tiptoe
