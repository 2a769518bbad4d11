/*
 * Decides what a player's press does to a thing in the house, and whether the state it is left in
 * counts as evidence. `Interact()` filters the press, then sends it one of three ways: a plain
 * flip for a thing opened by force, the unlock path, or the normal toggle. The last two also
 * consult the active `TaskGuide`. State changes go through the base class, whose events come back
 * into `CheckingForEvidence()`, so the flags which that reads have to be set before the change.
 */
#include "core/interactions/Interactable.h"

#include "core/interactions/TaskGuide.h"
#include "core/inventory/Inventory.h"
#include "core/services/TolvHaptics.h"

namespace tiptoe {
namespace {

/// Each tool's tag on an interactable, with the guide's flag for it.
constexpr std::pair<bool Interactable::*, TaskGuide::Flag> kTools[] = {
    {&Interactable::isBulb, &TaskGuide::hasBulb},         {&Interactable::isHammer, &TaskGuide::hasHammer},
    {&Interactable::isCarKEy, &TaskGuide::hasCarKEy},     {&Interactable::isScrewDriver, &TaskGuide::hasScrewDriver},
    {&Interactable::isBugSpray, &TaskGuide::hasBugSpray}, {&Interactable::isNailpuller, &TaskGuide::hasNailpuller},
    {&Interactable::isNails, &TaskGuide::hasNails},
};

}  // namespace

void Interactable::Describe(Type<Interactable>& type) {
    using T = Interactable;
    type.Base<InteractableBase>();
    type.Field("_namePlaceInteract", &T::_namePlaceInteract)
        .Field("_nameSecondPlaceInteract", &T::_nameSecondPlaceInteract);
    type.Field("_cameIntoTriggerView", &T::_cameIntoTriggerView)
        .Field("_cameIntoTriggerViewMom", &T::_cameIntoTriggerViewMom);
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

// The vibration precedes both gates, so a refused press is felt too. `_isInteractByNpc` is cleared
// before the `_isInteractable` gate, so even a press during an unlock delay makes the player the
// last to have acted.
void Interactable::Interact() {
    TolvHaptics::Play(VibrationTypes::Normal);
    if (!isInteracted) return;
    _isInteractByNpc = false;
    if (!_isInteractable) return;

    // This way ignores the lock and `_openOnce` and raises no `OnInteract`. The flag stays set, so
    // the player can go on flipping a locked thing until a forced close.
    if (_isOpenedByForce) {
        SetOpen(!IsOpened());
    } else if (IsLocked()) {
        InteractLocked();
    } else {
        InteractUnlocked();
    }
}

void Interactable::InteractLocked() {
    // Raised for each press on a locked thing, even one that goes on to unlock it.
    OnLocked.Raise();
    if (GetIsUnlockable()) {
        const TaskGuide* guide = TaskGuide::Active();
        if (isStoreRoom && guide && guide->foundKey) return UnlockStoreRoomForGuide();
        UnlockByPlayer();
        TryUseItem();
        OpenAfterUnlock();
    }
    OnInteract.Raise();
}

void Interactable::UnlockStoreRoomForGuide() {
    // Only the key goes: whatever else he carries is still wanted on his way out.
    if (Inventory::Instance) Inventory::Instance->RemoveItemWithID(_itemIdRequiredToUnlock.Id);
    UnlockByPlayer();
    // If this unlock does not open the storeroom, it keeps its tags. Once opened, it counts as a
    // door, which the raycaster opens on hover while a guide is active.
    if (!OpenAfterUnlock()) return;
    isDoor = true;
    isStoreRoom = false;
}

void Interactable::InteractUnlocked() {
    TellUnlockHelper();
    TaskGuide* guide = TaskGuide::Active();
    // Read before `Toggle()`, whose events may run code that changes the guide. A thing tagged
    // `isHammer` is not guided once `hasHammer` is set, so using it again does not advance the
    // index.
    const bool isGuided = guide && !IsToolFoundBy(*guide);
    const bool isMeatStep = isGuided && ismeat && guide->hasmeat;
    if (!Toggle()) return;

    // A meat step never advances the index, even on a thing that is also `isStep_F`.
    if (isMeatStep) {
        if (isPlate) guide->hasmeat = false;
    } else if (isGuided && isStep_F) {
        guide->IndexIncreaser();
    }
    OnInteract.Raise();
}

void Interactable::TellUnlockHelper() {
    auto* helper = Owner().Get<IUnlockHelper>();
    if (!helper) return;
    for (const auto& [tag, flag] : kTools) {
        if (this->*tag) helper->SetGuideFlag(flag, true);
    }
    if (ismeat) helper->SetGuideFlag(&TaskGuide::hasmeat, true);
}

bool Interactable::IsToolFoundBy(const TaskGuide& guide) const {
    return std::ranges::any_of(kTools, [&](const auto& tool) { return this->*tool.first && guide.*tool.second; });
}

void Interactable::ResetToDefaultState() {
    if (defaultState == interactionState::Close) {
        NpcForceClose();
    } else {
        NpcForceOpen();
    }
    // Needed although the calls above set it: they may be refused, and a close under `KeepUnlock`
    // leaves it alone. The check then has to be repeated, as no event fires when the thing was
    // already in its default state.
    currentState = defaultState;
    CheckingForEvidence();
}

void Interactable::ResetToInvertDefaultState() {
    defaultState = defaultState == interactionState::Close ? interactionState::Open : interactionState::Close;
    ResetToDefaultState();
    _invertHaveEvidence = !_invertHaveEvidence;
}

InventoryBase* Interactable::PlayerInventory() const { return Inventory::Instance.Get(); }

void Interactable::PickUp(Item& item) {
    TolvHaptics::Play(VibrationTypes::Strong);
    InteractableBase::PickUp(item);
}

void Interactable::TryUseItem() {
    TolvHaptics::Play(VibrationTypes::Reward);
    InteractableBase::TryUseItem();
}

// With `currentState` at Close, the player's opening sets the evidence and his closing clears it.
// A mismatch caused by a character leaves the flag as it was.
void Interactable::CheckingForEvidence() {
    if (IsAsExpected()) {
        _haveEvidence = false;
    } else if (!_isInteractByNpc) {
        _haveEvidence = true;
    }
}

}  // namespace tiptoe
