/*
 * Turns pointer events on one slot into selecting, moving and throwing. A press on a filled slot
 * starts a drag, leaving the inventory area starts a countdown, and `OnUpdate` begins the aiming
 * when that ends. The release chooses between a move and a throw, then closes the aiming through
 * `EndThrow`. The slots share `HoveredItem`, so the dragged one can tell that the pointer is over
 * another.
 */
#include "core/inventory/ItemUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/Widget.h"

namespace tiptoe {

void ItemUI::Describe(Type<ItemUI>& type) {
    type.Field("frame", &ItemUI::frame).Field("icon", &ItemUI::icon).Field("CanThrow", &ItemUI::CanThrow);
    type.Field("ItemID", &ItemUI::ItemID).Property("Empty", &ItemUI::Empty);
    type.Operation("StartThrowTimer", &ItemUI::StartThrowTimer).Operation("EndThrow", &ItemUI::EndThrow);
}

Image& ItemUI::Icon() const { return icon ? *icon : Owner().Require<Image>(); }

void ItemUI::OnUpdate() {
    if (!_currentThrowTimer) return;
    *_currentThrowTimer -= Time::Delta();
    if (*_currentThrowTimer > 0) return;
    // Cleared here so that aiming begins once and not again on the next frame.
    _currentThrowTimer.reset();
    _isAiming = true;
    OnBeginAiming.Raise(nullptr);
}

void ItemUI::OnDisable() {
    // A finger that lifts after the row was hidden throws nothing.
    _isDragging = false;
    EndThrow();
}

void ItemUI::OnPointerDown(const PointerEvent& event) {
    if (event.id == kRightMouse && CanThrow) return OnThrow.Raise(*this);
    Icon().SetRaycastTarget(false);
    OnSelected.Raise(*this);
    // An empty slot is selected but not dragged, so its release moves and throws nothing.
    if (!Empty()) _isDragging = true;
}

void ItemUI::OnPointerUp(const PointerEvent& event) {
    Icon().SetRaycastTarget(true);
    if (!std::exchange(_isDragging, false)) return;
    if (HoveredItem) {
        OnMove.Raise(*this);
    } else if (!IsOverInventory(event) && CanThrow) {
        OnThrow.Raise(*this);
    }
    // Comes after `OnThrow`, so the throw is handled before `OnEndAiming` is raised.
    EndThrow();
}

void ItemUI::OnPointerEnter(const PointerEvent&) { HoveredItem = this; }

void ItemUI::OnPointerExit(const PointerEvent& event) {
    if (HoveredItem && _isDragging && !IsOverInventory(event)) StartThrowTimer();
    HoveredItem = nullptr;
}

void ItemUI::EndThrow() {
    _currentThrowTimer.reset();
    if (std::exchange(_isAiming, false)) OnEndAiming.Raise(nullptr);
}

Image& ItemUI::CreateClone() {
    Object& clone = Object::Create(Owner().Name(), Ref(Owner().Parent())->Parent());
    clone.Add<Widget>().SetSize(Icon().Size());
    Image& image = clone.Add<Image>();
    image.SetRaycastTarget(false);
    image.sprite = Icon().sprite;
    if (image.sprite.Name() == "UI_Cell Frame") image.color = kWhite.WithAlpha(0);
    return image;
}

}  // namespace tiptoe
