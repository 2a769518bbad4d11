#pragma once

#include "core/localisation/LanguageType.h"
#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace tiptoe {

class Button;
class Image;
class Slider;
class Sprite;
class Text;
class Toturial;

/// Switches the game to its language when applied; a flag button carries one.
class LanguageSetter : public Component {
public:
    static void Describe(Type<LanguageSetter>& type);

    void ApplyLanguage();

    LanguageType language = LanguageType::eng;
};

/// Ticks the language that is in use among the buttons below it that carry a `LanguageSetter`.
class CurrentLanguageTicks : public Component {
public:
    static void Describe(Type<CurrentLanguageTicks>& type);

    void OnEnable() override;
    void OnDisable() override;
    void Refresh();

private:
    /// The name of the tick below each button.
    std::string tick = "Tick";
};

/// One flag of the language panel.
struct FlagData {
    static void Describe(Type<FlagData>& type);

    Ref<tiptoe::Button> Button;
    Ref<Object> Outlines_OnFlags, TickMarkOnFlag;
    Asset<Sprite> ImageOfFlagSelected;
    std::string NameOfLanguage;
};

/// The main menu: coins, the sound switch and the volume, the language flags, and the ways on.
class Mainmenu : public Component {
public:
    static void Describe(Type<Mainmenu>& type);

    void OnStart() override;

    void Play();
    void RateUS();
    void MoreGames();
    void Privacy();
    void OpenShop();
    /// The way into the prank mode, where the player first chooses a parent.
    void OpenPrankMode();
    /// The language tutorial has been answered: the banner's may follow.
    void SetPref();
    void AddCash(Text& label);

    void MakeVolumeOff();
    void MakeVolumeOn();
    void CheckAudio();
    void AdjustVolume();
    void CheckSliderValue();
    void UpdateCoins();

    void OpenSettingPanel();
    void HandleLanaguagePanel();
    void OpenOnlyLanguage();
    void SetLanguageOnEnable();
    /// Looks at a flag: outlines it and shows its name and picture. The language changes only when applied.
    void SetButtonLanaguage(int index);
    void SetButtonLanaguageTut(int index);
    void ApplyLanguage(int index);
    void ApplyLanguageTut(int index);
    void ActivateFakeLoading();

    /// The flag of the language in use. A stored "Lang" that is out of range, or names another language than the one
    /// in use, is not believed.
    int CurrentFlag() const;

    bool languageOpenFromMainMenu = false;

private:
    void ShowBannerTutorial();
    LanguageSetter* SetterOf(int flag) const;
    LanguageType LanguageOf(int flag) const;
    bool IsFlag(int index) const { return index >= 0 && index < Flags.Count(); }
    bool IsTutorialFlag(int index) const { return index >= 0 && index < FlagsTuts.Count(); }
    void ShowApplyState(int index);
    void HideFakeLoading();

    Ref<Object> VolumeOn, VolumeOff;
    Ref<Text> CashText;
    Ref<Object> Setting_Panel, LanguagePanel, Container_Slider, Fake_Loading, RewardsCanvas;
    Ref<Slider> VolumeSlider;
    Ref<Text> VolumeUpdateText;
    Ref<Toturial> T1;
    Ref<Text> ApplyText, ApplyTextTut;
    List<FlagData> Flags, FlagsTuts;
    Ref<Text> CurrentFlagName, CurrentFlagTut;
    Ref<Image> CurrentFlagImage, CurretFlagImageTut;
    Ref<Button> ApplyButton, ApplyTutButton;
    /// The privacy policy's page; without one the button does nothing.
    std::string privacyPolicy;
};

}  // namespace tiptoe
