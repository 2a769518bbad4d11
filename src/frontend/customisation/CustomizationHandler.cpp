/*
 * Runs the customisation scene, and the glow of usable objects during play. CustomizationHandler
 * shows the stored child and points SelectionProcess at that child's ItemSelector; the selector
 * opens one panel at a time and writes the open tab back to currentItemSelected, which Buy reads.
 * The two meet through static references, so the selector waits for the handler before it opens
 * its first tab. The chosen child also decides the loading picture that StartBtn looks for.
 * GetClosestItems stands apart: it reads the equipped item from Prefs on every update and switches
 * the highlights to match.
 */
#include "frontend/customisation/CustomizationHandler.h"

#include "core/localisation/Localization.h"
#include "core/services/TolvHaptics.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Outline.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "frontend/customisation/CustomisationKeys.h"
#include "frontend/customisation/CustomizationItems.h"
#include "frontend/guide/Tutorials.h"
#include "frontend/hud/UiManager.h"
#include "frontend/menus/Launch.h"
#include "monetisation/ads/AdsManager.h"
#include "monetisation/services/TolvLoading.h"
#include "prank/CoinsManager.h"

namespace tiptoe {
namespace {

// The reach is inclusive: an object exactly 5 away still glows.
constexpr float kLoadDelay = 2, kHighlightReach = 5, kTutorialObjectsDelay = 1;
constexpr int kCashForAd = 200, kCashForVideo = 500;

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Clickable(const Ref<Button>& button, bool on) {
    if (button) button->SetInteractable(on);
}

void Click() { TolvHaptics::Play(VibrationTypes::ButtonClick); }

}  // namespace

void ButtonOutliner::Describe(Type<ButtonOutliner>& type) {
    type.Field("Outline", &ButtonOutliner::Outline).Field("Butn_Selection", &ButtonOutliner::Butn_Selection);
}

// The strings are separate from the C++ names, so renaming a member does not rename what is
// registered here.
void CustomizationHandler::Describe(Type<CustomizationHandler>& type) {
    using T = CustomizationHandler;
    type.Field("VCam", &T::VCam).Field("InGameplayDeactivate", &T::InGameplayDeactivate);
    type.Field("InGameplay_activate", &T::InGameplay_activate).Field("BoyCanvas", &T::BoyCanvas);
    type.Field("GirlCanvas", &T::GirlCanvas).Field("LoadingForBoy", &T::LoadingForBoy);
    type.Field("LoadingForGirl", &T::LoadingForGirl).Field("Boy", &T::Boy).Field("Girl", &T::Girl);
    type.Field("GenderSelection", &T::GenderSelection).Field("GenderSelectionSecond", &T::GenderSelectionSecond);
    type.Field("SelectionProcess", &T::SelectionProcess).Field("currentItemSelected", &T::currentItemSelected);
    type.Field("UnlockAllCurrentCustomization", &T::UnlockAllCurrentCustomization).Field("T1", &T::T1);
    type.Field("ObjectsNotNeedInTutorial", &T::ObjectsNotNeedInTutorial);
    type.Field("UnlockAllCurrentSkins", &T::UnlockAllCurrentSkins);
    type.Property(
        "isMainBtnClicked", [](T& self) { return self.isMainBtnClicked; },
        [](T& self, bool clicked) { self.isMainBtnClicked = clicked; });

    type.Operation("ChangeGender", &T::ChangeGender).Operation("ChangeGenderManually", &T::ChangeGenderManually);
    type.Operation("VcamSelector", &T::VcamSelector).Operation("Back", &T::Back).Operation("Buy", &T::Buy);
    type.Operation("AddCash", &T::AddCash).Operation("LetsDisableTutorialObjects", &T::LetsDisableTutorialObjects);
    type.Operation("ShowTutorialObjectsLater", &T::ShowTutorialObjectsLater);
    type.Operation("ClickedHaptic", [](T&) { Click(); });
    type.Operation("RewardedHaptic", [](T&) { TolvHaptics::Play(VibrationTypes::Reward); });
    type.Operation("TranslateText", &T::TranslateText).Operation("Check", &T::Check);
    // Registered with an empty body: calling it by name does nothing.
    type.Operation("CurrentItemSelectorMaker", [](T&) {});
}

// Filled only while empty, so a second handler does not take the place of the first.
void CustomizationHandler::OnCreate() {
    if (!instance) instance = this;
}

void CustomizationHandler::OnStart() {
    // CharacterCustom::TutSelect stores 1 under this key, which keeps the tutorial from showing on
    // later visits.
    if (Prefs::GetInt("CustomizationTut") == 0 && T1) T1->ShowToturial();
    AdsManager::Analytics("Customization");
    Check();
    // The child the player chose last time, without choosing anew.
    ShowGender(CustomisationKeys::IsGirl());
}

// Without a UiManager the scene counts as not being over the house.
bool CustomizationHandler::OverTheHouse() { return UiManager::Instance && UiManager::Instance->SettingVal == 1; }

// Sets up both variants of the scene from one test: the first list is visible away from the house,
// the buttons of the second only over it.
void CustomizationHandler::Check() {
    const bool overTheHouse = OverTheHouse();
    for (const Ref<Object>& object : InGameplayDeactivate) Show(object, !overTheHouse);
    for (const Ref<Button>& button : InGameplay_activate) {
        if (!button) continue;
        button->Owner().SetActive(overTheHouse);
        if (!overTheHouse) continue;
        // Check can run again as an operation, so the old listeners go first; otherwise one click
        // would load the scene several times.
        button->RemoveListeners();
        button->onClick.Add(this, [] {
            if (UiManager::Instance) UiManager::Instance->LoadThirdScene(false);
        });
    }
}

// Stores only 0 or 1, so a 7 is saved as 0 and shows the boy, in agreement with
// CustomisationKeys::IsGirl.
void CustomizationHandler::ChangeGenderManually(int gender) {
    Prefs::SetInt("Gender", gender == 1 ? 1 : 0);
    ShowGender(gender == 1);
}

// Switches everything that depends on the child without touching the stored choice, so OnStart can
// use it too. The analytics event at the end is therefore sent on opening the scene as well as
// after a change.
void CustomizationHandler::ShowGender(bool girl) {
    Show(girl ? BoyCanvas : GirlCanvas, false);
    Show(girl ? GirlCanvas : BoyCanvas, true);
    // Buy works on the panels of SelectionProcess, so it has to follow the shown child. The
    // canvas's own selector is preferred to one further down.
    if (Object* canvas = (girl ? GirlCanvas : BoyCanvas).Get()) {
        ItemSelector* tabs = canvas->Get<ItemSelector>();
        SelectionProcess = tabs ? tabs : canvas->GetInChildren<ItemSelector>(true);
    }
    // Both button lists hold the boy at 0 and the girl at 1. For the girl, button 1 is outlined
    // and cannot be clicked, while button 0 loses its outline and can be.
    const int shown = girl ? 1 : 0;
    for (List<ButtonOutliner>* buttons : {&GenderSelection, &GenderSelectionSecond}) {
        for (int i = 0; i < buttons->Count(); ++i) {
            Clickable((*buttons)[i].Butn_Selection, i != shown);
            Show((*buttons)[i].Outline, i == shown);
        }
    }
    // A child without a picture leaves the loader's current screen in place.
    if (Loading::instance && (girl ? LoadingForGirl : LoadingForBoy))
        Loading::instance->LoadingScreen = girl ? LoadingForGirl : LoadingForBoy;
    Show(girl ? Boy : Girl, false);
    Show(girl ? Girl : Boy, true);
    AdsManager::Analytics(girl ? "Girl as Player Selected" : "Boy as Player Selected");
}

// Turns all views off before turning one on, so at most one stays active. An index outside the
// list, such as 3 with three views, leaves them all off.
void CustomizationHandler::VcamSelector(int camera) {
    for (const Ref<Object>& view : VCam) Show(view, false);
    if (camera >= 0 && camera < VCam.Count()) Show(VCam[camera], true);
}

// Needs a live TolvLoading, as the instance is used without a check.
void CustomizationHandler::Back() { TolvLoading::Instance->BeforeGameplayLoadScene("MainMenu", kLoadDelay); }

// Binds the unlock button rather than buying at once: items become owned when that button is
// clicked. It uses the open tab and the button that CharacterCustom::OnEnable handed over, so it
// must run after the tab has opened.
void CustomizationHandler::Buy() {
    if (!UnlockAllCurrentCustomization || !SelectionProcess) return;
    // Cleared before the checks below, so a tab that fails them leaves the button without
    // listeners instead of with those of an earlier tab.
    UnlockAllCurrentCustomization->RemoveListeners();
    const List<Ref<Object>>& panels = SelectionProcess->Panels;
    if (currentItemSelected < 0 || currentItemSelected >= panels.Count() || !panels[currentItemSelected]) return;
    // Only CustomHandler items are gathered; colour schemes are TextureCustomHandler and are not
    // included.
    for (CustomHandler* item : panels[currentItemSelected]->GetAllInChildren<CustomHandler>()) {
        // The listener runs at some later click, so it keeps a Ref it can test instead of the bare
        // pointer.
        Ref<CustomHandler> held = item;
        UnlockAllCurrentCustomization->onClick.Add(this, [held] {
            if (held) held->IAmBoughtNow();
        });
    }
}

void CustomizationHandler::AddCash(Text& label) {
    AdsManager::PresistAdCalling();
    AddStoredCoins(kCashForAd);
    // Read back after the addition, so the label shows the new total.
    label.SetText(std::to_string(StoredCoins()));
}

// True brings the objects back at once; false hides them after kTutorialObjectsDelay.
void CustomizationHandler::LetsDisableTutorialObjects(bool state) {
    if (state) return ShowTutorialObjects(true);
    // The call goes by name, so this string must stay equal to the operation registered in
    // Describe.
    CallLater("ShowTutorialObjectsLater", kTutorialObjectsDelay);
}

void CustomizationHandler::ShowTutorialObjects(bool shown) {
    for (const Ref<Object>& object : ObjectsNotNeedInTutorial) Show(object, shown);
}

void CustomizationHandler::TranslateText(std::string_view term) {
    const std::string text = Localization::Translate(term);
    for (const Ref<Text>& label : UnlockAllCurrentSkins) {
        if (label) label->SetText(text);
    }
}

void ItemSelector::Describe(Type<ItemSelector>& type) {
    using T = ItemSelector;
    type.Field("Panels", &T::Panels).Field("Btns", &T::Btns).Field("OwnCashText", &T::OwnCashText);
    type.Field("PreviousBtn", &T::PreviousBtn).Field("Audio", &T::Audio).Field("Clip", &T::Clip);
    type.Field("ScrollsRect", &T::ScrollsRect).Field("Clothes", &T::Clothes).Field("FacialObjects", &T::FacialObjects);
    type.Field("hairs", &T::hairs).Field("SpriteOfSelectedButton", &T::SpriteOfSelectedButton);
    type.Field("UnSpriteOfSelectedButton", &T::UnSpriteOfSelectedButton).Field("nextScene", &T::nextScene);
    type.Operation("TurnOnPanel", &T::TurnOnPanel).Operation("StartBtn", &T::StartBtn).Operation("OnBack", &T::OnBack);
    type.Operation("WatchVideoToGetCash", &T::WatchVideoToGetCash).Operation("SucessfullBuy", &T::SucessfullBuy);
    type.Operation("ClothesOnCharacter", &T::ClothesOnCharacter).Operation("FacialOnCharacter", &T::FacialOnCharacter);
    type.Operation("HairsObjects", &T::HairsObjects).Operation("onclick", [](T&) {});
}

// Each child's canvas may carry a selector, and the first one created keeps this slot. For the
// selector of the shown child use CustomizationHandler::SelectionProcess.
void ItemSelector::OnCreate() {
    if (!Instance) Instance = this;
}

// Waits for the handler because TurnOnPanel silently skips recording the open tab when there is
// none.
Sequence ItemSelector::StartTabs() {
    while (!CustomizationHandler::instance) co_await NextFrame();
    // Opening every panel once gives its item buttons their OnEnable, which puts the stored choice
    // of each category on the child, even for tabs the player never opens.
    for (const Ref<Object>& panel : Panels) Show(panel, true);
    for (const Ref<Object>& panel : Panels) Show(panel, false);
    // Goes through the button, so everything bound to its click runs as it would for the player.
    if (!Btns.empty() && Btns[0]) Btns[0]->Click();
}

// Opens one tab and marks its button. An index outside Panels changes nothing, not even
// currentItemSelected.
void ItemSelector::TurnOnPanel(int tab) {
    if (tab < 0 || tab >= Panels.Count()) return;
    if (CustomizationHandler::instance) CustomizationHandler::instance->currentItemSelected = tab;
    Click();
    for (const Ref<Object>& panel : Panels) Show(panel, false);
    Show(Panels[tab], true);
    // The old button must be released before PreviousBtn is overwritten, or it would stay
    // unclickable.
    Clickable(PreviousBtn, true);
    if (tab < Btns.Count()) PreviousBtn = Btns[tab];
    // All buttons get the plain sprite first, then the open tab's button gets the selected one;
    // the other order would wipe the mark.
    for (const Ref<Button>& button : Btns) {
        if (button && UnSpriteOfSelectedButton) button->GetImage().sprite = UnSpriteOfSelectedButton;
    }
    if (PreviousBtn) {
        if (SpriteOfSelectedButton) PreviousBtn->GetImage().sprite = SpriteOfSelectedButton;
        PreviousBtn->SetInteractable(false);
    }
}

/// In a scene with the fading loader, the chosen child's picture covers the way on; otherwise the loading screen does.
void ItemSelector::StartBtn() {
    // ShowGender fills LoadingScreen for the shown child. A loader with no picture set also takes
    // the second way.
    if (Loading::instance && Loading::instance->LoadingScreen) {
        Loading::instance->Load(nextScene, kLoadDelay, 0);
    } else {
        TolvLoading::Instance->BeforeGameplayLoadScene(nextScene, kLoadDelay);
    }
}

void ItemSelector::OnBack() { TolvLoading::Instance->BeforeGameplayLoadScene("MainMenu", kLoadDelay); }

void ItemSelector::WatchVideoToGetCash() {
    AddStoredCoins(kCashForVideo);
    if (OwnCashText) OwnCashText->SetText(std::to_string(StoredCoins()));
}

// TextureCustom::ConfirnBTnPress calls this through Instance after a purchase.
void ItemSelector::SucessfullBuy() {
    if (Audio) Audio->PlayOneShot(Clip);
}

void ItemSelector::ClothesOnCharacter(bool shown) {
    for (const Ref<Object>& piece : Clothes) Show(piece, shown);
}

void ItemSelector::FacialOnCharacter(bool shown) {
    for (const Ref<Object>& piece : FacialObjects) Show(piece, shown);
}

void ItemSelector::HairsObjects(bool shown) { Show(hairs, shown); }

void GetClosestItems::Describe(Type<GetClosestItems>& type) {
    using T = GetClosestItems;
    type.Field("valuecheck", &T::valuecheck).Field("useDebug", &T::useDebug).Field("useNow", &T::useNow);
    type.Field("Ui", &T::Ui).Field("AllHighLightEffects", &T::AllHighLightEffects);
    type.Operation("SetUseNow", [](T& self, bool on) { self.useNow = on; });
    type.Operation("GetClosest", &T::GetClosest).Operation("DisableAllHighlights", &T::DisableAllHighlights);
}

// The keys have the form CharacterCustom::EquipKey builds, an item name followed by "cloth", so
// this asks whether the shown child's stored choice is item valuecheck. With the default, that is
// the item with index 2.
bool GetClosestItems::Check() const {
    const char* key = CustomisationKeys::IsGirl() ? "supGlassesfemalecloth" : "supGlassesMalecloth";
    return Prefs::GetInt(key) == valuecheck;
}

// With no Ui set, the answer is no.
bool GetClosestItems::ReturnIfInPunishment() const { return Ui && Ui->inPunishment; }

// Decided afresh on each update, so taking the glasses off or entering a punishment puts the
// highlights out without any further call.
void GetClosestItems::OnUpdate() {
    if (useNow && Check() && !ReturnIfInPunishment()) {
        GetClosest();
    } else {
        DisableAllHighlights();
    }
}

// Lights every active object within reach, not just one; _currentClosest ends up as the last of
// them in list order. Inactive objects are passed over and keep their state.
void GetClosestItems::GetClosest() {
    for (const Ref<HighlightEffect>& effect : AllHighLightEffects) {
        if (!effect || !effect->Owner().IsActive()) continue;
        const bool near = glm::distance(Owner().Position(), effect->Owner().Position()) <= kHighlightReach;
        effect->SetEnabled(near);
        effect->highlighted = near;
        effect->targetEffect = true;
        if (near) {
            // Set again on each pass, so the centre follows an object that moves.
            effect->targetCenter = effect->Owner().Position();
            _currentClosest = effect;
        }
    }
}

void GetClosestItems::DisableAllHighlights() {
    for (const Ref<HighlightEffect>& effect : AllHighLightEffects) {
        // Runs on every update while the glasses are off, so effects already disabled are skipped.
        if (!effect || !effect->IsEnabled()) continue;
        effect->SetEnabled(false);
        effect->targetEffect = false;
    }
    _currentClosest = nullptr;
}

}  // namespace tiptoe
