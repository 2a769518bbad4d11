#pragma once

#include "characters/framework/VoiceLines.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/ui/Sprite.h"

namespace tiptoe {

class Image;
class VeskInteractable;

/// A picture show inside the computer's game that stops time while it is up. It closes after five seconds at the
/// earliest.
class VeskAds : public Component {
public:
    static void Describe(Type<VeskAds>& type);

    void OnStart() override;
    void OnUpdate() override;

    void ShowAd();
    void Close();
    void NextImage();

    static constexpr float kCloseAfter = 5;
    Ref<Object> adScreen;
    Ref<Image> veskImage, timerCloseButton;
    List<Asset<Sprite>> veskSprites;
    int currentImageIndex = 0;
    float changeInterval = 3, timer = 0;
    float previousTimeScale = 1;
    bool canClose = false;

private:
    Sequence FillTimer();
    SequenceSlot fillTimer;
};

/// Puts fresh copies of the game's items in their places at every start.
class VeskSpawnedItems : public Component {
public:
    static void Describe(Type<VeskSpawnedItems>& type);

    void RespawnAllItems();
    void AddItemId(const std::string& id);
    void TakeItemId(const std::string& id);

    /// Each carries a `VeskItem`; the copies take their places.
    List<Ref<VeskInteractable>> itemsForSpawn;
    List<Ref<VeskInteractable>> spawnedItems;

private:
    Object& Spawn(const VeskInteractable& original);
};

struct VeskInteractions {
    static void Describe(Type<VeskInteractions>& type);

    std::string name;
    Ref<VeskInteractable> interaction;
    /// Locks it again after a reset, behind that item.
    std::string lockedWithItem;
};

/// Puts the game's things back as a game starts, and after each punishment.
class VeskInteractionController : public Component {
public:
    static void Describe(Type<VeskInteractionController>& type);

    void ResetInteractions();

    List<VeskInteractions> veskInteractions;
    EventList resetEvents;
};

struct VeskInteractableData {
    static void Describe(Type<VeskInteractableData>& type);

    std::string name;
    Ref<Object> lookAtPoint;
    Ref<VeskInteractable> interactable;
    List<PhraseNumData> arrayPhrases;
};

struct VeskInteractableArrayData {
    static void Describe(Type<VeskInteractableArrayData>& type);

    std::string name;
    List<VeskInteractableData> interactables;
};

/// The traces that Zozev looks for, by place.
class VeskInteractableForCheck : public Component {
public:
    static void Describe(Type<VeskInteractableForCheck>& type);

    void FindEvidence(const std::string& namePlace);
    void ResetAllEvidence(const std::string& namePlace);

    int currentEvidencePhraseNum = 0;
    bool haveEvidence = false;
    List<VeskInteractableArrayData> interactablePlace;

private:
    const VeskInteractableArrayData* Place(const std::string& namePlace) const;
};

}  // namespace tiptoe
