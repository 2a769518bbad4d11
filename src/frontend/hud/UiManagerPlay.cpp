/*
 * Drives the parts of the HUD that change during play: the skip button, the interact and crouch
 * icons, the demanded outfit, the customisation opened over the house and the videos about the
 * powers. The outfit methods share RandomCloth and the stored outfit: one draws it, DoubleCheck
 * adjusts it, and the prompt then shows it and may store it. The prompt and the customisation both
 * stop time by setting its scale to 0, and each has a closing step that must run to set it back to
 * 1. The videos chain themselves through a stored count until both have been closed.
 */
#include "core/localisation/Localization.h"
#include "core/services/TolvHaptics.h"
#include "engine/cinematics/VideoPlayer.h"
#include "engine/math/Random.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Outline.h"
#include "engine/scene/Find.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "frontend/customisation/CustomisationKeys.h"
#include "frontend/customisation/CustomizeEquiper.h"
#include "frontend/hud/Power.h"
#include "frontend/hud/UiManager.h"
#include "frontend/menus/Launch.h"
#include "monetisation/ads/AdsManager.h"

namespace tiptoe {

namespace {

constexpr float kSkipDelay = 1, kPulseScale = 1.2f, kPulseSeconds = 1, kColorPulseSeconds = 0.75f;
constexpr Color kCrouchedColor{0, 1, 0, 1};
// The two must-have outfits have consecutive numbers, so RandomCloth 0 or 1 stands for outfit 4 or
// 5.
constexpr int kFirstMustHaveOutfit = 4, kSeeThroughGlasses = 1;
constexpr int kPowerVideos = 2;
constexpr float kBetweenVideos = 1;

// WearsRequiredOutfit reads and OkayIGoApplyCustomization writes through this key, so both use the
// same entry for the current character.
const char* OutfitKey() { return CustomisationKeys::IsGirl() ? "outfitfemalecloth" : "outfitmalecloth"; }

// Swings the scale between its present value and 1.2 until killed. Callers first kill the old
// pulse and reset the scale to 1, or the new one would start from wherever the last one stopped.
Tween Pulse(Image& image) {
    return Tween::Scale(image.Owner(), Vec3(kPulseScale), kPulseSeconds).WithEase(Ease::Linear).YoYo();
}

}  // namespace

void UiManager::DescribePlay(Type<UiManager>& type) {
    using T = UiManager;
    type.Field("CrossHair", &T::CrossHair).Field("CrouchIcon", &T::CrouchIcon).Field("InteractBtn", &T::InteractBtn);
    type.Field("HighlightColor", &T::HighlightColor)
        .Field("EffectOfSeeThroughOnParents", &T::EffectOfSeeThroughOnParents);
    type.Field("AllowSkipPunishment", &T::AllowSkipPunishment).Field("PunishingProgress", &T::PunishingProgress);
    type.Field("SkipPunishmentButton", &T::SkipPunishmentButton).Field("inPunishment", &T::inPunishment);
    type.Field("choreTips", &T::choreTips).Field("hintCards", &T::hintCards);
    type.Field("PowerButtons", &T::PowerButtons).Field("paretnDirt", &T::paretnDirt).Field("Register", &T::Register);
    type.Field("totalCount", &T::totalCount).Field("using_Hint", &T::using_Hint).Field("Hint_Panel", &T::Hint_Panel);
    type.Field("HintNewText", &T::HintNewText).Field("HintEasyModeButton", &T::HintEasyModeButton);
    type.Field("Custome_mustHave", &T::Custome_mustHave).Field("ImageToPutDress", &T::ImageToPutDress);
    type.Field("SpriteOFDress", &T::SpriteOFDress).Field("RandomCloth", &T::RandomCloth);
    type.Field("PlayerForVideo_Invisiblity", &T::PlayerForVideo_Invisiblity)
        .Field("PlayerForVideo_NoSound", &T::PlayerForVideo_NoSound);
    type.Field("PowerMsg", &T::PowerMsg)
        .Field("PlayerVideo", &T::PlayerVideo)
        .Field("PowerMsgContainer", &T::PowerMsgContainer);
    type.Field("PanelForContainingTheVideo", &T::PanelForContainingTheVideo)
        .Field("Closing_Button", &T::Closing_Button);
    type.Property("VideoIndex", &T::VideoIndex);
    type.Field("Customization_Hidders", &T::Customization_Hidders).Field("EquipCustomization", &T::EquipCustomization);
    type.Field("SettingVal", &T::SettingVal).Operation("LoadThirdScene", &T::LoadThirdScene);

    type.Operation("PunishmentSkipper", &T::PunishmentSkipper)
        .Operation("EnableDisablePowerButns", &T::EnableDisablePowerButns);
    type.Operation("ToggleInteractBtn", &T::ToggleInteractBtn).Operation("IsCrouched", &T::IsCrouched);
    type.Operation("ParentSeeThrough", &T::ParentSeeThrough).Operation("DoubleCheck", &T::DoubleCheck);
    type.Operation("GetRandomForFinalClothing", &T::GetRandomForFinalClothing)
        .Operation("MustHaveCustomization", &T::MustHaveCustomization);
    type.Operation("DisableMustHaveCustomization", &T::DisableMustHaveCustomization);
    type.Operation("OkayIGoApplyCustomization", &T::OkayIGoApplyCustomization);
    // CloseVideo asks for PlayVideoTut by this same string, so the two must be renamed together.
    type.Operation("PlayVideoTut", &T::PlayVideoTut).Operation("CloseVideo", &T::CloseVideo);
}

// Runs in the skipperWait slot, so a hide that comes 0.4 seconds after a show replaces it and the
// button never appears.
Sequence UiManager::ShowSkipperLater(bool state) {
    const float delay = state ? kSkipDelay : 0;
    co_await Seconds(delay);
    SkipPunishmentButton->SetActive(state);
}

// SetupVideo translates these messages by index, so each one has to be a known phrase.
void UiManager::OnCheckContent() {
    for (const std::string& message : PowerMsg) Localization::CheckPhrase(*this, message);
}

void UiManager::EnableDisablePowerButns(bool state) {
    for (const Ref<Object>& button : PowerButtons) button->SetActive(state);
}

void UiManager::EndPowers() {
    for (const Ref<Object>& button : PowerButtons) {
        if (Power* power = button->Get<Power>()) power->EndUtilizingThePower();
    }
}

void UiManager::ToggleInteractBtn(bool isInteractable) {
    // Both tweens must end before the reset, or they would go on writing over the scale and colour
    // set below.
    ButtonInteract.Kill();
    ColorTween_interact.Kill();
    InteractBtn->Owner().SetLocalScale(Vec3(1));
    CrossHair->color = InteractBtn->color = isInteractable ? HighlightColor : kWhite;
    if (!isInteractable) return;
    ButtonInteract = Pulse(*InteractBtn);
    // Starts from the highlight colour set above and swings to white. The crosshair keeps the
    // steady highlight.
    ColorTween_interact =
        Tween::To(*InteractBtn, InteractBtn->color, kWhite, kColorPulseSeconds).WithEase(Ease::Linear).YoYo();
}

// Crouching shows a steady green icon; standing shows a white one that pulses.
void UiManager::IsCrouched(bool isCrouched) {
    ButtonCrouch.Kill();
    CrouchIcon->Owner().SetLocalScale(Vec3(1));
    CrouchIcon->color = isCrouched ? kCrouchedColor : kWhite;
    if (!isCrouched) ButtonCrouch = Pulse(*CrouchIcon);
}

// Reads the stored glasses once and does not watch them, so it has to be called again after they
// change, as LoadingThirdScene does on closing.
void UiManager::ParentSeeThrough() {
    const bool wearsGlasses = Prefs::GetInt(CustomisationKeys::IsGirl() ? "supGlassesfemalecloth"
                                                                        : "supGlassesMalecloth") == kSeeThroughGlasses;
    for (const Ref<HighlightEffect>& effect : EffectOfSeeThroughOnParents) effect->highlighted = wearsGlasses;
}

bool UiManager::WearsRequiredOutfit() const { return Prefs::GetInt(OutfitKey()) == kFirstMustHaveOutfit + RandomCloth; }

void UiManager::DoubleCheck() {
    // Flips 0 to 1 and 1 to 0, so the outfit demanded is one the player does not wear yet. Wearing
    // outfit 4 with RandomCloth 0 turns the demand into outfit 5.
    if (WearsRequiredOutfit()) RandomCloth = 1 - RandomCloth;
}

// The upper bound is excluded, so this gives 0 or 1.
void UiManager::GetRandomForFinalClothing() { RandomCloth = Random::Range(0, 2); }

// RandomCloth must be settled before this call, because it picks the picture; SpriteOFDress needs
// an entry for both 0 and 1. Focus and the stopped time last until DisableMustHaveCustomization
// undoes them.
void UiManager::MustHaveCustomization() {
    Focus(true);
    TolvHaptics::Play(VibrationTypes::Normal);
    ImageToPutDress->sprite = SpriteOFDress[RandomCloth];
    Custome_mustHave->SetActive(true);
    Time::SetScale(0);
}

void UiManager::DisableMustHaveCustomization() {
    Focus(false);
    TolvHaptics::Play(VibrationTypes::ButtonClick, 2);
    ImageToPutDress->sprite = nullptr;
    Custome_mustHave->SetActive(false);
    Time::SetScale(1);
}

// Closing the prompt leaves RandomCloth alone, so the outfit stored at the end is the one that was
// pictured, and WearsRequiredOutfit then holds.
void UiManager::OkayIGoApplyCustomization() {
    DisableMustHaveCustomization();
    AdsManager::PresistAdCalling();
    TolvHaptics::Play(VibrationTypes::Strong, 2);
    Prefs::SetInt(OutfitKey(), kFirstMustHaveOutfit + RandomCloth);
}

void UiManager::LoadThirdScene(bool state) {
    // Changes at once, while the scene itself takes further frames to open or close.
    SettingVal = state ? 1 : 0;
    customising.Restart(*this, LoadingThirdScene(state));
}

Sequence UiManager::LoadingThirdScene(bool status) {
    constexpr std::string_view kScene = "Customization";
    constexpr int kOverlayOrder = 2;
    LoaderScreen* overlay = LoaderScreen::instance.Get();
    if (overlay) {
        overlay->LoadScreenPanel->SetActive(true);
        overlay->Canvas->SetSortingOrder(kOverlayOrder);
    }
    // The house's player carries the tag "Hidden" while the customisation is open, so a search for
    // "Player" does not find it then. Closing therefore has to look for the other tag to give the
    // old one back.
    Object* player = FindWithTag(status ? "Player" : "Hidden");
    if (status) {
        TolvHaptics::Play(VibrationTypes::ButtonClick);
        if (player) player->SetTag("Hidden");
        // The wait below counts frames and not seconds, so it still ends while time stands still.
        Time::SetScale(0);
        Scenes::LoadAdditive(kScene);
    } else {
        if (ZavaruApplyClothing) ZavaruApplyClothing->SetActive(false);
        if (player) player->SetTag("Player");
        Scenes::Unload(kScene);
        ParentSeeThrough();
        Time::SetScale(1);
    }
    while (Scenes::IsLoaded(kScene) != status) co_await NextFrame();
    // Reached after the scene has finished loading or unloading, in both directions. Empty entries
    // are skipped here and in the next list.
    for (const Ref<CustomizeEquiper>& equiper : EquipCustomization) {
        if (equiper) equiper->Equip();
    }
    for (const Ref<Object>& hidden : Customization_Hidders) {
        // Opening hides these objects and closing shows them again.
        if (hidden) hidden->SetActive(!status);
    }
    if (overlay) {
        overlay->LoadScreenPanel->SetActive(false);
        overlay->Canvas->SetSortingOrder(0);
    }
    if (ZavaruApplyClothing) ZavaruApplyClothing->SetActive(true);
}

// Counts the videos closed so far: 0 means the first is due, 1 the second, and 2 that both are
// done.
int UiManager::VideoIndex() const { return Prefs::GetInt("PowerTut"); }

void UiManager::PlayVideoTut() {
    PanelForContainingTheVideo->SetActive(true);
    Focus(true);
    SetupVideo();
    // Without this, a listener left from an earlier showing would run CloseVideo twice on one
    // click and count two videos.
    Closing_Button->RemoveListeners();
    Closing_Button->onClick.Add(this, &UiManager::CloseVideo);
}

void UiManager::SetupVideo() {
    const int index = VideoIndex();
    PlayerVideo->SetFile(index == 0 ? PlayerForVideo_Invisiblity : PlayerForVideo_NoSound);
    // The range check keeps PowerMsg from being read past its two messages; outside it the text
    // stays as it was.
    if (index >= 0 && index < kPowerVideos) PowerMsgContainer->SetText(Localization::Translate(PowerMsg[index]));
    PlayerVideo->loop = true;
    PlayerVideo->Play();
}

void UiManager::CloseVideo() {
    Focus(false);
    PlayerVideo->Stop();
    PanelForContainingTheVideo->SetActive(false);
    // Closing the first video stores 1, which is below 2, so the second follows a second later.
    // Closing that one stores 2 and ends the chain.
    Prefs::SetInt("PowerTut", VideoIndex() + 1);
    Closing_Button->RemoveListeners();
    if (VideoIndex() < kPowerVideos) CallLater("PlayVideoTut", kBetweenVideos);
}

}  // namespace tiptoe
