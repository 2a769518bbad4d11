#pragma once

#include <map>

#include "core/services/SceneInstance.h"
#include "engine/scene/Component.h"
#include "engine/time/Tween.h"

namespace tiptoe {

class CanvasGroup;
class PrankButton;
class PrankItem;
class Renderer;
class Teacher;
class Widget;

/// The prank bar and the shop, built from the scene's pranks; the bar is usable only while the parent is free and no
/// prop is out. It also shows a pointer over the parent's head on the first visit, and burns the parent.
class PrankManager : public Component {
public:
    static void Describe(Type<PrankManager>& type);
    /// The scene's, found on first use.
    static PrankManager* Instance();

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnCheckContent() override;

    /// Chars the parent fully for `duration` seconds, then clears over ten more. A new burn starts over.
    void Burn(float duration);
    /// Puts the pointer over a point of the world.
    void SetTutorial(Vec3 location);
    /// The first hit on the body takes the pointer away for good.
    void HideTutorial();
    /// Busy, or a prank began in this frame and the parent has yet to show it.
    bool ParentBusy() const;
    /// Called by a prank that has begun.
    void PrankBegan() { prankFrame = Time::Frame(); }

    bool HasInteractable = false;
    Ref<Object> Tutorial, ShopPanel;
    bool TutorialisDone = false;
    Ref<Object> head;

private:
    void SetButton();
    void PrankButtonHandler();
    void SetBurn(float amount);
    Sequence BurnEffect(float duration);

    static inline SceneInstance<PrankManager> _Instance;
    Ref<Object> PrankButtonTemplate, ButtonContainer, ShopButtonTemplate, ShopButtonContainer;
    List<Ref<PrankItem>> items;
    List<Ref<CanvasGroup>> PrankButton;
    List<Ref<tiptoe::PrankButton>> PrankButtonMine;
    Ref<CanvasGroup> GroupFroAllItems;
    bool teacherState = false, ButtonInteractable = false;
    Ref<Teacher> teacher;
    std::map<const tiptoe::PrankButton*, Tween> activeTweens;
    /// The parent's renderers, which a burn chars and no one else.
    List<Ref<Renderer>> burnt;
    float burnBlend = 0;
    SequenceSlot burning;
    uint64_t prankFrame = ~uint64_t{0};
};

}  // namespace tiptoe
