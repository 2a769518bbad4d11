#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "engine/time/Tween.h"

namespace tiptoe {

class AI_Vision;
class CustomizeEquiper;
class Button;
class CanvasGroup;
class DifficultyLevel;
class HighlightEffect;
class Image;
class MeshRendersController;
class PostProcessVolume;
class Slider;
class Sprite;
class Text;
class VideoPlayer;

/// The HUD of the house: focus, the panels that stop play, the punishment bar and the highlights.
class UiManager : public Component {
public:
    static void Describe(Type<UiManager>& type);
    static inline Ref<UiManager> Instance;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnCheckContent() override;

    /// While focused, the on-screen controls are faded out and take no input.
    void Focus(bool focusing);
    void FocusingMine(bool state) { focusingmine = state; }

    // Panels and scene changes.
    void Pause();
    void Resume();
    void Failed();
    void Complete();
    void Revive();
    void Home();
    void Restart();
    void Next() { Restart(); }
    void LoadScene(std::string_view Name);
    void OpenShop() { Time::SetScale(0); }
    Sequence MakeLoad(std::string Name);
    Sequence ActivateFakeLoading();
    void ModeMenuOpener() { OpenMenu(*ModeItSelf); }
    void CheatMenuOpener() { OpenMenu(*CheatingSystemItself); }

    // Settings.
    /// Makes the parents short-sighted on Easy.
    void SetData();
    void OpenSettingPanel();
    void CheckSliderValue();
    void AdjustVolume();
    void HandleLanaguagePanel();
    void SetButtonLanaguage(int Index);

    // Punishments.
    /// Shows the skip button a second later, or hides it in the next frame. The latest call wins.
    void PunishmentSkipper(bool state) { skipperWait.Restart(*this, ShowSkipperLater(state)); }
    void HandlePunishment(bool punished);
    /// Shows how the named chore is done, or nothing when the name is empty.
    void ShowChoreTip(std::string_view chore);
    void EnableDisablePowerButns(bool state);
    void EndPowers();
    /// Has no effect.
    void PanelsOfCheatingShouldBeOff() {}

    // Highlights.
    void ToggleInteractBtn(bool isInteractable);
    void IsCrouched(bool isCrouched);
    /// Outlines the parents through walls while the player wears the right glasses.
    void ParentSeeThrough();

    // The outfit that some interactions demand.
    bool WearsRequiredOutfit() const;
    void DoubleCheck();
    void GetRandomForFinalClothing();
    void MustHaveCustomization();
    void DisableMustHaveCustomization();
    void OkayIGoApplyCustomization();

    // The customisation, opened over the house.
    /// Opens it (true) or closes it again (false).
    void LoadThirdScene(bool state);
    /// 1 while the customisation is open over the house.
    int SettingVal = 0;

    // The two videos that explain the powers.
    void PlayVideoTut();
    void CloseVideo();
    int VideoIndex() const;

    bool isFocused = true;
    /// A cutscene plays, which forces the focus.
    bool IsInTimeline = false;
    /// A punishment, an inspection or a menu holds the player.
    bool focusingmine = false;
    bool inPunishment = false, AllowSkipPunishment = false;
    bool using_Hint = false;

    Ref<Button> TimelineSkipButton;
    Ref<Slider> PunishingProgress;
    /// One tip for each chore, named as its punishment is.
    Ref<Object> choreTips;
    /// The guide's hint cards, which give way to a chore's prompt and its Skip at the top.
    Ref<CanvasGroup> hintCards;
    List<Ref<Object>> PowerButtons, ParentGarbage, paretnDirt;
    /// Switched off for as long as a catch lasts.
    List<Ref<Object>> Register;
    Ref<Object> BookTrigger;
    Ref<AI_Vision> Mom, Dad;
    /// Renderers that the belt ending must show, if the level hides any.
    Ref<MeshRendersController> ControllerRenderers;

    // The hints' widgets.
    Ref<Object> totalCount, Hint_Panel;
    Ref<Text> HintNewText;
    Ref<Button> HintEasyModeButton;

private:
    static void DescribePlay(Type<UiManager>& type);
    void DisbaleEnableButtonsOnCall();
    void SwitchVolumes(bool on);
    void StopPlayWith(Object& panel);
    void CloseRegister();
    void RestoreLitter();
    void OpenMenu(Object& menu);
    Sequence ShowSkipperLater(bool state);
    void SetupVideo();

    Ref<CanvasGroup> ControlsGroup;
    Ref<DifficultyLevel> LevelOfDiffulty;
    Ref<Object> PauseBtn, PausePanel, FailedPanel, CompletePanel, LoadingScreen, Fake_Loading;
    List<Ref<PostProcessVolume>> Global_Volumes;
    Ref<Object> ButtonOfModMenu, ShopButton, CheatCode, ModeItSelf, CheatingSystemItself, CustomizationButton;
    Ref<Object> DefaultParent, ZavaruApplyClothing, ZavaruApplyClothingPOs;

    Ref<Object> Setting_Panel, LanguagePanel, Container_Slider;
    Ref<Slider> VolumeSlider;
    Ref<Text> VolumeUpdateText;
    Asset<Sprite> Select, UnSelected;
    List<Ref<Button>> ButtonsAll;

    Ref<Object> SkipPunishmentButton;
    SequenceSlot skipperWait;

    Ref<Image> CrossHair, CrouchIcon, InteractBtn;
    Color HighlightColor;
    Tween ButtonInteract, ColorTween_interact, ButtonCrouch;
    List<Ref<HighlightEffect>> EffectOfSeeThroughOnParents;

    Sequence LoadingThirdScene(bool status);
    List<Ref<Object>> Customization_Hidders;
    List<Ref<CustomizeEquiper>> EquipCustomization;
    SequenceSlot customising;

    Ref<Object> Custome_mustHave;
    Ref<Image> ImageToPutDress;
    List<Asset<Sprite>> SpriteOFDress;
    /// Which of the two must-have outfits is required, 0 or 1.
    int RandomCloth = 0;

    /// Files of the content.
    std::string PlayerForVideo_Invisiblity, PlayerForVideo_NoSound;
    List<std::string> PowerMsg;
    Ref<VideoPlayer> PlayerVideo;
    Ref<Text> PowerMsgContainer;
    Ref<Object> PanelForContainingTheVideo;
    Ref<Button> Closing_Button;
};

}  // namespace tiptoe
