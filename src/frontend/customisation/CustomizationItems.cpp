/*
 * Puts clothes and colour schemes on the child and keeps what is owned and chosen in Prefs. Two
 * pairs of classes work alike: an item button finds its category among its parents, a click hands
 * the button to the category's SetClothes, and the category remembers its index and price for the
 * equip and buy buttons. Clothes become owned when looked at, while schemes cost coins. Looking
 * changes the child but not the stored choice; when the buttons are disabled, the one matching the
 * stored choice runs SetClick again, which undoes a try-on.
 */
#include "frontend/customisation/CustomizationItems.h"

#include "core/localisation/Localization.h"
#include "core/services/TolvHaptics.h"
#include "core/settings/MasterVolume.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Material.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "frontend/customisation/CustomisationKeys.h"
#include "frontend/customisation/CustomizationHandler.h"
#include "frontend/guide/Tutorials.h"
#include "monetisation/ads/AdsManager.h"
#include "prank/CoinsManager.h"

namespace tiptoe {
namespace {

constexpr int kCashForAd = 200;
// These suffixes are part of the stored keys; changing one would make items already owned read as
// not owned.
constexpr std::string_view kOwned = "clothbuy", kTextureOwned = "texturebuy";

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void ShowButton(const Ref<Button>& button, bool shown) {
    if (button) button->Owner().SetActive(shown);
}

/// The label on a button, which is its only text.
void Label(const Ref<Button>& button, std::string_view phrase) {
    if (!button) return;
    if (Text* label = button->Owner().GetInChildren<Text>(true)) label->SetText(Localization::Translate(phrase));
}

// Labels are optional: an empty reference is passed over.
void SetText(const Ref<Text>& label, std::string_view text) {
    if (label) label->SetText(text);
}

}  // namespace

void CharacterCustom::Describe(Type<CharacterCustom>& type) {
    using T = CharacterCustom;
    type.Field("itemName", &T::itemName).Field("PlayerCloths", &T::PlayerCloths);
    type.Field("PlayerClothsOutline", &T::PlayerClothsOutline).Field("ConfirmBtn", &T::ConfirmBtn);
    type.Field("SelectBtn", &T::SelectBtn).Field("PriceText", &T::PriceText).Field("CashImage", &T::CashImage);
    type.Field("CashText", &T::CashText).Field("EnoughBox", &T::EnoughBox).Field("index", &T::index);
    type.Field("price", &T::price).Field("AutoClickedbtn", &T::AutoClickedbtn).Field("customHandle", &T::customHandle);
    type.Field("AdCash", &T::AdCash)
        .Field("UnlockCurrents", &T::UnlockCurrents)
        .Field("OutfitsCheck", &T::OutfitsCheck);
    type.Field("customCharacter", &T::customCharacter).Field("Neglect", &T::Neglect);
    type.Field("SelectedDress", &T::SelectedDress).Property("Equipped", &T::Equipped);
    type.Operation("select", &T::select).Operation("ConfirnBTnPress", &T::ConfirnBTnPress);
    type.Operation("TutSelect", &T::TutSelect).Operation("showRewardedAd", &T::showRewardedAd);
    type.Operation("rewardAd", [](T&) { AdsManager::Rewarded_Ad(nullptr); });
    type.Operation("GiveRewardedCash", &T::GiveRewardedCash).Operation("UpdateCash", &T::UpdateCash);
    type.Operation("ClotheCheck", &T::ClotheCheck)
        .Operation("SetMe", &T::SetMe)
        .Operation("TickMarker", &T::TickMarker);
    type.Operation("VolumeOn", [](T&) { MasterVolume::SetSwitch(true); });
    type.Operation("VolumeOff", [](T&) { MasterVolume::SetSwitch(false); });
    type.Operation("GoogleAnalytic", [](T&, std::string_view event) { AdsManager::Analytics(event); });
    // These names are registered with empty bodies, so calling them does nothing.
    for (const char* nothing : {"onclick", "StartBtn", "RateUs", "OnBack"}) type.Operation(nothing, [](T&) {});
}

int CharacterCustom::Equipped() const {
    return CustomisationKeys::StoredIndex(EquipKey(), std::max(PlayerCloths.Count(), SelectedDress.Count()));
}

// Runs each time the category is shown, so it brings the tick and the coin total up to date and
// binds the buttons anew.
void CharacterCustom::OnEnable() {
    TickMarker();
    UpdateCash();
    if (SelectBtn) {
        // Without this, each showing would add another listener and one press would run select
        // several times.
        SelectBtn->RemoveListeners();
        SelectBtn->onClick.Add(this, &CharacterCustom::select);
    }
    if (ConfirmBtn) {
        ConfirmBtn->RemoveListeners();
        ConfirmBtn->onClick.Add(this, &CharacterCustom::ConfirnBTnPress);
    }
    if (AdCash) {
        AdCash->RemoveListeners();
        AdCash->onClick.Add(this, [this] { GiveRewardedCash(kCashForAd); });
    }
    // Acts as if the player had pressed the first item, so that item is looked at when the
    // category opens.
    if (OutfitsCheck) {
        if (CustomHandler* first = Owner().GetInChildren<CustomHandler>()) first->GetBtn().Click();
    }
    // Hands this category's unlock button to the handler, whose Buy binds it. Neglect leaves the
    // handler's present button in place.
    if (!Neglect && CustomizationHandler::instance)
        CustomizationHandler::instance->UnlockAllCurrentCustomization = UnlockCurrents;
}

// Tries an item on and makes it the one select and ConfirnBTnPress act on. The stored choice stays
// as it was until select.
void CharacterCustom::SetClothes(CustomHandler& handler) {
    // Pressed buttons are tracked only if AutoClickedbtn was set beforehand; a category that
    // starts without one leaves its item buttons clickable.
    const bool hadPressed = static_cast<bool>(AutoClickedbtn);
    if (AutoClickedbtn) AutoClickedbtn->SetInteractable(true);
    Set(handler);
    customHandle = handler;
    price = handler.Price;
    index = handler.index;
    if (hadPressed) {
        // The old button was released above, so pressing the same item twice still ends with its
        // button disabled.
        AutoClickedbtn = handler.GetBtn();
        AutoClickedbtn->SetInteractable(false);
    }
    ShowButton(SelectBtn, true);
    ShowButton(ConfirmBtn, false);
    const bool equipped = Prefs::GetInt(EquipKey()) == index;
    // Looking at an item other than the equipped one makes it owned, and Status then redraws its
    // label from the stored value.
    if (!equipped) {
        CustomisationKeys::Own(itemName, kOwned, index);
        handler.Status();
    }
    if (handler.Owned()) Show(CashImage, false);
    ShowEquipped(equipped);
}

// The equipped item has nothing left to equip, so its button is disabled. The phrases go to
// Localization::Translate exactly as spelt here.
void CharacterCustom::ShowEquipped(bool equipped) {
    Label(SelectBtn, equipped ? "Equiped" : "Equip");
    if (SelectBtn) SelectBtn->SetInteractable(!equipped);
}

// Takes all pieces off before showing the new one, so two never overlap. Returning at a gap also
// skips showing the new piece and hiding the outlines.
void CharacterCustom::Set(CustomHandler& handler) {
    for (const Ref<Object>& piece : PlayerCloths) {
        // A gap in the list ends the change there.
        if (!piece) return;
        piece->SetActive(false);
    }
    Show(handler.PlayerCloth, true);
    for (const Ref<Object>& outline : PlayerClothsOutline) Show(outline, false);
}

// Makes the item looked at the stored choice. The index must be written before TickMarker, which
// reads it back through Equipped.
void CharacterCustom::select() {
    TolvHaptics::Play(VibrationTypes::Strong, 2);
    Prefs::SetInt(EquipKey(), index);
    ShowEquipped(true);
    TickMarker();
}

// Leads into select by clicking the equip button, which is made visible first.
void CharacterCustom::ConfirnBTnPress() {
    ShowButton(ConfirmBtn, false);
    ShowButton(SelectBtn, true);
    if (SelectBtn) SelectBtn->Click();
}

// Equips the item and marks the tutorial as done, so CustomizationHandler::OnStart no longer shows
// it.
void CharacterCustom::TutSelect(Toturial& tutorial) {
    Prefs::SetInt(EquipKey(), index);
    Prefs::SetInt("CustomizationTut", 1);
    tutorial.StopToturial();
}

void CharacterCustom::showRewardedAd() {
    AdsManager::Rewarded_Ad(nullptr);
    AdsManager::Analytics(fmt::format("RewardedWatchedForDressNo{}", index));
    CustomisationKeys::Own(itemName, kOwned, index);
    ConfirnBTnPress();
    // Status reads ownership from Prefs, so it has to follow Own.
    if (customHandle) customHandle->Status();
    UpdateCash();
    SetText(PriceText, Localization::Translate("Owned"));
}

void CharacterCustom::GiveRewardedCash(int amount) {
    AdsManager::Rewarded_Ad(nullptr);
    AddStoredCoins(amount);
    Show(EnoughBox, false);
    UpdateCash();
}

void CharacterCustom::UpdateCash() { SetText(CashText, std::to_string(StoredCoins())); }

// Only shows the equipped piece and hides none; SetMe clears the others first.
void CharacterCustom::ClotheCheck() {
    if (!PlayerCloths.empty()) Show(PlayerCloths[Equipped()], true);
}

// Puts the child back into the stored choice, whatever was being tried on.
void CharacterCustom::SetMe() {
    for (const Ref<Object>& piece : PlayerCloths) Show(piece, false);
    ClotheCheck();
}

// All ticks go off first, so only the equipped item keeps one.
void CharacterCustom::TickMarker() {
    for (const Ref<Object>& tick : SelectedDress) Show(tick, false);
    if (!SelectedDress.empty()) Show(SelectedDress[Equipped()], true);
}

void CustomHandler::Describe(Type<CustomHandler>& type) {
    using T = CustomHandler;
    type.Field("index", &T::index).Field("PlayerCloth", &T::PlayerCloth).Field("Outline", &T::Outline);
    type.Field("CashTxt", &T::CashTxt).Field("Price", &T::Price).Field("btn", &T::btn).Field("custom", &T::custom);
    type.Field("DontNeed", &T::DontNeed).Field("disableOutfit", &T::disableOutfit).Property("Owned", &T::Owned);
    type.Operation("SetClick", &T::SetClick).Operation("Status", &T::Status);
    type.Operation("IAmBoughtNow", &T::IAmBoughtNow);
}

// Needs a CharacterCustom among the parents, since its name goes into the keys. A button not set
// in the scene is taken from the item's own object.
void CustomHandler::OnCreate() {
    custom = Owner().GetInParents<CharacterCustom>();
    if (!btn) btn = Owner().Get<Button>();
    if (btn) btn->onClick.Add(this, &CustomHandler::SetClick);
    const std::string first = CustomisationKeys::OwnedKey(custom->itemName, kOwned, 0);
    // Item 0 of a category comes free. The first button created writes the key and the others find
    // it there, so a stored value is never overwritten.
    if (!DontNeed && !Prefs::Has(first)) Prefs::SetInt(first, 1);
    Status();
}

// Opening a panel puts the equipped item on the child. A DontNeed item puts itself on whatever is
// stored.
void CustomHandler::OnEnable() {
    if (index == Prefs::GetInt(custom->EquipKey()) || DontNeed) SetClick();
}

// Closing a panel ends a try-on: with 2 stored and 4 on the child, the button with index 2 runs
// SetClick and the child wears 2 again. A DontNeed item has the category restore the stored piece
// instead.
void CustomHandler::OnDisable() {
    if (!custom) return;
    if (!DontNeed && index == Prefs::GetInt(custom->EquipKey())) SetClick();
    if (DontNeed) custom->SetMe();
}

// Requires a button: btn is dereferenced without a check.
Button& CustomHandler::GetBtn() const { return *btn; }

bool CustomHandler::Owned() const { return CustomisationKeys::Owned(custom->itemName, kOwned, index); }

void CustomHandler::SetClick() {
    custom->SetClothes(*this);
    // SetClothes hides the category's outlines, so this one is shown after it.
    Show(Outline, true);
    Status();
}

void CustomHandler::Status() { SetText(CashTxt, Owned() ? Localization::Translate("Owned") : std::to_string(Price)); }

// Called by the listeners CustomizationHandler::Buy adds. It makes the item owned without
// equipping it or taking coins.
void CustomHandler::IAmBoughtNow() {
    CustomisationKeys::Own(custom->itemName, kOwned, index);
    Status();
}

void TextureCustom::Describe(Type<TextureCustom>& type) {
    using T = TextureCustom;
    type.Field("itemName", &T::itemName).Field("textures", &T::textures).Field("mat", &T::mat);
    type.Field("ConfirmBtn", &T::ConfirmBtn).Field("SelectBtn", &T::SelectBtn).Field("PriceText", &T::PriceText);
    type.Field("CashText", &T::CashText).Field("EnoughBox", &T::EnoughBox).Field("index", &T::index);
    type.Field("price", &T::price).Field("customHandle", &T::customHandle).Field("AutoClickedbtn", &T::AutoClickedbtn);
    type.Property("Selected", &T::Selected);
    type.Operation("select", &T::select).Operation("ConfirnBTnPress", &T::ConfirnBTnPress);
    type.Operation("showRewardedAd", &T::showRewardedAd).Operation("UpdateCash", &T::UpdateCash);
    // Accepts the event name and does nothing with it, unlike the operation of the same name in
    // CharacterCustom.
    type.Operation("GoogleAnalytic", [](T&, std::string_view) {});
    for (const char* nothing : {"rewardAd", "onclick"}) type.Operation(nothing, [](T&) {});
}

// A stored index outside textures reads as 0, the first scheme.
int TextureCustom::Selected() const { return CustomisationKeys::StoredIndex(itemName + "texture", textures.Count()); }

void TextureCustom::OnEnable() {
    UpdateCash();
    if (SelectBtn) {
        SelectBtn->RemoveListeners();
        SelectBtn->onClick.Add(this, &TextureCustom::select);
    }
    if (ConfirmBtn) {
        ConfirmBtn->RemoveListeners();
        ConfirmBtn->onClick.Add(this, &TextureCustom::ConfirnBTnPress);
    }
}

// Copies the scheme over the contents of mat instead of swapping the reference, so whatever uses
// that material changes with it. A bad index or an empty entry leaves the current look.
void TextureCustom::Paint(int scheme) {
    if (!mat || scheme < 0 || scheme >= textures.Count() || !textures[scheme]) return;
    *mat = *textures[scheme];
}

void TextureCustom::Set(TextureCustomHandler& handler) { Paint(handler.index); }

// Paints the scheme before looking at ownership, so one not yet bought can be seen on the child.
// Ownership only decides whether the select or the buy button is offered.
void TextureCustom::SetClothes(TextureCustomHandler& handler) {
    // Release comes before the new button is disabled, so picking the same scheme again leaves it
    // disabled.
    if (AutoClickedbtn) AutoClickedbtn->SetInteractable(true);
    Set(handler);
    customHandle = handler;
    price = handler.Price;
    index = handler.index;
    AutoClickedbtn = handler.GetBtn();
    AutoClickedbtn->SetInteractable(false);
    if (handler.Owned()) {
        const bool selected = Selected() == index;
        Label(SelectBtn, selected ? "Selected" : "Select");
        if (SelectBtn) SelectBtn->SetInteractable(!selected);
        ShowButton(SelectBtn, true);
        ShowButton(ConfirmBtn, false);
        SetText(PriceText, Localization::Translate("Owned"));
    } else {
        // A price in coins, which the coin on the Buy button beside it shows; a "$" would read as money.
        SetText(PriceText, fmt::format("BUY: {}", price));
        ShowButton(SelectBtn, false);
        ShowButton(ConfirmBtn, true);
    }
}

// Does not test ownership itself; it relies on SetClothes offering this button for owned schemes
// only.
void TextureCustom::select() {
    Prefs::SetInt(itemName + "texture", index);
    Label(SelectBtn, "Selected");
    if (SelectBtn) SelectBtn->SetInteractable(false);
}

void TextureCustom::ConfirnBTnPress() {
    // With a price of 300, 250 coins open the box and change nothing else, while exactly 300 are
    // enough and leave 0.
    if (StoredCoins() < price) {
        Log::Info("You DOnt Have");
        Show(EnoughBox, true);
        return;
    }
    AddStoredCoins(-price);
    // Ownership is stored before the click below selects the scheme and before Status redraws the
    // item's label.
    CustomisationKeys::Own(itemName, kTextureOwned, index);
    ShowButton(ConfirmBtn, false);
    ShowButton(SelectBtn, true);
    if (SelectBtn) SelectBtn->Click();
    UpdateCash();
    if (customHandle) customHandle->Status();
    SetText(PriceText, Localization::Translate("Owned"));
    if (ItemSelector::Instance) ItemSelector::Instance->SucessfullBuy();
}

// Gives the scheme looked at without touching the coins, then selects it through the same button
// click as a purchase.
void TextureCustom::showRewardedAd() {
    CustomisationKeys::Own(itemName, kTextureOwned, index);
    ShowButton(ConfirmBtn, false);
    ShowButton(SelectBtn, true);
    if (SelectBtn) SelectBtn->Click();
    if (customHandle) customHandle->Status();
    UpdateCash();
}

void TextureCustom::UpdateCash() { SetText(CashText, std::to_string(StoredCoins())); }

void TextureCustomHandler::Describe(Type<TextureCustomHandler>& type) {
    using T = TextureCustomHandler;
    type.Field("index", &T::index).Field("CashTxt", &T::CashTxt).Field("Price", &T::Price).Field("btn", &T::btn);
    type.Field("customize", &T::customize).Property("Owned", &T::Owned);
    type.Operation("SetClick", &T::SetClick).Operation("Status", &T::Status);
}

// Needs a TextureCustom among the parents. As with clothes, scheme 0 is given once, when its key
// does not exist yet.
void TextureCustomHandler::OnCreate() {
    customize = Owner().GetInParents<TextureCustom>();
    if (!btn) btn = Owner().Get<Button>();
    if (btn) btn->onClick.Add(this, &TextureCustomHandler::SetClick);
    const std::string first = CustomisationKeys::OwnedKey(customize->itemName, kTextureOwned, 0);
    if (!Prefs::Has(first)) Prefs::SetInt(first, 1);
    Status();
}

// Compares with Selected, not the raw stored value: with five schemes and a stored 9, button 0 is
// the one that runs.
void TextureCustomHandler::OnEnable() {
    if (index == customize->Selected()) SetClick();
}

// Paints the selected scheme again, so one that was only looked at does not stay on the child.
void TextureCustomHandler::OnDisable() {
    if (customize && index == customize->Selected()) SetClick();
}

Button& TextureCustomHandler::GetBtn() const { return *btn; }

bool TextureCustomHandler::Owned() const { return CustomisationKeys::Owned(customize->itemName, kTextureOwned, index); }

void TextureCustomHandler::SetClick() {
    customize->SetClothes(*this);
    Status();
}

// Shows the price as a bare number until the scheme is owned.
void TextureCustomHandler::Status() {
    SetText(CashTxt, Owned() ? Localization::Translate("Owned") : std::to_string(Price));
}

}  // namespace tiptoe
