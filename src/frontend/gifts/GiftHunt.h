#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointer/Listeners.h"

namespace tiptoe {

class Clip;
class ClipPlayer;
class Material;
class Renderer;
class Text;

/// Counts the gifts found about the house, for good: the count and each gift's flag are stored at once.
/// The first counter of a run lives on through scene changes; a later one removes itself.
class GiftCounter : public Component {
public:
    static constexpr std::string_view CountKey = "GiftCount";
    static inline Ref<GiftCounter> Instance;

    static void Describe(Type<GiftCounter>& type);
    /// Raised with the new count after every gift.
    static Event<int>& OnGiftAdded();
    /// Raised after every gift that brings the count to the total or past it.
    static Event<>& OnAllGiftsCollected();

    void OnCreate() override;

    void AddGift();
    int GetGiftCount() const { return giftCount; }
    bool AllCollected() const { return giftCount >= totalGifts; }

    /// Shown in the scene only; the stored key is always `CountKey`.
    std::string GiftCountKey;
    int totalGifts = 25;
    int giftCount = 0;
};

/// One gift. Found, it is hidden in every later game.
class GiftAdder : public Component {
public:
    static void Describe(Type<GiftAdder>& type);
    static std::string Key(int giftId);

    void OnStart() override;

    /// Counts this gift once: a gift that is already marked is not counted again. Nothing without a counter.
    void AddGift();
    bool IsGiftCollected() const;
    void MarkGiftAsCollected() const;

    int giftId = 0;
};

/// The HUD's count of gifts, which bounces at each one, and the display for having found them all.
class GiftAnimationHandler : public Component {
public:
    static void Describe(Type<GiftAnimationHandler>& type);

    void OnEnable() override;
    void OnDisable() override;

    void HandleGiftAdded(int count);
    void HandleAllGiftsCollected();
    void PlayAnimation(const Asset<Clip>& clip);
    void ShowCompleteEvent();

private:
    Ref<ClipPlayer> animationComponent;
    Asset<Clip> defaultAnimation;
    Ref<Object> completeEvent;
    Ref<Text> countLabel;
};

/// The figure that changes its clothes when every gift is found, and keeps the choice between the two.
class GiftCompletionHandler : public Component {
public:
    static void Describe(Type<GiftCompletionHandler>& type);

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override { LoadMaterialState(); }

    void ToggleMaterial();
    void LoadMaterialState();
    void SaveMaterialState();
    void SetMaterial(const Asset<Material>& material);
    void HandleGiftAdded(int count);
    void HandleAllGiftsCollected();

    List<Ref<Renderer>> skinnedMeshRenderers;
    Asset<Material> defaultMaterial, completedMaterial;
    std::string playerPrefKey = "GiftMaterialState";
    bool isDefaultMaterial = true;
    bool allGiftsCollected = false;

private:
    void ShowChosen() { SetMaterial(isDefaultMaterial ? defaultMaterial : completedMaterial); }
    const char* ChosenName() const { return isDefaultMaterial ? "Default" : "Completed"; }
};

/// Holds the gifts, and takes them away for the rest of the scene once cheating begins.
class GiftController : public Component {
public:
    static void Describe(Type<GiftController>& type);

    void OnEnable() override;
    void OnDisable() override;

    void HandleCheatModeToggle(bool on);
};

/// A tap on the gift hunt's figure changes its clothes, once every gift is found.
class MaterialToggleHandler : public Component, public ColliderPressListener {
public:
    static void Describe(Type<MaterialToggleHandler>& type);

    void OnColliderPressed(const PointerEvent& event) override;

private:
    Ref<GiftCompletionHandler> giftCompletionHandler;
};

}  // namespace tiptoe
