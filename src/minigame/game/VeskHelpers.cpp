/*
 * Holds the game's small, separate helpers: a picture show that stops time, the copies of the
 * items, the reset of the things, and the search for traces. The show runs on real time because it
 * sets the time scale to 0 itself. At a game's start the items are copied afresh from their
 * originals before the things are reset and locked again. The search leaves its result in two
 * fields for others to read.
 */
#include "minigame/game/VeskHelpers.h"

#include "engine/math/Random.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Image.h"
#include "minigame/interactions/VeskInteractable.h"
#include "minigame/inventory/VeskInventory.h"

namespace tiptoe {

void VeskAds::Describe(Type<VeskAds>& type) {
    using T = VeskAds;
    type.Field("adScreen", &T::adScreen).Field("veskImage", &T::veskImage).Field("veskSprites", &T::veskSprites);
    type.Field("currentImageIndex", &T::currentImageIndex).Field("changeInterval", &T::changeInterval);
    type.Field("timerCloseButton", &T::timerCloseButton).Field("previousTimeScale", &T::previousTimeScale);
    type.Field("canClose", &T::canClose);
    type.Operation("ShowAd", &T::ShowAd).Operation("Close", &T::Close).Operation("NextImage", &T::NextImage);
}

void VeskAds::OnStart() {
    if (!veskSprites.empty() && veskImage) veskImage->sprite = veskSprites[currentImageIndex];
}

void VeskAds::OnUpdate() {
    // Scaled time stands still while the show is up, so the pictures would never change by it.
    timer += Time::RealDelta();
    if (timer >= changeInterval) NextImage();
}

void VeskAds::NextImage() {
    // Cleared before the check for an empty list, so that without pictures this is called once per
    // interval and not every frame. A call from elsewhere also gives the next picture its full
    // interval.
    timer = 0;
    if (veskSprites.empty()) return;
    // Wraps round at the end: three pictures go 0, 1, 2, 0.
    currentImageIndex = (currentImageIndex + 1) % veskSprites.Count();
    if (veskImage) veskImage->sprite = veskSprites[currentImageIndex];
}

void VeskAds::ShowAd() {
    // Shown again before it closed, it keeps the time scale it saved the first time, not its own 0.
    const bool alreadyShown = adScreen->IsActiveSelf();
    // The check above has to come before this, which would make it true every time.
    adScreen->SetActive(true);
    canClose = false;
    if (timerCloseButton) timerCloseButton->fill = 0;
    // A repeated call begins the wait again from zero, and Close is refused until it has run out.
    fillTimer.Restart(*this, FillTimer());
    if (!alreadyShown) previousTimeScale = Time::Scale();
    Time::SetScale(0);
}

Sequence VeskAds::FillTimer() {
    float elapsed = 0;
    while (elapsed < kCloseAfter) {
        elapsed += Time::RealDelta();
        // After 2 of the 5 seconds the ring stands at 0.4; the last frame may overshoot, so the
        // share is capped at 1.
        if (timerCloseButton) timerCloseButton->fill = std::min(elapsed / kCloseAfter, 1.f);
        co_await NextFrame();
    }
    canClose = true;
}

void VeskAds::Close() {
    if (!canClose) return;
    Time::SetScale(previousTimeScale);
    adScreen->SetActive(false);
}

void VeskSpawnedItems::Describe(Type<VeskSpawnedItems>& type) {
    using T = VeskSpawnedItems;
    type.Field("itemsForSpawn", &T::itemsForSpawn).Field("spawnedItems", &T::spawnedItems);
    type.Operation("RespawnAllItems", &T::RespawnAllItems).Operation("AddItemId", &T::AddItemId);
    type.Operation("TakeItemId", &T::TakeItemId);
}

Object& VeskSpawnedItems::Spawn(const VeskInteractable& original) {
    Object& copy = Instantiate(original.Owner(), original.Owner().Position(), original.Owner().Rotation(), &Owner());
    // Switched on whatever state the original is in, so originals can stay hidden as patterns.
    copy.SetActive(true);
    spawnedItems.push_back(copy.Get<VeskInteractable>());
    return copy;
}

void VeskSpawnedItems::RespawnAllItems() {
    // Carried copies too: whatever the player held of the last game goes with it.
    for (const Ref<VeskInteractable>& item : spawnedItems) {
        if (item) item->Owner().Destroy();
    }
    spawnedItems.clear();
    for (const Ref<VeskInteractable>& original : itemsForSpawn) Spawn(*original);
}

// Adds one more copy of the first original with that id, even if another is still about. The next
// RespawnAllItems removes it with the rest.
void VeskSpawnedItems::AddItemId(const std::string& id) {
    for (const Ref<VeskInteractable>& original : itemsForSpawn) {
        const auto* item = original->Owner().Get<VeskItem>();
        if (item && item->id == id) {
            Spawn(*original);
            return;
        }
    }
    Log::Warning("Item with id {} not found in itemsForSpawn.", id);
}

// Uses the first active copy with that id and passes over destroyed or inactive ones; if none
// fits, nothing happens. It returns straight after Interact, so the loop does not go on over a
// list that the call may have changed.
void VeskSpawnedItems::TakeItemId(const std::string& id) {
    for (const Ref<VeskInteractable>& live : spawnedItems) {
        const auto* item = live ? live->Owner().Get<VeskItem>() : nullptr;
        if (item && item->id == id && live->Owner().IsActive()) return live->Interact();
    }
}

void VeskInteractions::Describe(Type<VeskInteractions>& type) {
    type.Field("name", &VeskInteractions::name).Field("interaction", &VeskInteractions::interaction);
    type.Field("lockedWithItem", &VeskInteractions::lockedWithItem);
}

void VeskInteractionController::Describe(Type<VeskInteractionController>& type) {
    using T = VeskInteractionController;
    type.Field("veskInteractions", &T::veskInteractions).Field("resetEvents", &T::resetEvents);
    type.Operation("ResetInteractions", &T::ResetInteractions);
}

void VeskInteractionController::ResetInteractions() {
    resetEvents.Invoke();
    for (const VeskInteractions& each : veskInteractions) {
        if (!each.interaction) continue;
        each.interaction->ResetToDefaultState();
        // The lock comes after the reset, which could otherwise undo it.
        if (!each.lockedWithItem.empty()) each.interaction->LockedStateWithItem(each.lockedWithItem);
    }
}

void VeskInteractableData::Describe(Type<VeskInteractableData>& type) {
    type.Field("name", &VeskInteractableData::name).Field("lookAtPoint", &VeskInteractableData::lookAtPoint);
    type.Field("interactable", &VeskInteractableData::interactable);
    type.Field("arrayPhrases", &VeskInteractableData::arrayPhrases);
}

void VeskInteractableArrayData::Describe(Type<VeskInteractableArrayData>& type) {
    type.Field("name", &VeskInteractableArrayData::name)
        .Field("interactables", &VeskInteractableArrayData::interactables);
}

void VeskInteractableForCheck::Describe(Type<VeskInteractableForCheck>& type) {
    using T = VeskInteractableForCheck;
    type.Field("interactablePlace", &T::interactablePlace);
    type.Field("currentEvidencePhraseNum", &T::currentEvidencePhraseNum).Field("haveEvidence", &T::haveEvidence);
    type.Operation("FindEvidence", &T::FindEvidence).Operation("ResetAllEvidence", &T::ResetAllEvidence);
}

// Takes the first place of that name, or null if there is none. The pointer leads into
// interactablePlace and holds only until that list changes.
const VeskInteractableArrayData* VeskInteractableForCheck::Place(const std::string& namePlace) const {
    const auto found = std::ranges::find(interactablePlace, namePlace, &VeskInteractableArrayData::name);
    return found == interactablePlace.end() ? nullptr : &*found;
}

// The first trace in list order that has evidence and at least one phrase decides, so the order of
// the list is its priority. One of its phrases is drawn at random.
void VeskInteractableForCheck::FindEvidence(const std::string& namePlace) {
    const VeskInteractableArrayData* place = Place(namePlace);
    if (!place) return;
    for (const VeskInteractableData& trace : place->interactables) {
        if (!trace.interactable || !trace.interactable->_haveEvidence) continue;
        if (trace.arrayPhrases.empty()) {
            Log::Warning("Нет фразы для улики: {}", trace.name);
            continue;
        }
        currentEvidencePhraseNum = trace.arrayPhrases[Random::Range(0, trace.arrayPhrases.Count())].numPhrase;
        Log::Info("В {} найдена улика: {}", namePlace, trace.name);
        haveEvidence = true;
        return;
    }
    // The phrase number keeps its former value here, so it means something only while haveEvidence
    // is true.
    haveEvidence = false;
}

// Resets the things themselves; the result of the last search stays as it was.
void VeskInteractableForCheck::ResetAllEvidence(const std::string& namePlace) {
    if (const VeskInteractableArrayData* place = Place(namePlace)) {
        for (const VeskInteractableData& trace : place->interactables) {
            if (trace.interactable) trace.interactable->ResetToDefaultState();
        }
    }
}

}  // namespace tiptoe
