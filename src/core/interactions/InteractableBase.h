#pragma once

#include "core/inventory/ItemId.h"
#include "core/saving/SaveableStagelet.h"

namespace tiptoe {

class InteractableBase;
class InventoryBase;
class Item;

/// Whatever the player's hand can use.
struct IInteractable {
    virtual ~IInteractable() = default;
    virtual void Interact() = 0;
};

/// Met while `Target` is open, or with `Invert` while it is closed.
struct LockCondition {
    static void Describe(Type<LockCondition>& type);
    bool IsMet() const;

    Ref<InteractableBase> Target;
    bool Invert = false;
};

/// A thing that is open or closed and locked or unlocked: what the house and the computer game have in common.
/// "Open" is also a switch that is on or a tap that runs; opening an item picks it up.
class InteractableBase : public SaveableStagelet, public IInteractable {
public:
    enum class interactionState { Open, Close };

    static void Describe(Type<InteractableBase>& type);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCheckContent() override;

    bool IsOpened() const { return _isOpen; }
    bool IsLocked() const { return _isLocked; }
    /// It could be toggled only once, and has been.
    bool IsSpent() const { return _openOnce && _hasOpened; }
    /// The unlock test. Passing it starts `_delayAfterUnlockInteractions`.
    bool GetIsUnlockable();
    /// The unlock test without its side effect.
    bool IsLockSatisfied() const;
    /// The inventory of the game that this thing belongs to; null in a scene without one.
    virtual InventoryBase* PlayerInventory() const = 0;
    /// The player may use it at all: off, it answers nobody's hand.
    virtual bool TakesPlayer() const { return true; }

    // For props and scene events. The forced ones ignore the lock.
    void ForceOpen();
    void ForceClose();
    void Open();
    void Close();

    // For characters, who then expect the thing as they left it. A second call within 0.01 s is ignored.
    void NpcForceOpen();
    void NpcForceClose();
    void NpcOpen();
    void NpcClose();

    void SetInteractionState(bool on) { _isInteractable = on; }
    /// From now on nothing is needed to unlock it.
    void ClearLockedState();
    void LockedStateWithItem(const std::string& id);

    /// Ends all of a companion's subscriptions to the events below.
    void Unsubscribe(const Tracked& subscriber);

    Event<> OnInteract, OnOpen, OnClose, OnLocked, OnUnlock;

    /// The player may toggle it only once.
    bool _openOnce = false;
    bool _openAtStart = false;
    bool _openAfterUnlocking = false;
    bool _lockedAtStart = false;
    /// Only the first unlock opens it.
    bool _unlockOnce = false;
    /// Seconds without player interaction after the player's unlock, and after every passed unlock test.
    float _delayAfterUnlockItem = 0, _delayAfterUnlockInteractions = 0;
    /// Must be carried and selected.
    ItemId _itemIdRequiredToUnlock;
    List<LockCondition> _requiredInteractionsToUnlock;
    /// What a reset restores.
    interactionState defaultState = interactionState::Close;
    /// What the characters expect to find.
    interactionState currentState = interactionState::Close;
    /// Off while one of its clips or unlock delays runs.
    bool _isInteractable = true;
    /// From a forced or a character's open to the next such close.
    bool _isOpenedByForce = false;
    bool _haveEvidence = false;
    /// The last change came from a character.
    bool _isInteractByNpc = false;
    float lastTimeInteract = 0;
    /// Characters' calls are ignored.
    bool masterController = false;
    /// A character's close leaves `currentState` as it is.
    bool KeepUnlock = false;

protected:
    virtual void CheckingForEvidence() = 0;
    virtual void PickUp(Item& item);
    virtual void TryUseItem();

    bool IsAsExpected() const { return IsOpened() == (currentState == interactionState::Open); }
    /// Raises `OnOpen` or `OnClose` if that is a change.
    void SetOpen(bool open);
    /// The player's toggle; false if `_openOnce` refuses it.
    bool Toggle();
    void UnlockByPlayer();
    /// Opens it if this unlock is one that does, and says so.
    bool OpenAfterUnlock();

    SaveableBoolean _isOpen, _isLocked, _hasOpened, _hasUnlocked;

private:
    bool OpensAfterUnlock() const { return _openAfterUnlocking && !_hasUnlocked; }
    bool AcceptNpcCall();
    void TryPickUpItem();
    void UpdateUnlockedState();
    Sequence DisableInteractForTime(float seconds);
};

}  // namespace tiptoe
