#pragma once

#include "core/interactions/InteractableBase.h"

namespace tiptoe {

/// Everything that Vuvi can use in the computer's game: doors, switches, the cage, boxes and the things he picks up.
/// Left otherwise than Zozev expects, it is evidence.
class VeskInteractable : public InteractableBase {
public:
    static void Describe(Type<VeskInteractable>& type);

    void Interact() override;
    InventoryBase* PlayerInventory() const override;
    bool TakesPlayer() const override { return _globalInteractable; }

    void ToggleGlobalInteractable(bool on) { _globalInteractable = on; }
    /// Back by force to its default state, and what Zozev expects with it.
    void ResetToDefaultState();
    void CheckingForEvidence() override;

    /// The master switch of the player's use.
    bool _globalInteractable = true;
    /// Opened by force, the player's use only toggles it.
    bool _unlockedIfInteractbByNpc = false;
};

}  // namespace tiptoe
