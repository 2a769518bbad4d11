#pragma once

#include "core/interactions/InteractableBase.h"

namespace tiptoe {

class TaskGuide;

/// Every usable thing in the house. Left otherwise than the parents expect, it is evidence.
class Interactable : public InteractableBase {
public:
    static void Describe(Type<Interactable>& type);

    void Interact() override;
    InventoryBase* PlayerInventory() const override;
    bool TakesPlayer() const override { return isInteracted; }

    void SetInvertHaveEvidence(bool invert) { _invertHaveEvidence = invert; }
    /// Tidied up by a parent.
    void ResetToDefaultState();
    /// As that, but from now on the opposite state is the tidy one.
    void ResetToInvertDefaultState();
    // These two change what the parents expect, and leave the evidence as it is.
    void ChangeState() { currentState = interactionState::Open; }
    void ResetToDefault() { currentState = interactionState::Close; }

    /// The one or two rooms that it belongs to.
    std::string _namePlaceInteract, _nameSecondPlaceInteract;
    /// The father, or the mother, can see it.
    bool _cameIntoTriggerView = false, _cameIntoTriggerViewMom = false;
    bool _invertHaveEvidence = false;
    /// The master switch of player interaction.
    bool isInteracted = true;

    // What it is to the Practice guide. A door opens by itself there as soon as it is looked at.
    bool isDoor = false, isStoreRoom = false, isBulb = false, isHammer = false, isCarKEy = false, isScrewDriver = false;
    bool isBugSpray = false, isNailpuller = false, isNails = false, ismeat = false, isPlate = false, isStep_F = false;

protected:
    void CheckingForEvidence() override;
    void PickUp(Item& item) override;
    void TryUseItem() override;

private:
    void InteractLocked();
    void InteractUnlocked();
    /// In Practice the storeroom takes everything the player carries, and is an ordinary door from then on.
    void UnlockStoreRoomForGuide();
    void TellUnlockHelper();
    bool IsToolFoundBy(const TaskGuide& guide) const;
};

}  // namespace tiptoe
