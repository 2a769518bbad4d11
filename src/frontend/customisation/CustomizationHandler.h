#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace tiptoe {

class AudioClip;
class AudioSource;
class Button;
class HighlightEffect;
class ScrollView;
class Sprite;
class Text;
class Toturial;
class UiManager;
class ItemSelector;

/// A gender button with its outline.
struct ButtonOutliner {
    static void Describe(Type<ButtonOutliner>& type);

    Ref<Object> Outline;
    Ref<Button> Butn_Selection;
};

/// The customisation scene: which child is shown, the first-visit tutorial, and the buttons that differ between the
/// scene before the house and the one opened over it.
class CustomizationHandler : public Component {
public:
    static void Describe(Type<CustomizationHandler>& type);
    static inline Ref<CustomizationHandler> instance;

    void OnCreate() override;
    void OnStart() override;

    /// The boy's button: shows the boy and stores him as the player's choice.
    void ChangeGender() { ChangeGenderManually(0); }
    /// Stores and shows the chosen child: 1 the girl, anything else the boy.
    void ChangeGenderManually(int gender);
    void VcamSelector(int camera);
    void Back();
    /// Makes the unlock button own every item of the open tab of the shown child.
    void Buy();
    void AddCash(Text& label);
    void LetsDisableTutorialObjects(bool state);
    void TranslateText(std::string_view term);
    void Check();
    /// Whether the scene lies over the house, opened from its HUD.
    static bool OverTheHouse();

    int currentItemSelected = 0;
    Ref<Button> UnlockAllCurrentCustomization;
    Ref<ItemSelector> SelectionProcess;

private:
    void ShowGender(bool girl);
    void ShowTutorialObjects(bool shown);
    void ShowTutorialObjectsLater() { ShowTutorialObjects(false); }

    List<Ref<Object>> VCam, InGameplayDeactivate, ObjectsNotNeedInTutorial;
    List<Ref<Button>> InGameplay_activate;
    Ref<Object> BoyCanvas, GirlCanvas, LoadingForBoy, LoadingForGirl, Boy, Girl;
    List<ButtonOutliner> GenderSelection, GenderSelectionSecond;
    Ref<Toturial> T1;
    List<Ref<Text>> UnlockAllCurrentSkins;
    bool isMainBtnClicked = false;
};

/// The tabs of one child's categories, and the ways on from the scene.
class ItemSelector : public Component {
public:
    static void Describe(Type<ItemSelector>& type);
    static inline Ref<ItemSelector> Instance;

    void OnCreate() override;
    void OnStart() override { tabs.Restart(*this, StartTabs()); }

    void TurnOnPanel(int tab);
    void StartBtn();
    void OnBack();
    void WatchVideoToGetCash();
    void SucessfullBuy();
    void ClothesOnCharacter(bool shown);
    void FacialOnCharacter(bool shown);
    void HairsObjects(bool shown);

    List<Ref<Object>> Panels;

private:
    Sequence StartTabs();

    List<Ref<Button>> Btns;
    Ref<Text> OwnCashText;
    Ref<Button> PreviousBtn;
    Ref<AudioSource> Audio;
    Asset<AudioClip> Clip;
    Ref<ScrollView> ScrollsRect;
    List<Ref<Object>> Clothes, FacialObjects;
    Ref<Object> hairs;
    Asset<Sprite> SpriteOfSelectedButton, UnSpriteOfSelectedButton;
    /// Where the start button leads: the house, or a difficulty screen on the way.
    std::string nextScene = "GamePlay";
    SequenceSlot tabs;
};

/// The glasses that show what can be used: while the child wears them, everything usable within reach glows.
class GetClosestItems : public Component {
public:
    static void Describe(Type<GetClosestItems>& type);

    void OnUpdate() override;

    bool Check() const;
    bool ReturnIfInPunishment() const;
    void GetClosest();
    void DisableAllHighlights();

    int valuecheck = 2;
    bool useNow = false;

private:
    bool useDebug = false;
    Ref<UiManager> Ui;
    Ref<HighlightEffect> _currentClosest;
    List<Ref<HighlightEffect>> AllHighLightEffects;
};

}  // namespace tiptoe
