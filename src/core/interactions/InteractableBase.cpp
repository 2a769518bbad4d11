/*
 * Keeps the open and locked state of a usable thing and raises events when it changes. Players,
 * props and characters enter through separate methods that first record who acted, then mostly
 * meet in `SetOpen()`. Unlocking tests the item and the required interactions, and may open the
 * thing as well. `OnOpen` also drives the pickup of items and, through `LockCondition`, the locks
 * of other things. Listeners run inside these calls, so the order of assignments and raises
 * matters throughout.
 */
#include "core/interactions/InteractableBase.h"

#include "core/interactions/MessageInteraction.h"
#include "core/inventory/InventoryBase.h"
#include "core/inventory/Item.h"

namespace tiptoe {
namespace {

/// Seconds after a character's call in which another is ignored.
constexpr float kNpcCallGap = 0.01f;

}  // namespace

void LockCondition::Describe(Type<LockCondition>& type) {
    type.Field("Target", &LockCondition::Target).Field("Invert", &LockCondition::Invert);
}

// Without `Invert` an open target gives true != false, so the condition is met; with it, true !=
// true fails and a closed target passes.
bool LockCondition::IsMet() const { return Target->IsOpened() != Invert; }

void InteractableBase::Describe(Type<InteractableBase>& type) {
    using T = InteractableBase;
    type.Base<SaveableStagelet>();
    type.Field("_openOnce", &T::_openOnce).Field("_openAtStart", &T::_openAtStart);
    type.Field("_openAfterUnlocking", &T::_openAfterUnlocking).Field("_lockedAtStart", &T::_lockedAtStart);
    type.Field("_unlockOnce", &T::_unlockOnce).Field("_delayAfterUnlockItem", &T::_delayAfterUnlockItem);
    type.Field("_delayAfterUnlockInteractions", &T::_delayAfterUnlockInteractions);
    type.Field("_itemIdRequiredToUnlock", &T::_itemIdRequiredToUnlock);
    type.Field("_requiredInteractionsToUnlock", &T::_requiredInteractionsToUnlock);
    type.Field("defaultState", &T::defaultState).Field("currentState", &T::currentState);
    type.Field("_isInteractable", &T::_isInteractable);
    type.Field("_isOpen", &T::_isOpen).Field("_isLocked", &T::_isLocked);
    type.Field("_hasOpened", &T::_hasOpened).Field("_hasUnlocked", &T::_hasUnlocked);
    type.Field("_isOpenedByForce", &T::_isOpenedByForce).Field("_haveEvidence", &T::_haveEvidence);
    type.Field("_isInteractByNpc", &T::_isInteractByNpc).Field("lastTimeInteract", &T::lastTimeInteract);
    type.Field("masterController", &T::masterController).Field("KeepUnlock", &T::KeepUnlock);
    type.Property("IsOpened", &T::IsOpened).Property("IsLocked", &T::IsLocked);
    type.Property("IsUnlockable", &T::GetIsUnlockable);

    type.Operation("Interact", [](T& self) { self.Interact(); });
    type.Operation("ForceOpen", &T::ForceOpen).Operation("ForceClose", &T::ForceClose);
    type.Operation("Open", &T::Open).Operation("Close", &T::Close);
    type.Operation("NpcForceOpen", &T::NpcForceOpen).Operation("NpcForceClose", &T::NpcForceClose);
    type.Operation("NpcOpen", &T::NpcOpen).Operation("NpcClose", &T::NpcClose);
    type.Operation("SetInteractionState", &T::SetInteractionState).Operation("ClearLockedState", &T::ClearLockedState);
    type.Operation("LockedStateWithItem", &T::LockedStateWithItem);
}

void InteractableBase::OnCreate() {
    // A loaded value wins over the start setting, so a door saved open stays open whatever
    // `_openAtStart` says.
    if (!_isOpen.IsLoaded) _isOpen.Value = _openAtStart;
    if (!_isLocked.IsLoaded) _isLocked.Value = _lockedAtStart;
    for (Event<>* change : {&OnInteract, &OnOpen, &OnClose}) change->Add(this, &InteractableBase::CheckingForEvidence);
}

// Subscribing does not test the lock: it keeps its present state until one of the targets next
// opens or closes.
void InteractableBase::OnEnable() {
    OnOpen.Add(this, &InteractableBase::TryPickUpItem);
    for (const LockCondition& condition : _requiredInteractionsToUnlock) {
        condition.Target->OnOpen.Add(this, &InteractableBase::UpdateUnlockedState);
        condition.Target->OnClose.Add(this, &InteractableBase::UpdateUnlockedState);
    }
}

void InteractableBase::OnDisable() {
    OnOpen.Remove(this, &InteractableBase::TryPickUpItem);
    for (const LockCondition& condition : _requiredInteractionsToUnlock) {
        if (!condition.Target) continue;
        condition.Target->OnOpen.Remove(this, &InteractableBase::UpdateUnlockedState);
        condition.Target->OnClose.Remove(this, &InteractableBase::UpdateUnlockedState);
    }
}

void InteractableBase::OnCheckContent() {
    if (!_lockedAtStart) return;
    // A lock that only says it is locked leaves the player guessing; it names what opens it.
    const auto* answers = Owner().Get<MessageInteraction>();
    const auto fallback = answers ? std::ranges::find(answers->messages, ItemId(), &InteractionMessage::itemId)
                                  : List<InteractionMessage>::const_iterator();
    // `answers` is tested first because without it `fallback` belongs to no list and must not be
    // compared or dereferenced.
    if (!answers || fallback == answers->messages.end() || fallback->message == "itIsLocked")
        Mistake("is locked and does not say what it needs");
}

void InteractableBase::Unsubscribe(const Tracked& subscriber) {
    // An event added to the class has to be listed here too, or a companion's subscription to it
    // would outlast its `OnDisable()`.
    for (Event<>* event : {&OnInteract, &OnOpen, &OnClose, &OnLocked, &OnUnlock}) event->RemoveAll(&subscriber);
}

void InteractableBase::SetOpen(bool open) {
    if (IsOpened() == open) return;
    // Stored before the raise, so that listeners already see the new state.
    _isOpen.Value = open;
    (open ? OnOpen : OnClose).Raise();
}

bool InteractableBase::Toggle() {
    if (IsSpent()) return false;
    // With `_openOnce`, the first toggle spends the thing, whether it opens or closes it. Without
    // it, the value stays false and toggling has no limit.
    _hasOpened.Value = _openOnce;
    SetOpen(!IsOpened());
    return true;
}

void InteractableBase::ForceOpen() {
    // Both flags come before `SetOpen()`, as the evidence check runs inside its event.
    // `_isOpenedByForce` is set even if the thing is already open, which lets the player use it
    // past its lock.
    _isInteractByNpc = false;
    _isOpenedByForce = true;
    SetOpen(true);
}

void InteractableBase::ForceClose() {
    _isInteractByNpc = false;
    _isOpenedByForce = false;
    SetOpen(false);
}

void InteractableBase::Open() {
    if (!IsLocked()) ForceOpen();
}

void InteractableBase::Close() {
    if (!IsLocked()) ForceClose();
}

// After a call accepted at 5.000 s, one at 5.005 s is dropped and one at 5.020 s passes. Refused
// calls do not move the time stamp. Opening and closing share it, so of an open and a close in the
// same frame only the first counts.
bool InteractableBase::AcceptNpcCall() {
    if (masterController || Time::Now() <= lastTimeInteract + kNpcCallGap) return false;
    lastTimeInteract = Time::Now();
    _isInteractByNpc = true;
    return true;
}

void InteractableBase::NpcForceOpen() {
    if (!AcceptNpcCall()) return;
    _isOpenedByForce = true;
    // Set before `SetOpen()`, so the evidence check in `OnOpen` finds the thing as expected and
    // clears the flag.
    currentState = interactionState::Open;
    SetOpen(true);
}

void InteractableBase::NpcForceClose() {
    if (!AcceptNpcCall()) return;
    _isOpenedByForce = false;
    if (!KeepUnlock) currentState = interactionState::Close;
    SetOpen(false);
}

void InteractableBase::NpcOpen() {
    if (!IsLocked()) NpcForceOpen();
}

void InteractableBase::NpcClose() {
    if (!IsLocked()) NpcForceClose();
}

// Removes the requirements but not the lock: the thing stays locked until the next unlock test
// passes.
void InteractableBase::ClearLockedState() {
    _itemIdRequiredToUnlock = {};
    _requiredInteractionsToUnlock.clear();
}

void InteractableBase::LockedStateWithItem(const std::string& id) {
    _itemIdRequiredToUnlock = id;
    _isLocked.Value = true;
}

bool InteractableBase::IsLockSatisfied() const {
    const std::string& key = _itemIdRequiredToUnlock;
    const InventoryBase* inventory = PlayerInventory();
    // The item is not asked for when no key is set or the scene has no inventory. An empty list of
    // required interactions passes as well.
    if (!key.empty() && inventory && !inventory->IsHolding(key)) return false;
    return std::ranges::all_of(_requiredInteractionsToUnlock, &LockCondition::IsMet);
}

// Not a plain query: even reading the `IsUnlockable` property can start the delay. Code that only
// wants to know, such as the prompt, uses `IsLockSatisfied()`.
bool InteractableBase::GetIsUnlockable() {
    if (!IsLockSatisfied()) return false;
    if (_delayAfterUnlockInteractions != 0) StartSequence(DisableInteractForTime(_delayAfterUnlockInteractions));
    return true;
}

void InteractableBase::UnlockByPlayer() {
    if (_delayAfterUnlockItem != 0) StartSequence(DisableInteractForTime(_delayAfterUnlockItem));
    _isLocked.Value = false;
    OnUnlock.Raise();
}

// Unlike `SetOpen()`, it raises `OnOpen` even if the thing was already open. With `_unlockOnce`,
// the first unlock sets `_hasUnlocked`, so a later one returns false here and leaves the thing as
// it is.
bool InteractableBase::OpenAfterUnlock() {
    if (!OpensAfterUnlock()) return false;
    _hasUnlocked.Value = _unlockOnce;
    _hasOpened.Value = _openOnce;
    _isOpen.Value = true;
    OnOpen.Raise();
    return true;
}

void InteractableBase::UpdateUnlockedState() {
    const bool passes = GetIsUnlockable();
    // `OnUnlock` and `OnOpen` are raised here while `_isLocked` still holds the old value.
    if (IsLocked() && passes) {
        OnUnlock.Raise();
        TryUseItem();
        // Cleared before the opening, so that the evidence check in `OnOpen` takes it for the
        // player's doing.
        if (OpensAfterUnlock()) _isInteractByNpc = false;
        OpenAfterUnlock();
    }
    // Uses the result from before `TryUseItem()`, so using up the key does not lock the thing
    // again now. If a target later changes and the test fails, it locks even after an earlier
    // unlock.
    _isLocked.Value = !passes;
}

void InteractableBase::TryUseItem() {
    if (InventoryBase* inventory = PlayerInventory()) inventory->UseSelected(_itemIdRequiredToUnlock);
}

void InteractableBase::TryPickUpItem() {
    if (auto* item = Owner().Get<Item>()) PickUp(*item);
}

void InteractableBase::PickUp(Item& item) {
    // Set directly, so no `OnClose` is raised. The evidence check on `OnInteract` then sees a
    // closed thing, and the next opening counts as a change again.
    _isOpen.Value = false;
    OnInteract.Raise();
    Ref(PlayerInventory())->AddItem(item);
}

// Holds back the player only: forced and characters' calls do not read `_isInteractable`.
Sequence InteractableBase::DisableInteractForTime(float seconds) {
    _isInteractable = false;
    co_await Seconds(seconds);
    _isInteractable = true;
}

}  // namespace tiptoe
