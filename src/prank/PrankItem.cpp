/*
 * Keeps the stock of a prank, decides whether it may be played, and sells more of it for coins.
 * Execute in the base class does the checks and the counting and leaves its verdict in BreakIt,
 * which the derived pranks read before they play an animation or bring in a prop. Each change of
 * stock goes through SetQuantity, which stores it, rewrites the labels and tells listeners whether
 * any is left.
 */
#include "prank/PrankItem.h"

#include "engine/animation/Animator.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "prank/CoinsManager.h"
#include "prank/PrankManager.h"
#include "prank/Teacher.h"

namespace tiptoe {

void PrankButton::Describe(Type<PrankButton>& type) {
    type.Field("Qtext", &PrankButton::Qtext)
        .Field("Icon", &PrankButton::Icon)
        .Field("PriceTxt", &PrankButton::PriceTxt)
        .Field("Outline", &PrankButton::Outline);
    type.Operation("OnClick", &PrankButton::OnClick);
}

void PrankItem::Describe(Type<PrankItem>& type) {
    type.Field("Free", &PrankItem::Free)
        .Field("IconImage", &PrankItem::IconImage)
        .Field("Price", &PrankItem::Price)
        .Field("BreakIt", &PrankItem::BreakIt)
        .Field("addAtStart", &PrankItem::addAtStart);
    type.Property("quantity", &PrankItem::Quantity);
    type.Operation("Execute", &PrankItem::Execute).Operation("Buy", &PrankItem::Buy);
}

// The object's name is part of the key: "Balloon" stores under "BalloonQuantity". Renaming a prank
// loses its stock, and two of the same name share one.
std::string PrankItem::QuantityKey() const { return Owner().Name() + "Quantity"; }

void PrankItem::Init() {
    // A free prank's count runs on below zero and means nothing; a stock below zero can only be a damaged one, and
    // buying onto it would take the coins and give no use.
    const int stored = Prefs::GetInt(QuantityKey());
    // A stored -3 stays -3 for a free prank and becomes 0 for any other, and SetQuantity writes
    // that back.
    SetQuantity(Free ? stored : std::max(stored, 0));
    if (Quantitytext && Quantitytext->Owner().Parent()) Quantitytext->Owner().Parent()->SetActive(!Free);
}

void PrankItem::SetIt() {
    // Changes the stored number alone; quantity and the labels follow at the next Init.
    if (!Free && addAtStart && quantity == 0) Prefs::SetInt(QuantityKey(), 1);
}

void PrankItem::SetQuantity(int value) {
    quantity = value;
    Prefs::SetInt(QuantityKey(), value);
    for (const Ref<Text>& label : {Quantitytext, ShopQuantitytext}) {
        if (label) label->SetText(std::to_string(value));
    }
    (value <= 0 ? UnQuantityAvailable : OnQuantityAvailable).Raise();
}

void PrankItem::Execute() {
    // Stock is checked before the parent, so an empty prank opens the shop even while the parent
    // is busy.
    if (!Free && quantity <= 0) {
        BreakIt = true;
        if (ShopPanel) ShopPanel->SetActive(true);
        HighlightMyShopButton();
        return;
    }
    const PrankManager* manager = PrankManager::Instance();
    BreakIt = (manager && manager->ParentBusy()) || (teacher && teacher->Busy());
    if (BreakIt) return;
    // A free prank counts its uses too, though nothing reads the count.
    SetQuantity(quantity - 1);
    if (PrankManager* begun = PrankManager::Instance()) begun->PrankBegan();
}

void PrankItem::Buy() {
    CoinsManager* wallet = CoinsManager::Instance();
    if (!wallet) return;
    if (wallet->HasCoins(Price)) {
        SetQuantity(quantity + 1);
        // The price goes in negated, as a change to the purse.
        wallet->SetCoins(-Price);
    } else {
        CoinsForAd();
    }
}

void PrankItem::HighlightMyShopButton() {
    if (!ShopButtonGO) return;
    if (Object* shelf = ShopButtonGO->Parent()) {
        // The whole shelf is cleared first, so only one outline is left lit.
        for (const tiptoe::PrankButton* button : shelf->GetAllInChildren<tiptoe::PrankButton>(true)) {
            if (button->Outline) button->Outline->SetActive(false);
        }
    }
    if (const auto* own = ShopButtonGO->Get<tiptoe::PrankButton>(); own && own->Outline) own->Outline->SetActive(true);
}

void AnimationPrank::Describe(Type<AnimationPrank>& type) {
    type.Base<PrankItem>().Field("AnimationName", &AnimationPrank::AnimationName);
}

void AnimationPrank::Execute() {
    PrankItem::Execute();
    // The base returns nothing, so BreakIt is the only sign that the prank was refused.
    if (!BreakIt && teacher) teacher->GetAnimator().CrossFade(AnimationName, 0.1f);
}

void AnimationPrank::OnCheckContent() {
    const PrankManager* manager = PrankManager::Instance();
    // Looks for the animator beside the manager; without either there is nothing to compare the
    // name with.
    const Animator* animator = manager ? manager->Owner().Get<Animator>() : nullptr;
    if (animator && !animator->HasState(AnimationName)) Mistake("the parent's animator has no state " + AnimationName);
}

void InteractablePrank::Describe(Type<InteractablePrank>& type) {
    type.Base<PrankItem>().Field("ObjectToInstantiat", &InteractablePrank::ObjectToInstantiat);
}

void InteractablePrank::Execute() {
    PrankItem::Execute();
    if (BreakIt) return;
    const Object& prop = *ObjectToInstantiat;
    // The prop appears where its template stands, so placing the template places the prop.
    Instantiate(prop, prop.Position(), prop.Rotation());
}

void InteractablePrank::OnCheckContent() {
    if (!ObjectToInstantiat) Mistake("an InteractablePrank needs the prop to bring in");
}

}  // namespace tiptoe
