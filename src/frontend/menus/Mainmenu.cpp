/*
 * Restores the language, volume, coins and tutorials when the menu starts, then answers its
 * buttons. Choosing a language takes two steps: SetButtonLanaguage previews a flag and binds the
 * apply button to it, and ApplyLanguage switches the language and stores the flag's index.
 * CurrentFlag ties the stored index to the language really in use, and ticks, labels and fallbacks
 * rely on its answer. Sound goes through MasterVolume, and the icons, slider and percentage are
 * redrawn from what it returns.
 */
#include "frontend/menus/Mainmenu.h"

#include "core/localisation/Localization.h"
#include "core/localisation/LocalizationUtils.h"
#include "core/services/SharedAudio.h"
#include "core/services/TolvHaptics.h"
#include "core/settings/MasterVolume.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Find.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "frontend/guide/Tutorials.h"
#include "frontend/menus/Launch.h"
#include "monetisation/ads/AdsManager.h"
#include "monetisation/placement/HideBannerHandler.h"
#include "monetisation/services/TolvLoading.h"
#include "prank/CoinsManager.h"

namespace tiptoe {
namespace {

// "Lang" holds an index into Flags, not a language number, so reordering the flags changes what a
// stored value means. The other keys on this line go from 0 to 1 once and mark a first run.
constexpr std::string_view kLangKey = "Lang", kNewGameKey = "NewGame", kFirstGameKey = "FirstGame";
constexpr std::string_view kTutorialKey = "MainMenuTut", kDifficultyKey = "Difficulty";
constexpr int kMenuDifficulty = 1, kCashForAd = 200;
constexpr float kTutorialDelay = 1.7f, kFakeLoadingSeconds = 3, kPlayDelay = 2;

// Passes over an unset reference, so a scene may leave out icons, outlines or ticks.
void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Click() { TolvHaptics::Play(VibrationTypes::ButtonClick); }

}  // namespace

void LanguageSetter::Describe(Type<LanguageSetter>& type) {
    type.Field("language", &LanguageSetter::language).Operation("ApplyLanguage", &LanguageSetter::ApplyLanguage);
}

void LanguageSetter::ApplyLanguage() {
    // Prefers the scene's LocalizationUtils and sets the language directly only when none is
    // found. The number passed on is that of the enumerator, not the index of a flag.
    if (LocalizationUtils* utils = Find<LocalizationUtils>(true)) {
        utils->SetLanguage(static_cast<int>(language));
    } else {
        Localization::SetCurrentLanguage(language);
    }
}

void CurrentLanguageTicks::Describe(Type<CurrentLanguageTicks>& type) {
    type.Field("tick", &CurrentLanguageTicks::tick).Operation("Refresh", &CurrentLanguageTicks::Refresh);
}

void CurrentLanguageTicks::OnEnable() {
    Localization::OnLangaugeSet().Add(this, &CurrentLanguageTicks::Refresh);
    // Refreshes at once, because a language change made while this was disabled was not heard.
    Refresh();
}

void CurrentLanguageTicks::OnDisable() { Localization::OnLangaugeSet().Remove(this, &CurrentLanguageTicks::Refresh); }

void CurrentLanguageTicks::Refresh() {
    const LanguageType current = Localization::CurrentLanguage();
    for (LanguageSetter* setter : Owner().GetAllInChildren<LanguageSetter>(true)) {
        // A button with no child named by `tick` is passed over.
        if (Object* mark = setter->Owner().FindChild(tick)) mark->SetActive(setter->language == current);
    }
}

void FlagData::Describe(Type<FlagData>& type) {
    type.Field("Button", &FlagData::Button).Field("Outlines_OnFlags", &FlagData::Outlines_OnFlags);
    type.Field("TickMarkOnFlag", &FlagData::TickMarkOnFlag)
        .Field("ImageOfFlagSelected", &FlagData::ImageOfFlagSelected);
    type.Field("NameOfLanguage", &FlagData::NameOfLanguage);
}

void Mainmenu::Describe(Type<Mainmenu>& type) {
    using T = Mainmenu;
    type.Field("VolumeOn", &T::VolumeOn).Field("VolumeOff", &T::VolumeOff).Field("CashText", &T::CashText);
    type.Field("languageOpenFromMainMenu", &T::languageOpenFromMainMenu).Field("Setting_Panel", &T::Setting_Panel);
    type.Field("LanguagePanel", &T::LanguagePanel).Field("VolumeSlider", &T::VolumeSlider);
    type.Field("VolumeUpdateText", &T::VolumeUpdateText).Field("Container_Slider", &T::Container_Slider);
    type.Field("Fake_Loading", &T::Fake_Loading).Field("RewardsCanvas", &T::RewardsCanvas).Field("T1", &T::T1);
    type.Field("ApplyText", &T::ApplyText).Field("ApplyTextTut", &T::ApplyTextTut);
    type.Field("Flags", &T::Flags).Field("FlagsTuts", &T::FlagsTuts);
    type.Field("CurrentFlagName", &T::CurrentFlagName).Field("CurrentFlagTut", &T::CurrentFlagTut);
    type.Field("CurrentFlagImage", &T::CurrentFlagImage).Field("CurretFlagImageTut", &T::CurretFlagImageTut);
    type.Field("ApplyButton", &T::ApplyButton).Field("ApplyTutButton", &T::ApplyTutButton);
    // CurrentFlag is a property worked out at each read, so it cannot lag behind the language in
    // use.
    type.Field("privacyPolicy", &T::privacyPolicy).Property("CurrentFlag", &T::CurrentFlag);

    type.Operation("Play", &T::Play).Operation("Ads", [](T&) { AdsManager::Interstitial_Ad(); });
    type.Operation("AdsManual", [](T&) {}).Operation("RateUS", &T::RateUS).Operation("MoreGames", &T::MoreGames);
    type.Operation("Privacy", &T::Privacy).Operation("OpenShop", &T::OpenShop);
    type.Operation("OpenPrankMode", &T::OpenPrankMode);
    type.Operation("Analytics", [](T&, std::string_view event) { AdsManager::Analytics(event); });
    type.Operation("SetPref", &T::SetPref).Operation("AddCash", &T::AddCash);
    type.Operation("MakeVolumeOff", &T::MakeVolumeOff).Operation("MakeVolumeOn", &T::MakeVolumeOn);
    type.Operation("CheckAudio", &T::CheckAudio).Operation("AdjustVolume", &T::AdjustVolume);
    type.Operation("CheckSliderValue", &T::CheckSliderValue).Operation("UpdateCoins", &T::UpdateCoins);
    type.Operation("OpenSettingPanel", &T::OpenSettingPanel)
        .Operation("HandleLanaguagePanel", &T::HandleLanaguagePanel);
    type.Operation("OpenOnlyLanguage", &T::OpenOnlyLanguage).Operation("SetLanguageOnEnable", &T::SetLanguageOnEnable);
    type.Operation("SetButtonLanaguage", &T::SetButtonLanaguage);
    type.Operation("SetButtonLanaguageTut", &T::SetButtonLanaguageTut);
    type.Operation("ApplyLanguage", &T::ApplyLanguage).Operation("ApplyLanguageTut", &T::ApplyLanguageTut);
    // ActivateFakeLoading asks for HideFakeLoading by this same string, so rename the two
    // together.
    type.Operation("ActivateFakeLoading", &T::ActivateFakeLoading).Operation("HideFakeLoading", &T::HideFakeLoading);
    type.Operation("ClickHaptic", [](T&) { Click(); });
    type.Operation("RewardedHaptic", [](T&) { TolvHaptics::Play(VibrationTypes::Reward); });
    type.Operation("LongHaptic", [](T&) { TolvHaptics::Play(VibrationTypes::Strong); });
    // Shares its name with the operation above and differs by its argument. A count of 0 or less
    // is raised to 1.
    type.Operation("LongHaptic", [](T&, int loops) { TolvHaptics::Play(VibrationTypes::Strong, std::max(loops, 1)); });
}

void Mainmenu::OnStart() {
    MenuRoad::Travel();
    // The language: what the flags show is the language in use.
    const int flag = CurrentFlag();
    if (IsFlag(flag)) {
        // True only when CurrentFlag fell back to flag 0 because no flag carries the language in
        // use. The game then moves to that flag's language, so that menu and game agree.
        if (LanguageOf(flag) != Localization::CurrentLanguage()) ApplyLanguage(flag);
        SetButtonLanaguage(flag);
        SetButtonLanaguageTut(flag);
        // On the first run this stores the index and brings up the fake loading, even if the
        // language stays the same, because "Lang" was unset. The second call then finds nothing
        // changed and only redraws the tutorial's flags.
        if (Prefs::GetInt(kNewGameKey) == 0) {
            ApplyLanguage(flag);
            ApplyLanguageTut(flag);
            Prefs::SetInt(kNewGameKey, 1);
        }
    }

    // Full volume is where a new player starts, once.
    if (Prefs::GetInt(kFirstGameKey) == 0) {
        Prefs::SetFloat("Volumes", 1);
        Prefs::SetInt(kFirstGameKey, 1);
    }
    // One tutorial at a time, the language first: the banner's waits until the language is chosen.
    const bool asksLanguage = Prefs::GetInt(kTutorialKey) == 0 && T1;
    // The key is written by SetPref and not here, so a player who leaves before answering is asked
    // again at the next start.
    if (asksLanguage) {
        T1->ShowToturial(kTutorialDelay);
        AdsManager::Analytics("MainMenu Tutorial Started");
    }
    CheckSliderValue();
    CheckAudio();
    UpdateCoins();
    // Also reached when T1 is unset, since then nobody would call for the banner's tutorial later.
    if (!asksLanguage) ShowBannerTutorial();
    AdsManager::Analytics("Main Menu");
    if (KeepMe::instance) KeepMe::instance->MuteIt(false);
    // Each start of the menu overwrites the stored difficulty with 1.
    Prefs::SetInt(kDifficultyKey, kMenuDifficulty);
}

// Expects a valid index: callers check IsFlag or loop within Flags first.
LanguageSetter* Mainmenu::SetterOf(int flag) const {
    return Flags[flag].Button ? Flags[flag].Button->Owner().Get<LanguageSetter>() : nullptr;
}

// A flag without a button or a setter counts as `eng`.
LanguageType Mainmenu::LanguageOf(int flag) const {
    const LanguageSetter* setter = SetterOf(flag);
    return setter ? setter->language : LanguageType::eng;
}

// Believes the stored index only if its flag carries the language in use. With 4 stored while the
// language in use belongs to flag 2, it logs the mismatch and returns 2. The stored value is left
// as it is; ApplyLanguage is what rewrites it.
int Mainmenu::CurrentFlag() const {
    const int stored = Prefs::GetInt(kLangKey, -1);
    const LanguageType current = Localization::CurrentLanguage();
    if (IsFlag(stored) && LanguageOf(stored) == current) return stored;
    if (Prefs::Has(kLangKey)) Log::Info("The stored flag {} is not the language in use; showing that instead.", stored);
    // If two flags carry the same language, the lower one is found here; the higher one is
    // returned only when it is the stored one.
    for (int flag = 0; flag < Flags.Count(); ++flag) {
        if (LanguageOf(flag) == current) return flag;
    }
    // Flag 0 stands in when no flag matches, and -1 means there are no flags, which IsFlag
    // rejects.
    return Flags.empty() ? -1 : 0;
}

void Mainmenu::Play() {
    // The interstitial is asked for before the scene change begins; OpenPrankMode changes scene
    // without one.
    AdsManager::Interstitial_Ad();
    Click();
    TolvLoading::Instance->BeforeGameplayLoadScene("Customization", kPlayDelay);
}

void Mainmenu::RateUS() {
    AdsManager::Rate_Us();
    Click();
}

void Mainmenu::MoreGames() {
    AdsManager::MoreGames();
    Click();
}

void Mainmenu::Privacy() {
    AdsManager::RestrictAppOpen();
    AdsManager::Privacy_Policy(privacyPolicy);
    Click();
}

// Only reports the event and vibrates; it does not bring up a shop panel itself.
void Mainmenu::OpenShop() {
    AdsManager::Analytics("Open Shop");
    Click();
}

void Mainmenu::OpenPrankMode() {
    Click();
    TolvLoading::Instance->BeforeGameplayLoadScene("ParentChoice", kPlayDelay);
}

void Mainmenu::SetPref() {
    // From now on OnStart skips the language tutorial and goes straight to the banner's.
    Prefs::SetInt(kTutorialKey, 1);
    ShowBannerTutorial();
}

void Mainmenu::ShowBannerTutorial() {
    if (HideBannerHandler* hideBanner = HideBannerHandler::Instance()) hideBanner->ShowTutorial();
}

// Redraws only the label passed in, from the stored total: 120 coins become 320. CashText is
// redrawn by UpdateCoins.
void Mainmenu::AddCash(Text& label) {
    AddStoredCoins(kCashForAd);
    label.SetText(std::to_string(StoredCoins()));
}

void Mainmenu::MakeVolumeOff() {
    MasterVolume::SetSwitch(false);
    CheckAudio();
}

void Mainmenu::MakeVolumeOn() {
    MasterVolume::SetSwitch(true);
    CheckAudio();
}

// Both switch methods end here, so the icons follow the stored switch and exactly one of the two
// is shown.
void Mainmenu::CheckAudio() {
    const bool on = MasterVolume::SwitchedOn();
    MasterVolume::Apply();
    Show(VolumeOn, on);
    Show(VolumeOff, !on);
}

// Stores the slider's value first and then reads it back, so the percentage shows what
// MasterVolume holds.
void Mainmenu::AdjustVolume() {
    MasterVolume::SetSlider(VolumeSlider->Value());
    CheckSliderValue();
}

// Works from the stored volume, so it serves both the start of the menu and a moved slider. A
// volume of 0.125 gives 12.5 and is shown as "12 %", while 0.375 gives 37.5 and is shown as "38
// %".
void Mainmenu::CheckSliderValue() {
    const float volume = MasterVolume::Slider();
    if (VolumeSlider) VolumeSlider->SetValueSilently(volume);
    // Halves go to the even neighbour.
    if (VolumeUpdateText) VolumeUpdateText->SetText(fmt::format("{} %", std::lrint(volume * 100)));
    MasterVolume::Apply();
}

void Mainmenu::UpdateCoins() {
    if (CashText) CashText->SetText(std::to_string(StoredCoins()));
}

void Mainmenu::OpenSettingPanel() { Setting_Panel->SetActive(!Setting_Panel->IsActiveSelf()); }

void Mainmenu::HandleLanaguagePanel() {
    LanguagePanel->SetActive(!LanguagePanel->IsActiveSelf());
    // The panel's state is read after the toggle: opening it hides the volume container and
    // closing it brings the container back. When the panel was opened by OpenOnlyLanguage, the
    // container is left alone.
    if (!languageOpenFromMainMenu) Show(Container_Slider, !LanguagePanel->IsActiveSelf());
    // Reopening drops a preview that was never applied and starts from the flag in use.
    if (LanguagePanel->IsActiveSelf()) SetButtonLanaguage(CurrentFlag());
}

void Mainmenu::OpenOnlyLanguage() {
    languageOpenFromMainMenu = true;
    LanguagePanel->SetActive(true);
    SetButtonLanaguage(CurrentFlag());
}

void Mainmenu::SetLanguageOnEnable() { SetButtonLanaguage(CurrentFlag()); }

// Writes the same label to both panels, so the latest preview decides it. It is translated at the
// moment of the call, which is why ApplyLanguage gets here only after switching.
void Mainmenu::ShowApplyState(int index) {
    const bool applied = index == CurrentFlag();
    const std::string label = Localization::Translate(applied ? "Applied" : "Apply");
    if (ApplyText) ApplyText->SetText(label);
    if (ApplyTextTut) ApplyTextTut->SetText(label);
}

void Mainmenu::SetButtonLanaguage(int index) {
    if (!IsFlag(index)) index = CurrentFlag();
    // Still out of range after the fallback means that Flags is empty.
    if (!IsFlag(index)) return;
    // The outline follows the previewed flag and the tick follows the applied one. Previewing flag
    // 2 while 0 is in use outlines 2, ticks 0, locks button 2 and labels the apply button "Apply".
    const int current = CurrentFlag();
    for (int flag = 0; flag < Flags.Count(); ++flag) {
        Show(Flags[flag].Outlines_OnFlags, flag == index);
        Show(Flags[flag].TickMarkOnFlag, flag == current);
        if (Flags[flag].Button) Flags[flag].Button->SetInteractable(flag != index);
    }
    if (CurrentFlagName) CurrentFlagName->SetText(Flags[index].NameOfLanguage);
    if (CurrentFlagImage) CurrentFlagImage->sprite = Flags[index].ImageOfFlagSelected;
    ShowApplyState(index);
    if (ApplyButton) {
        // The old listener has to go first; otherwise looking at flag 1 and then flag 2 would
        // leave the button applying both.
        ApplyButton->RemoveListeners();
        ApplyButton->onClick.Add(this, [this, index] { ApplyLanguage(index); });
    }
}

// The index picks the name, picture and language from Flags but the outline and tick from
// FlagsTuts, so both lists must keep the same order.
void Mainmenu::SetButtonLanaguageTut(int index) {
    if (!IsFlag(index)) index = CurrentFlag();
    if (!IsFlag(index)) return;
    const int current = CurrentFlag();
    for (int flag = 0; flag < FlagsTuts.Count(); ++flag) {
        Show(FlagsTuts[flag].Outlines_OnFlags, flag == index);
        Show(FlagsTuts[flag].TickMarkOnFlag, flag == current);
        if (FlagsTuts[flag].Button) FlagsTuts[flag].Button->SetInteractable(flag != index);
    }
    ShowApplyState(index);
    if (CurrentFlagTut) CurrentFlagTut->SetText(Flags[index].NameOfLanguage);
    if (CurretFlagImageTut) CurretFlagImageTut->sprite = Flags[index].ImageOfFlagSelected;
    if (ApplyTutButton) {
        ApplyTutButton->RemoveListeners();
        ApplyTutButton->onClick.Add(this, [this, index] { ApplyLanguageTut(index); });
    }
}

void Mainmenu::ApplyLanguage(int index) {
    if (!IsFlag(index)) return;
    // Decided before anything is switched, because afterwards both comparisons would find no
    // difference and the fake loading would not appear.
    const bool changes = LanguageOf(index) != Localization::CurrentLanguage() || Prefs::GetInt(kLangKey, -1) != index;
    if (LanguageSetter* setter = SetterOf(index)) setter->ApplyLanguage();
    Prefs::SetInt(kLangKey, index);
    if (changes) ActivateFakeLoading();
    for (int flag = 0; flag < Flags.Count(); ++flag) Show(Flags[flag].TickMarkOnFlag, flag == index);
    // The tutorial's ticks are set here too, as SetButtonLanaguage below reaches only those in
    // Flags.
    for (int flag = 0; flag < FlagsTuts.Count(); ++flag) Show(FlagsTuts[flag].TickMarkOnFlag, flag == index);
    // Comes last, since the "Applied" label depends on CurrentFlag, which needs both the new
    // language and the stored index.
    SetButtonLanaguage(index);
}

void Mainmenu::ApplyLanguageTut(int index) {
    if (!IsFlag(index)) return;
    ApplyLanguage(index);
    SetButtonLanaguageTut(index);
}

// Only a cover: the language has been switched by then, and nothing waits for the three seconds to
// pass.
void Mainmenu::ActivateFakeLoading() {
    if (!Fake_Loading) return;
    Fake_Loading->SetActive(true);
    CallLater("HideFakeLoading", kFakeLoadingSeconds);
}

void Mainmenu::HideFakeLoading() { Show(Fake_Loading, false); }

}  // namespace tiptoe
