#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "world/props/RandomSpawn.h"

namespace tiptoe {

class ClipPlayer;
class GameFlow;
class Interactable;
class Text;

/// One thing to do next, finished by events of an interactable.
struct HintsData {
    static void Describe(Type<HintsData>& type);

    std::string name, hintId;
    bool isHintActive = true;
    /// Keep the hint even when its interactable's object is inactive at initialisation.
    bool noRemoveOnInitialization = false;
    bool completeOnOpen = false, completeOnClose = false, completeOnLocked = false, completeOnUnlock = false;
    Ref<Interactable> interactable;
    List<Ref<Object>> markers;
    /// This hint has already moved the Practice guide on once.
    bool hasIncreasedIndex = false;

    /// Owns the handlers on the interactable's events: replacing it ends them all at once.
    std::shared_ptr<Tracked> handlers;
};

/// The hints of one layout of the house, in the order in which they are offered.
struct HintVariationsData {
    using Variations = VariationSpawn::Variations;

    static void Describe(Type<HintVariationsData>& type);

    std::string name;
    Variations variations = Variations::VarA;
    List<HintsData> hints;
};

/// Shows the player where to go next: three free hints a game, and a reminder on the hint button meanwhile.
class HintManagerV2 : public LayoutFollower {
public:
    static void Describe(Type<HintManagerV2>& type);
    static inline Ref<HintManagerV2> Instance;

    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void OnUpdate() override;
    void FollowLayout(VariationSpawn::Variations variation) override { currentVariation = variation; }

    /// Prepares the current layout's hints; again on revival, which keeps finished ones finished.
    void Initialization();
    void ResetHintTimer();
    void StopHintTimer();

    void ShowHintDesktop();
    void ShowHintMobile();
    /// As ShowHint, and the path line leads to the markers.
    void ShowHintEasyMode();
    void ShowHint();
    void UpdateHintText();

    void CompleteHint(HintsData& hint);
    void CompleteHintId(std::string_view id);
    void CompleteAllHints();
    void DeactivateMarkers(HintsData& hint);

    /// The hints of the current layout; none if no record has it.
    HintVariationsData* Current();

    HintVariationsData::Variations currentVariation = HintVariationsData::Variations::VarA;
    List<HintVariationsData> variations;
    float hintTimer = 10, currentHintTimer = 0;
    bool hintTimerRunning = false;
    int hintCount = 0;
    bool isHintCurrentlyActive = false;

private:
    HintsData* Shown(bool withPath);
    void Attach(HintsData& hint);
    // What the interactable's events do: finish the hint and, in Practice, move the guide on once.
    void OnInteractableOpened(HintsData& hint) { FinishAndAdvance(hint); }
    void OnInteractableClosed(HintsData& hint) { FinishAndAdvance(hint); }
    void OnInteractableLocked(HintsData& hint) { FinishAndAdvance(hint); }
    void OnInteractableUnlocked(HintsData& hint) { FinishAndAdvance(hint); }
    void FinishAndAdvance(HintsData& hint);
    bool IsDesktop() const;

    Ref<GameFlow> gameManager;
    Ref<Object> pressH;
    Ref<Text> countHint;
    Ref<ClipPlayer> animationHint;
};

}  // namespace tiptoe
