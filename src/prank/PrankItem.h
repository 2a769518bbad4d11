#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace tiptoe {

class Image;
class Teacher;
class Text;

/// A button of the prank bar or of the shop, made from a template for one prank.
class PrankButton : public Component {
public:
    static void Describe(Type<PrankButton>& type);

    void OnClick() { OnClickEvent.Raise(); }

    Ref<Text> Qtext, PriceTxt;
    Ref<Image> Icon;
    Ref<Object> Outline;
    Event<> OnClickEvent;
};

/// One prank of the bar. A free one can always be played; any other uses up stock that the shop sells for coins.
/// The stock is stored under the prank's name followed by "Quantity".
class PrankItem : public Component {
public:
    static void Describe(Type<PrankItem>& type);

    virtual void Execute();
    virtual void Buy();

    /// Reads the stored stock; a negative one counts as none, but for a free prank, whose count is only kept.
    void Init();
    /// Gives a starter prank a use for the next Init when it has none: on every visit it comes with one.
    void SetIt();
    void HighlightMyShopButton();

    int Quantity() const { return quantity; }
    void SetQuantity(int value);
    std::string QuantityKey() const;

    bool Free = true;
    Asset<Sprite> IconImage;
    int Price = 30;
    Ref<Teacher> teacher;
    Ref<Text> Quantitytext, ShopQuantitytext;
    Ref<Object> ShopPanel, ShopButtonGO;
    /// The last Execute was refused.
    bool BreakIt = false;
    bool addAtStart = false;
    Event<> OnQuantityAvailable, UnQuantityAvailable;

private:
    int quantity = 0;
};

/// A prank that plays a state of the parent's animator.
class AnimationPrank : public PrankItem {
public:
    static void Describe(Type<AnimationPrank>& type);
    void Execute() override;
    void OnCheckContent() override;

    std::string AnimationName;
};

/// A prank that brings a prop into the scene, which then waits for a tap.
class InteractablePrank : public PrankItem {
public:
    static void Describe(Type<InteractablePrank>& type);
    void Execute() override;
    void OnCheckContent() override;

    /// The prop's template.
    Ref<Object> ObjectToInstantiat;
};

}  // namespace tiptoe
