/*
 * Drives the HUD during play: focus, pause and end panels, settings, scene changes and the reset
 * after a revive. OnCreate claims the shared Instance and subscribes to the requests that arrive
 * through Hud::Listen, while Describe exposes methods by name. Pause, Failed and Complete go
 * through StopPlayWith, which stops game time; Resume, Revive, LoadScene and MakeLoad start it
 * again. OnUpdate fades the controls by isFocused, which Focus sets and a running timeline holds
 * on.
 */
#include "frontend/hud/UiManager.h"

#include "characters/framework/AI_Vision.h"
#include "characters/others/Zavaru.h"
#include "core/gameflow/GameFlow.h"
#include "core/player/Hud.h"
#include "core/services/SharedAudio.h"
#include "core/services/TolvHaptics.h"
#include "core/settings/DifficultyLevel.h"
#include "core/settings/MasterVolume.h"
#include "engine/audio/AudioListener.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Environment.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "frontend/props/SceneProps.h"
#include "monetisation/ads/AdsManager.h"
#include "monetisation/services/TolvLoading.h"
#include "prank/CoinsManager.h"
#include "world/chores/Mess.h"
#include "world/environment/MeshRendersController.h"

namespace tiptoe {

namespace {

constexpr int kFrameRate = 60, kCompletionCoins = 500, kLitterHealth = 2;
constexpr float kFadeRate = 10, kFakeLoadingSeconds = 3, kEasySightDistance = 0.85f;

/// Not every HUD has every button.
void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void UiManager::Describe(Type<UiManager>& type) {
    using T = UiManager;
    type.Field("ControlsGroup", &T::ControlsGroup)
        .Field("isFocused", &T::isFocused)
        .Field("focusingmine", &T::focusingmine);
    type.Field("IsInTimeline", &T::IsInTimeline).Field("TimelineSkipButton", &T::TimelineSkipButton);
    type.Field("PauseBtn", &T::PauseBtn).Field("PausePanel", &T::PausePanel).Field("FailedPanel", &T::FailedPanel);
    type.Field("CompletePanel", &T::CompletePanel)
        .Field("LoadingScreen", &T::LoadingScreen)
        .Field("Fake_Loading", &T::Fake_Loading);
    type.Field("Setting_Panel", &T::Setting_Panel)
        .Field("LanguagePanel", &T::LanguagePanel)
        .Field("Container_Slider", &T::Container_Slider);
    type.Field("VolumeSlider", &T::VolumeSlider).Field("VolumeUpdateText", &T::VolumeUpdateText);
    type.Field("Select", &T::Select).Field("UnSelected", &T::UnSelected).Field("ButtonsAll", &T::ButtonsAll);
    type.Field("Global_Volumes", &T::Global_Volumes).Field("ParentGarbage", &T::ParentGarbage);
    type.Field("ButtonOfModMenu", &T::ButtonOfModMenu)
        .Field("ShopButton", &T::ShopButton)
        .Field("CheatCode", &T::CheatCode);
    type.Field("ModeItSelf", &T::ModeItSelf).Field("CheatingSystemItself", &T::CheatingSystemItself);
    type.Field("CustomizationButton", &T::CustomizationButton)
        .Field("DefaultParent", &T::DefaultParent)
        .Field("BookTrigger", &T::BookTrigger);
    type.Field("ZavaruApplyClothing", &T::ZavaruApplyClothing)
        .Field("ZavaruApplyClothingPOs", &T::ZavaruApplyClothingPOs);
    type.Field("LevelOfDiffulty", &T::LevelOfDiffulty).Field("Mom", &T::Mom).Field("Dad", &T::Dad);
    type.Field("ControllerRenderers", &T::ControllerRenderers);

    type.Operation("SetData", &T::SetData).Operation("LoadScene", &T::LoadScene);
    // FocusingMine is reachable under two names, the other being disAlethem, so a change to it
    // affects users of both.
    type.Operation("Focus", &T::Focus)
        .Operation("FocusingMine", &T::FocusingMine)
        .Operation("disAlethem", &T::FocusingMine);
    type.Operation("Pause", &T::Pause)
        .Operation("Resume", &T::Resume)
        .Operation("Failed", &T::Failed)
        .Operation("Complete", &T::Complete);
    type.Operation("Revive", &T::Revive).Operation("OpenShop", &T::OpenShop).Operation("MakeLoad", &T::MakeLoad);
    type.Operation("Home", &T::Home).Operation("Restart", &T::Restart).Operation("Next", &T::Next);
    type.Operation("ActivateFakeLoading", &T::ActivateFakeLoading);
    type.Operation("ModeMenuOpener", &T::ModeMenuOpener).Operation("CheatMenuOpener", &T::CheatMenuOpener);
    type.Operation("OpenSettingPanel", &T::OpenSettingPanel).Operation("CheckSliderValue", &T::CheckSliderValue);
    type.Operation("AdjustVolume", &T::AdjustVolume).Operation("HandleLanaguagePanel", &T::HandleLanaguagePanel);
    type.Operation("SetButtonLanaguage", &T::SetButtonLanaguage).Operation("HandlePunishment", &T::HandlePunishment);

    type.Operation("PlayHapticOnClicked", [](T&) { TolvHaptics::Play(VibrationTypes::ButtonClick); });
    type.Operation("LongHaptic", [](T&) { TolvHaptics::Play(VibrationTypes::Strong); });
    type.Operation("RateUs", [](T&) {
        TolvHaptics::Play(VibrationTypes::ButtonClick);
        AdsManager::Rate_Us();
    });
    type.Operation("Analytics", [](T&, std::string_view msg) { AdsManager::Analytics(msg); });
    type.Operation("SetTutPref", [](T&) { Prefs::SetInt("Tut", 1); });
    type.Operation("ResetToDefaultParent", [](T& self, Object& Obj) { Obj.SetParent(self.DefaultParent.Get()); });
    type.Operation("ShowTut", [](T&) {}).Operation("PanelsOfCheatingShouldBeOff", &T::PanelsOfCheatingShouldBeOff);
    DescribePlay(type);
}

void UiManager::OnCreate() {
    // A second manager stays unsubscribed, or one report from Zavaru would run Complete twice and
    // add the 500 coins twice.
    if (Instance) return;
    Instance = this;
    Hud::Requests& requests = Hud::Listen();
    requests.focus.Add(this, &UiManager::Focus);
    requests.crouched.Add(this, &UiManager::IsCrouched);
    requests.interactable.Add(this, &UiManager::ToggleInteractBtn);
    requests.closePanels.Add(this, &UiManager::CloseRegister);
    requests.powerButtons.Add(this, &UiManager::EnableDisablePowerButns);
    requests.endPowers.Add(this, &UiManager::EndPowers);
    Zavaru::OnLedOut().Add(this, &UiManager::Complete);
}

void UiManager::CloseRegister() {
    for (const Ref<Object>& panel : Register) {
        if (panel && panel->IsActive()) panel->SetActive(false);
    }
}

void UiManager::OnStart() {
    // Play begins at normal speed, whatever scale was left behind by an earlier pause.
    Time::SetScale(1);
    Application::SetTargetFrameRate(kFrameRate);
    if (KeepMe::instance) KeepMe::instance->MuteIt(true);
    GetRandomForFinalClothing();
    DoubleCheck();
}

void UiManager::OnUpdate() {
    // Runs before the fade because it may turn isFocused on, which the fade reads in the same
    // frame.
    DisbaleEnableButtonsOnCall();
    // The step grows with the time since the start, so that after the first moments the change is instant.
    if (ControlsGroup)
        ControlsGroup->SetAlpha(MoveTowards(ControlsGroup->Alpha(), isFocused ? 0 : 1, kFadeRate * Time::RealNow()));
}

void UiManager::DisbaleEnableButtonsOnCall() {
    // These buttons are hidden again at each update, so code that shows one has an effect only
    // until the next.
    for (const Ref<Object>& button : {ButtonOfModMenu, ShopButton, CheatCode}) Show(button, false);
    // This can set the flag but not clear it. During a timeline a Focus(false) is overruled at the
    // next update, and afterwards the flag stays on until someone calls Focus(false), as
    // TimelineEvents does.
    isFocused |= IsInTimeline;
}

void UiManager::Focus(bool focusing) {
    isFocused = focusing;
    // The controls stop answering at once, while their fade is left to OnUpdate.
    if (ControlsGroup) ControlsGroup->SetInteractable(!focusing);
}

void UiManager::SwitchVolumes(bool on) {
    for (const Ref<PostProcessVolume>& volume : Global_Volumes) {
        if (volume) volume->Owner().SetActive(on);
    }
}

void UiManager::StopPlayWith(Object& panel) {
    SwitchVolumes(false);
    AdsManager::Interstitial_Ad();
    // The panel appears with game time stopped, so whatever moves on it has to run on real time,
    // as AnimationPanel does.
    Time::SetScale(0);
    panel.SetActive(true);
}

void UiManager::Pause() {
    TolvHaptics::Play(VibrationTypes::ButtonClick);
    StopPlayWith(*PausePanel);
}

// Reverses StopPlayWith for the pause panel; Revive does the same for the failed panel and then
// resets the round.
void UiManager::Resume() {
    SwitchVolumes(true);
    PausePanel->SetActive(false);
    Time::SetScale(1);
}

void UiManager::Failed() {
    StopPlayWith(*FailedPanel);
    AdsManager::Analytics(fmt::format("Game Failed for Difficulty{}", Prefs::GetInt("Difficulty")));
}

void UiManager::Complete() {
    AddStoredCoins(kCompletionCoins);
    StopPlayWith(*CompletePanel);
    AdsManager::Analytics(fmt::format("Game Completed for Difficulty{}", Prefs::GetInt("Difficulty")));
}

void UiManager::Revive() {
    AdsManager::PresistAdCalling();
    TolvHaptics::Play(VibrationTypes::ButtonClick);
    // ZavaruApplyClothing may be empty, but when it is set, ZavaruApplyClothingPOs must be set
    // too.
    if (ZavaruApplyClothing) ZavaruApplyClothing->Require<Zavaru>().TeleportTo(*ZavaruApplyClothingPOs);
    inPunishment = false;
    SwitchVolumes(true);
    FailedPanel->SetActive(false);
    Time::SetScale(1);
    GameFlow::instance->Revive();
    Focus(false);
    Show(PauseBtn, true);
    RestoreLitter();
    HandlePunishment(false);
}

// Each entry of ParentGarbage must exist and carry a Garbage component, since neither is checked.
void UiManager::RestoreLitter() {
    for (const Ref<Object>& litter : ParentGarbage) {
        Garbage& garbage = litter->Require<Garbage>();
        // Cleared before the object is activated, so that whatever runs on activation already
        // finds it false. Health is written afterwards, so its value stands whatever activation
        // did.
        garbage.isNeedScale = false;
        litter->SetActive(true);
        garbage.health = kLitterHealth;
    }
}

void UiManager::LoadScene(std::string_view Name) {
    // Leaving from a panel that stopped the game would otherwise begin the load with game time at
    // 0.
    Time::SetScale(1);
    TolvLoading::Instance->DefaultLoadScene(std::string(Name));
}

void UiManager::Home() { LoadScene("MainMenu"); }

void UiManager::Restart() { LoadScene("GamePlay"); }

void UiManager::HandlePunishment(bool punished) {
    // The cards are made transparent rather than inactive, so their objects stay active through
    // the punishment.
    if (hintCards) hintCards->SetAlpha(punished ? 0 : 1);
    Show(CustomizationButton, !punished);
    // The shop button is off in both cases, in line with DisbaleEnableButtonsOnCall.
    Show(ShopButton, false);
}

void UiManager::ShowChoreTip(std::string_view chore) {
    if (!choreTips) return;
    // Tips are matched by the name of the child object, so a chore without a tip of that exact
    // name hides them all.
    for (Object* tip : choreTips->Children()) tip->SetActive(tip->Name() == chore);
}

Sequence UiManager::MakeLoad(std::string Name) {
    const std::shared_ptr<SceneLoad> load = Scenes::LoadInBackground(Name);
    // With no load to wait for, the sequence ends before the loading screen covers the game or the
    // time scale changes.
    if (!load) co_return;
    LoadingScreen->SetActive(true);
    Time::SetScale(1);
    while (!load->isDone) co_await NextFrame();
}

Sequence UiManager::ActivateFakeLoading() {
    Fake_Loading->SetActive(true);
    // Counted in real seconds, so the screen goes away even while the game is paused.
    co_await RealSeconds(kFakeLoadingSeconds);
    Fake_Loading->SetActive(false);
}

void UiManager::OpenMenu(Object& menu) {
    menu.SetActive(true);
    focusingmine = true;
}

void UiManager::SetData() {
    // At other difficulties the parents keep the sight values they already have.
    if (!LevelOfDiffulty || LevelOfDiffulty->difficulty != Difficulty::Easy) return;
    for (const Ref<AI_Vision>& vision : {Mom, Dad}) {
        if (!vision) continue;
        vision->sightDistance = kEasySightDistance;
        vision->obstacleDistance = 0;
    }
}

void UiManager::OpenSettingPanel() {
    CheckSliderValue();
    Setting_Panel->SetActive(!Setting_Panel->IsActiveSelf());
}

void UiManager::CheckSliderValue() {
    const float volume = MasterVolume::Slider();
    // Set silently because AdjustVolume calls this method: a reported change that led to
    // AdjustVolume would come straight back here.
    VolumeSlider->SetValueSilently(volume);
    // The share becomes a whole percentage, so 0.756 is shown as 76 %.
    VolumeUpdateText->SetText(fmt::format("{} %", std::lrint(volume * 100)));
    MasterVolume::Apply();
}

void UiManager::AdjustVolume() {
    // The value is stored first and then read back by CheckSliderValue, so the slider and the text
    // show what MasterVolume holds.
    MasterVolume::SetSlider(VolumeSlider->Value());
    CheckSliderValue();
}

void UiManager::HandleLanaguagePanel() {
    LanguagePanel->SetActive(!LanguagePanel->IsActiveSelf());
    // Stores the index it has just read, which changes nothing, but also brings the button marks
    // in line with the stored language.
    SetButtonLanaguage(Prefs::GetInt("Lang"));
    // Read after the panel has been toggled, so the slider's container shows exactly when the
    // language panel does not.
    Container_Slider->SetActive(!LanguagePanel->IsActiveSelf());
}

void UiManager::SetButtonLanaguage(int Index) {
    Prefs::SetInt("Lang", Index);
    // An index beyond the list is still stored, but leaves every button with the UnSelected
    // sprite.
    for (int i = 0; i < ButtonsAll.Count(); ++i) ButtonsAll[i]->GetImage().sprite = i == Index ? Select : UnSelected;
}

}  // namespace tiptoe
