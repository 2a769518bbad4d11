/*
 * Draws the inventory's row of slots and turns the wheel and the slots' gestures into selecting,
 * aiming and throwing. Slot widgets raise events; the handlers here change the selection or have
 * InventoryBase remove an item, whose update then comes back to redraw the row. The inventory asks
 * this screen for the selected slot to find its selected item. OnCreate must fill _items before
 * OnEnable subscribes to the slots.
 */
#include "core/inventory/InventoryUI.h"

#include "core/inventory/InventoryMessageController.h"
#include "core/inventory/Item.h"
#include "core/inventory/TrajectoryRenderer.h"
#include "core/localisation/Localization.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widget.h"

namespace tiptoe {

void InventoryUI::Describe(Type<InventoryUI>& type) {
    using T = InventoryUI;
    type.Base<SaveableStagelet>();
    type.Field("itemsRoot", &T::itemsRoot)
        .Field("_throwTrajectory", &T::_throwTrajectory)
        .Field("SelectedImg", &T::SelectedImg);
    type.Field("SelectedItemColor", &T::SelectedItemColor).Field("NormalItemColor", &T::NormalItemColor);
    type.Field("_throwTimer", &T::_throwTimer).Field("_itemDisplayDuration", &T::_itemDisplayDuration);
    type.Field("canDropItem", &T::canDropItem).Field("_selectedItem", &T::_selectedItem);
    type.Property("SelectedSlot", &T::SelectedSlot).Property("SelectedItemId", &T::SelectedItemId);
    type.Property("IsAiming", &T::IsAiming);
    type.Operation("SelectInventorySlot", &T::SelectInventorySlot);
    type.Operation("AimSelectItem", &T::AimSelectItem).Operation("DropSelectItem", &T::DropSelectItem);
}

void InventoryUI::OnCreate() {
    BecomeInstance();
    _inventory = Owner().Require<InventoryBase>();
    for (ItemUI* slot : itemsRoot->GetAllInChildren<ItemUI>()) {
        // Taken before the push, so the indexes start at 0; they serve as slot numbers in the
        // inventory too.
        slot->InventorySlotIndex = _items.Count();
        slot->InventoryArea = itemsRoot;
        slot->throwTimer = _throwTimer;
        _items.push_back(slot);
    }
}

void InventoryUI::OnEnable() {
    _inventory->OnInventoryUpdated.Add(this, &InventoryUI::HandleInventoryUpdated);
    _inventory->OnItemFailedPickUp.Add(this, &InventoryUI::HandleItemFailedPickUp);
    for (const Ref<ItemUI>& slot : _items) {
        slot->OnSelected.Add(this, &InventoryUI::HandleItemSelected);
        slot->OnThrow.Add(this, &InventoryUI::HandleItemThrow);
        slot->OnBeginAiming.Add(this, &InventoryUI::HandleBeginAiming);
        slot->OnAiming.Add(this, &InventoryUI::HandleAiming);
        slot->OnEndAiming.Add(this, &InventoryUI::HandleEndAiming);
    }
    // Items may have come and gone while the row was hidden.
    HandleInventoryUpdated(_inventory->Items());
}

void InventoryUI::OnDisable() {
    _inventory->OnInventoryUpdated.RemoveAll(this);
    _inventory->OnItemFailedPickUp.RemoveAll(this);
    for (const Ref<ItemUI>& slot : _items) {
        if (!slot) continue;
        // Runs while the handlers are still attached, so if it ends an aim, HandleEndAiming can
        // still hide the trajectory and pass the event on.
        slot->EndThrow();
        for (auto* gesture : {&slot->OnSelected, &slot->OnThrow}) gesture->RemoveAll(this);
        for (auto* aiming : {&slot->OnBeginAiming, &slot->OnAiming, &slot->OnEndAiming}) aiming->RemoveAll(this);
    }
}

void InventoryUI::OnCheckContent() { Localization::CheckPhrase(*this, GetLocalizedFullInventoryString()); }

// A selection that names no slot falls back to slot 0. Going through the full selection also
// places the marker and shows the item's name.
void InventoryUI::OnStart() { SelectInventorySlot(SelectedWidget() ? SelectedSlot() : 0); }

void InventoryUI::OnUpdate() {
    SelectByWheel();
    if (_isAiming) DrawTrajectory();
}

void InventoryUI::SelectByWheel() {
    // A free mouse scrolls whatever it is over; a captured one turns the row.
    if (Input::MouseHovers() || _items.empty()) return;
    const float notches = -Input::Wheel();
    if (std::abs(notches) <= kWheelDeadBand) return;
    // Going past an end lands on the opposite end, and the excess is not carried over: in a row of
    // 6, slot 4 plus 3 gives 7 and so slot 0, while slot 1 minus 3 gives slot 5.
    int index = SelectedSlot() + static_cast<int>(notches);
    if (index >= _items.Count()) index = 0;
    if (index < 0) index = _items.Count() - 1;
    SelectInventorySlot(index);
}

ItemUI* InventoryUI::SelectedWidget() const {
    return _items.HasIndex(SelectedSlot()) ? _items[SelectedSlot()].Get() : nullptr;
}

std::string InventoryUI::SelectedItemId() const {
    const Item* item = _inventory->SelectedItem();
    return item ? item->id : "";
}

void InventoryUI::SelectInventorySlot(int index) {
    if (_items.HasIndex(index)) HandleItemSelected(*_items[index]);
}

void InventoryUI::AimSelectItem() {
    if (_inventory->SelectedItem()) Ref(SelectedWidget())->StartThrowTimer();
}

void InventoryUI::DropSelectItem() {
    if (ItemUI* slot = SelectedWidget()) HandleItemThrow(*slot);
}

void InventoryUI::DropReplaceItem(Item& item) {
    // The throw comes first because it frees the slot that AddItem then finds. In a row that was
    // full, the new item lands exactly where the old one was.
    DropSelectItem();
    _inventory->AddItem(item);
}

Widget& InventoryUI::ExpandUI(Widget& rect) {
    rect.Stretch();
    return rect;
}

Item& InventoryUI::Displayed(Item& item) const {
    // The template's name and icon are preferred; an item without a template shows its own.
    Item* original = _inventory->TemplateOf(item.id);
    return original ? *original : item;
}

void InventoryUI::HandleInventoryUpdated(const InventoryBase::Slots& items) {
    for (int i = 0; i < _items.Count(); ++i) {
        Item* item = items.HasIndex(i) ? items[i].Get() : nullptr;
        ItemUI& slot = *_items[i];
        slot.ItemID = item ? item->id : "";
        slot.Icon().sprite = item ? Displayed(*item).Icon() : nullptr;
        slot.Icon().color = item ? kWhite : kClear;
    }
}

void InventoryUI::HandleItemSelected(ItemUI& slot) {
    for (const Ref<ItemUI>& each : _items) {
        each->frame->color = NormalItemColor;
        if (each != Ref(slot)) each->EndThrow();
    }
    // Set before SelectedItem is called, since the inventory works out its item from this screen's
    // selected slot.
    _selectedItem.Value = slot.InventorySlotIndex;
    MarkSelected(slot);
    Item* item = _inventory->SelectedItem();
    _inventory->MessageLine().DisplayMessage(item ? Displayed(*item).itemName : "", _itemDisplayDuration);
}

void InventoryUI::MarkSelected(ItemUI& slot) {
    SelectedImg->SetActive(true);
    SelectedImg->SetParent(&slot.Owner(), false);
    SelectedImg->SetLocalPosition(Vec3(0));
}

void InventoryUI::HandleItemFailedPickUp() {
    _inventory->MessageLine().DisplayMessage(GetLocalizedFullInventoryString(), _itemDisplayDuration);
}

void InventoryUI::HandleItemThrow(ItemUI& slot) {
    const bool throws = canDropItem && _inventory->Items()[slot.InventorySlotIndex];
    // The item leaves before EndThrow, because an end of aiming makes the inventory clear its
    // aiming flag, and the throw would then use the plain power.
    if (throws) _inventory->RemoveItem(slot.InventorySlotIndex, true);
    slot.EndThrow();
    // Selecting the slot again, now empty, takes the thrown item's name off the message line.
    if (throws) HandleItemSelected(slot);
}

void InventoryUI::HandleBeginAiming(const PointerEvent* event) {
    if (!canDropItem) return;
    _isAiming = true;
    // Drawn before it is shown, so the first arc to be seen belongs to this aim.
    DrawTrajectory();
    _throwTrajectory->Show();
    OnBeginAiming.Raise(event);
}

void InventoryUI::HandleAiming(const PointerEvent* event) {
    if (canDropItem) OnAiming.Raise(event);
}

void InventoryUI::HandleEndAiming(const PointerEvent* event) {
    // Does not depend on canDropItem, unlike the other two aiming handlers: an aim under way must
    // still end if dropping is switched off meanwhile.
    if (_throwTrajectory) _throwTrajectory->Hide();
    _isAiming = false;
    OnEndAiming.Raise(event);
}

void InventoryUI::DrawTrajectory() {
    const Item* item = _inventory->SelectedItem();
    if (!item) return;
    const Object& hand = _inventory->ItemThrowRoot();
    // The same product as the aimed speed in InventoryBase::Throw, so that arc and flight agree:
    // power 3 and an item factor of 1.5 give 4.5 in both.
    const float force = _inventory->AimingThrowPower() * item->aimingThrowPower;
    Vec3 hitPoint;
    _throwTrajectory->Draw(hand.Position(), hand.Forward(), force, item->ItemRigidBody().Mass(), hitPoint);
}

}  // namespace tiptoe
