#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/pointer/Listeners.h"

namespace tiptoe {

class Image;

/// One slot on the screen. A press selects it; dragging its item out of the row aims, and letting go there throws.
class ItemUI : public Component, public PressListener, public HoverListener {
public:
    /// Aiming events carry a pointer, or null when none is behind them.
    using AimingEvent = Event<const PointerEvent*>;

    static void Describe(Type<ItemUI>& type);
    /// The slot under the pointer.
    static inline Ref<ItemUI> HoveredItem;
    static int HoveredItemIndex() { return HoveredItem ? HoveredItem->InventorySlotIndex : -1; }

    void OnUpdate() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    bool Empty() const { return ItemID.empty(); }
    /// The image that shows the item.
    Image& Icon() const;
    /// Aiming begins when `throwTimer` has run down.
    void StartThrowTimer() { _currentThrowTimer = throwTimer; }
    /// Ends the aiming, or the wait for it.
    void EndThrow();
    /// A copy of its picture that takes no pointer, drawn over the row.
    Image& CreateClone();

    Event<ItemUI&> OnSelected, OnThrow, OnMove;
    AimingEvent OnBeginAiming, OnAiming, OnEndAiming;

    Ref<Image> frame;
    /// Empty for the image on this object.
    Ref<Image> icon;
    bool CanThrow = false;

    // Set by the screen.
    std::string ItemID;
    int InventorySlotIndex = 0;
    Ref<Object> InventoryArea;
    float throwTimer = 1;

private:
    bool IsOverInventory(const PointerEvent& event) const { return InventoryArea && event.IsOver(*InventoryArea); }

    bool _isDragging = false;
    bool _isAiming = false;
    /// Seconds until aiming begins; nothing while idle.
    std::optional<float> _currentThrowTimer;
};

}  // namespace tiptoe
