/*
 * Carries out the player's use of a thing and judges whether its state counts as evidence. A use
 * ends in a forced-open toggle, an unlocking attempt or a plain toggle; a reset forces the default
 * state back and judges again.
 */
#include "minigame/interactions/VeskInteractable.h"

#include "minigame/inventory/VeskInventory.h"

namespace tiptoe {

void VeskInteractable::Describe(Type<VeskInteractable>& type) {
    using T = VeskInteractable;
    type.Base<InteractableBase>();
    type.Field("_globalInteractable", &T::_globalInteractable);
    type.Field("_unlockedIfInteractbByNpc", &T::_unlockedIfInteractbByNpc);
    type.Operation("ToggleGlobalInteractable", &T::ToggleGlobalInteractable);
    type.Operation("ResetToDefaultState", &T::ResetToDefaultState);
    type.Operation("CheckingForEvidence", &T::CheckingForEvidence);
}

InventoryBase* VeskInteractable::PlayerInventory() const { return VeskInventory::Instance.Get(); }

// The NPC mark is cleared even when the use is then refused. OnInteract follows any attempt on a
// locked thing, unlockable or not, but neither a refused Toggle nor the forced-open shortcut.
void VeskInteractable::Interact() {
    _isInteractByNpc = false;
    if (!_isInteractable || !_globalInteractable) return;
    if (_isOpenedByForce && _unlockedIfInteractbByNpc) return SetOpen(!IsOpened());
    if (IsLocked()) {
        if (GetIsUnlockable()) {
            UnlockByPlayer();
            TryUseItem();
            OpenAfterUnlock();
        }
    } else if (!Toggle()) {
        return;
    }
    OnInteract.Raise();
}

void VeskInteractable::ResetToDefaultState() {
    defaultState == interactionState::Close ? ForceClose() : ForceOpen();
    currentState = defaultState;
    CheckingForEvidence();
}

// While the NPC mark is set, the earlier verdict stands.
void VeskInteractable::CheckingForEvidence() {
    if (!_isInteractByNpc) _haveEvidence = !IsAsExpected();
}

}  // namespace tiptoe
