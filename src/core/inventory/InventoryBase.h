#pragma once

#include "core/inventory/ItemCombinationConfig.h"
#include "core/saving/SaveableStagelet.h"

namespace tiptoe {

class InventoryMessageController;
class InventoryUI;
class Item;

/// A fixed row of slots with one item each: what the house and the computer game have in common.
/// It shares its object with its screen, which comes first there.
class InventoryBase : public SaveableStagelet {
public:
    using Slots = List<Ref<Item>>;

    static void Describe(Type<InventoryBase>& type);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    const Slots& Items() const { return _items; }
    Object& ItemThrowRoot() const { return *itemThrowRoot; }
    float AimingThrowPower() const { return _aimingThrowPower; }
    InventoryUI& Screen() const;
    virtual InventoryMessageController& MessageLine() const = 0;
    /// Null, and logged, for an identifier that no template has.
    virtual Item* TemplateOf(const std::string& id) const = 0;

    bool HasItemWithID(const std::string& id) const;
    /// Carried and selected.
    bool IsHolding(const std::string& id) const;
    Item* SelectedItem() const;

    /// Into the first free slot; false if the item was refused.
    bool AddItem(Item& item);
    /// Unless it is thrown, the item simply vanishes.
    void RemoveItem(int slotIndex, bool isThrow);
    void RemoveItemWithID(const std::string& id);
    void RemoveAll();
    /// Uses the selected item once if it is of that kind, and removes it when that uses it up.
    void UseSelected(const std::string& id);
    /// Moves an item to or from an empty slot, or combines two; false if they do not combine.
    bool MoveItem(int slotFrom, int slotTo);
    static bool Compare(const CombinationConfig& config, const std::string& itemA, const std::string& itemB);
    virtual void PlayClipUsingGlobalAudio(const Asset<AudioClip>& clip) const = 0;

    Event<const Slots&> OnInventoryUpdated;
    Event<> OnItemFailedPickUp;

    /// Its slot widgets fix the number of slots.
    Ref<Object> itemsUIRoot;
    /// Carried items lie under it, switched off. Those that content puts there are carried from the start.
    Ref<Object> itemContainersRoot;
    Ref<Object> itemThrowRoot;
    Asset<ItemCombinationConfig> combinationConfig;
    /// Times the item's own factor, in metres a second.
    float throwPower = 1.5f;
    float _aimingThrowPower = 3;

protected:
    /// The last chance for an item that found every slot taken; true if it is now carried.
    virtual bool SwapIn(Item&) { return false; }

    /// Has a holder of slot records follow the slots, and the slots follow a load.
    template <class Slot>
    void KeepSlotsIn(SaveableArray<Slot>& holder) {
        holder.OnBeforeDataSaved.Add(this, [this, &holder] {
            holder.Value = std::make_shared<std::vector<Slot>>();
            for (const Ref<Item>& item : _items) holder.Value->push_back(Slot{StateOf(item.Get())});
        });
        holder.OnDataLoaded.Add(this, [this](const SharedArray<Slot>& records) {
            RestoreSlots(records ? List<ItemState>(records->begin(), records->end()) : List<ItemState>());
        });
    }

private:
    static ItemState StateOf(Item* item);
    void RestoreSlots(const List<ItemState>& records);
    Item* ItemOf(const ItemState& record);
    Item* CreateItem(const std::string& id);
    void Stow(Item& item);
    void Throw(Item& item);

    Slots _items;
    bool _isAiming = false;
};

}  // namespace tiptoe
