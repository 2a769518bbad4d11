#pragma once

#include "core/inventory/InventoryBase.h"
#include "core/inventory/ItemUI.h"

namespace tiptoe {

class TrajectoryRenderer;
class Widget;

/// The row of slots on the screen: it keeps the selection, and turns gestures and keys into aimed or plain throws.
class InventoryUI : public SaveableStagelet {
public:
    static constexpr float kWheelDeadBand = 0.1f;

    static void Describe(Type<InventoryUI>& type);
    /// The latest created.
    static inline Ref<InventoryUI> Instance;

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnCheckContent() override;

    int SelectedSlot() const { return _selectedItem; }
    /// Empty for an empty slot.
    std::string SelectedItemId() const;
    const List<Ref<ItemUI>>& Items() const { return _items; }
    float ThrowTimer() const { return _throwTimer; }
    bool IsAiming() const { return _isAiming; }

    void SelectInventorySlot(int index);
    /// For a key that goes down: if it is held long enough, the `DropSelectItem` of its release is an aimed throw.
    void AimSelectItem();
    void DropSelectItem();
    void DropReplaceItem(Item& item);
    static Widget& ExpandUI(Widget& rect);
    virtual std::string GetLocalizedFullInventoryString() const { return "fullInventory"; }

    ItemUI::AimingEvent OnBeginAiming, OnAiming, OnEndAiming;

    Ref<Object> itemsRoot;
    Ref<TrajectoryRenderer> _throwTrajectory;
    /// The marker that is moved onto the selected slot.
    Ref<Object> SelectedImg;
    Color SelectedItemColor, NormalItemColor;
    /// Seconds outside the row before a dragged item is aimed.
    float _throwTimer = 0.4f;
    float _itemDisplayDuration = 2;
    bool canDropItem = false;

protected:
    virtual void BecomeInstance() { Instance = this; }
    virtual void MarkSelected(ItemUI& slot);
    ItemUI* SelectedWidget() const;

private:
    void HandleInventoryUpdated(const InventoryBase::Slots& items);
    void HandleItemSelected(ItemUI& slot);
    void HandleItemFailedPickUp();
    void HandleItemThrow(ItemUI& slot);
    void HandleBeginAiming(const PointerEvent* event);
    void HandleAiming(const PointerEvent* event);
    void HandleEndAiming(const PointerEvent* event);
    void DrawTrajectory();
    /// Each notch toward the player selects the next slot and each away from him the one before, round the row.
    void SelectByWheel();
    /// The template that names and pictures an item; the item itself if there is none.
    Item& Displayed(Item& item) const;

    List<Ref<ItemUI>> _items;
    Ref<InventoryBase> _inventory;
    SaveableInt _selectedItem;
    bool _isAiming = false;
};

}  // namespace tiptoe
