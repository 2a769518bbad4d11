#include "core/interactions/Interactable.h"

#include "core/inventory/Inventory.h"

namespace tiptoe {

void Interactable::Describe(Type<Interactable>& type) {
    using T = Interactable;
    type.Base<InteractableBase>();
    type.Field("_namePlaceInteract", &T::_namePlaceInteract).Field("_nameSecondPlaceInteract", &T::_nameSecondPlaceInteract);
    type.Field("_cameIntoTriggerView", &T::_cameIntoTriggerView).Field("_cameIntoTriggerViewMom", &T::_cameIntoTriggerViewMom);
    type.Field("_invertHaveEvidence", &T::_invertHaveEvidence).Field("isInteracted", &T::isInteracted);
    type.Field("isDoor", &T::isDoor).Field("isStoreRoom", &T::isStoreRoom).Field("isBulb", &T::isBulb);
    type.Field("isHammer", &T::isHammer).Field("isCarKEy", &T::isCarKEy).Field("isScrewDriver", &T::isScrewDriver);
    type.Field("isBugSpray", &T::isBugSpray).Field("isNailpuller", &T::isNailpuller).Field("isNails", &T::isNails);
    type.Field("ismeat", &T::ismeat).Field("isPlate", &T::isPlate).Field("isStep_F", &T::isStep_F);

    type.Operation("SetInvertHaveEvidence", &T::SetInvertHaveEvidence);
    type.Operation("ResetToDefaultState", &T::ResetToDefaultState);
    type.Operation("ResetToInvertDefaultState", &T::ResetToInvertDefaultState);
    type.Operation("ChangeState", &T::ChangeState).Operation("ResetToDefault", &T::ResetToDefault);
}

void Interactable::Interact() {
    if (!isInteracted) return;
    _isInteractByNpc = false;
    if (!_isInteractable) return;

    if (_isOpenedByForce) {
        SetOpen(!IsOpened());
    } else if (IsLocked()) {
        InteractLocked();
    } else {
        InteractUnlocked();
    }
}

void Interactable::InteractLocked() {
    OnLocked.Raise();
    if (IsUnlockable()) {
        UnlockByPlayer();
        TryUseItem();
        OpenAfterUnlock();
    }
    OnInteract.Raise();
}

void Interactable::InteractUnlocked() {
    if (Toggle()) OnInteract.Raise();
}

void Interactable::ResetToDefaultState() {
    if (defaultState == interactionState::Close) {
        NpcForceClose();
    } else {
        NpcForceOpen();
    }
    currentState = defaultState;
    CheckingForEvidence();
}

void Interactable::ResetToInvertDefaultState() {
    defaultState = defaultState == interactionState::Close ? interactionState::Open : interactionState::Close;
    ResetToDefaultState();
    _invertHaveEvidence = !_invertHaveEvidence;
}

InventoryBase* Interactable::PlayerInventory() const { return Inventory::Instance.Get(); }

void Interactable::CheckingForEvidence() {
    if (IsAsExpected()) {
        _haveEvidence = false;
    } else if (!_isInteractByNpc) {
        _haveEvidence = true;
    }
}

void Interactable::PickUp(Item& item) { InteractableBase::PickUp(item); }

void Interactable::TryUseItem() { InteractableBase::TryUseItem(); }

}  // namespace tiptoe
