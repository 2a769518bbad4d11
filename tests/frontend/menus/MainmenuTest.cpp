/*
 * Checks the main menu's sound controls and its language flags, and a separate panel of language
 * ticks. Volume and mute are two stored values that together decide what the listener plays, so
 * one can change without losing the other. A flag is first looked at and changes the language only
 * when it is applied. Opening the menu again on the same Prefs stands for a later visit.
 */
#include "frontend/menus/Mainmenu.h"

#include "core/localisation/Localization.h"
#include "core/localisation/LocalizationUtils.h"
#include "engine/audio/AudioListener.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "support/TestRun.h"

namespace tiptoe {
namespace {

/// A menu with three flags (English, German, Japanese), the sound switch and the slider.
constexpr std::string_view kMenu = R"(
- { name: Language, LocalizationUtils: }
- name: Menu
  Canvas:
  Mainmenu:
    VolumeOn: Sound On
    VolumeOff: Sound Off
    VolumeSlider: Volume
    VolumeUpdateText: Percent
    Fake_Loading: Cover
    ApplyText: Apply/Label
    ApplyButton: Apply
    CurrentFlagName: Name
    Flags:
      - { for: { f: [English, German, Japanese] }, Button: $f, TickMarkOnFlag: $f/Tick, NameOfLanguage: $f }
  children:
    - { name: Sound On, Button: }
    - { name: Sound Off, Button: }
    - { name: Volume, Slider: }
    - { name: Percent, Text: }
    - { name: Name, Text: }
    - { name: Cover, active: false }
    - { name: Apply, Button:, children: [{ name: Label, Text: }] }
    - for: { f: [{ n: English, l: eng }, { n: German, l: de }, { n: Japanese, l: ja }] }
      name: $f.n
      Button:
      LanguageSetter: { language: $f.l }
      children: [{ name: Tick, active: false }]
)";

// Writes the value under the type it holds, so that a test can put a number or a word where the
// menu expects something else. The last line takes whatever is neither int nor float for a string;
// std::get throws if it is not.
void Store(std::string_view key, const Prefs::Value& value) {
    if (const int* whole = std::get_if<int>(&value)) return Prefs::SetInt(key, *whole);
    if (const float* fraction = std::get_if<float>(&value)) return Prefs::SetFloat(key, *fraction);
    Prefs::SetString(key, std::get<std::string>(value));
}

struct MainmenuTest : testing::Test {
    // Loads the menu afresh while Prefs keep their contents, so a second call in one test acts as
    // the player's next visit.
    void Open() {
        run.OpenText(kMenu);
        run.Frames();
    }
    Mainmenu& Menu() { return run.Get<Mainmenu>(); }
    bool Shown(std::string_view name) { return run[name].IsActiveSelf(); }
    std::string ApplyLabel() { return run.Get<Text>("Apply/Label").GetText(); }

    TestRun run;
};

TEST_F(MainmenuTest, TheVolumeIsKeptFromVisitToVisitAndTheSwitchSilencesItWithoutLosingIt) {
    Open();
    // With nothing stored, the first visit writes full volume.
    EXPECT_EQ(Prefs::GetFloat("Volumes"), 1);
    auto& slider = run.Get<Slider>("Volume");
    slider.SetValue(0.4f);
    // Moving the slider from code is followed by a direct call, since the scene connects no slider
    // event to the menu.
    Menu().AdjustVolume();
    EXPECT_FLOAT_EQ(AudioListener::Volume(), 0.4f);

    Menu().MakeVolumeOff();
    EXPECT_EQ(AudioListener::Volume(), 0);
    EXPECT_TRUE(Shown("Sound Off") && !Shown("Sound On"));
    // The slider moved while the sound is off keeps it off.
    slider.SetValue(0.7f);
    // The new value is stored though nothing is heard, which is why switching the sound on below
    // gives 0.7 and not the earlier 0.4.
    Menu().AdjustVolume();
    EXPECT_EQ(AudioListener::Volume(), 0);
    Menu().MakeVolumeOn();
    EXPECT_FLOAT_EQ(AudioListener::Volume(), 0.7f);

    Menu().MakeVolumeOff();
    Open();
    EXPECT_FLOAT_EQ(Prefs::GetFloat("Volumes"), 0.7f);
    EXPECT_FLOAT_EQ(run.Get<Slider>("Volume").Value(), 0.7f);
    // Silence comes from the stored switch, not from a stored volume of 0: the slider still stands
    // at 0.7 on the next visit.
    EXPECT_EQ(AudioListener::Volume(), 0);
    EXPECT_TRUE(Shown("Sound Off"));
}

TEST_F(MainmenuTest, TheVolumeIsShownInWholePercentWithHalvesGoingToTheEvenNeighbour) {
    Open();
    // The first two volumes are exact in binary, so their percentages are true halves: 12.5 goes
    // down to 12 and 37.5 up to 38. Rounding halves upward would show 13 for the first.
    const std::pair<float, std::string_view> cases[] = {{.125f, "12 %"}, {.375f, "38 %"}, {.5f, "50 %"}, {1, "100 %"}};
    for (const auto& [volume, shown] : cases) {
        run.Get<Slider>("Volume").SetValue(volume);
        Menu().AdjustVolume();
        EXPECT_EQ(run.Get<Text>("Percent").GetText(), shown) << volume;
    }
}

TEST_F(MainmenuTest, BadStoredVolumesReadAsTheirDefaultsOrTheNearestEnd) {
    struct Case {
        Prefs::Value volumes, sound;
        float heard;
    };
    // The type of each literal matters. 7.f is a float beyond the range and is cut to 1, whereas 7
    // is an int under a key read as a float and gives the default, also 1. A switch value of 5 or
    // a word counts as sound on, so .5 is heard.
    const Case cases[] = {{7.f, 1, 1},
                          {-2.f, 1, 0},
                          {7, 1, 1},
                          {std::string("loud"), 1, 1},
                          {.5f, 5, .5f},
                          {.5f, std::string("off"), .5f},
                          {std::nanf(""), 0, 0}};
    for (const Case& c : cases) {
        Prefs::DeleteAll();
        // DeleteAll has just removed this mark with everything else, so it is set again for each
        // case before the menu opens.
        Prefs::SetInt("FirstGame", 1);
        Store("Volumes", c.volumes);
        Store("Volume", c.sound);
        Open();
        EXPECT_FLOAT_EQ(AudioListener::Volume(), c.heard);
        const float shown = run.Get<Slider>("Volume").Value();
        // This also catches the NaN case, which the heard volume cannot, as the sound is off
        // there: any comparison with NaN is false.
        EXPECT_TRUE(shown >= 0 && shown <= 1) << shown;
    }
}

TEST_F(MainmenuTest, TheFlagsShowTheLanguageInUseAndOnlyApplyChangesIt) {
    Prefs::SetInt("Language", static_cast<int>(LanguageType::de));
    Prefs::SetInt("firstStartGame", 1);
    // Stored flags that are past the list, or that another screen has left behind, are not believed.
    for (const int stale : {99, -3, 2}) {
        // 2 is the subtle case: a valid index, that of Japanese, but at odds with the language
        // stored as German. The language wins, and the flag in use is 1.
        Prefs::SetInt("Lang", stale);
        Prefs::SetInt("NewGame", 1);
        Open();
        EXPECT_EQ(Menu().CurrentFlag(), 1) << stale;
        EXPECT_TRUE(Shown("German/Tick") && !Shown("English/Tick") && !Shown("Japanese/Tick")) << stale;
        EXPECT_EQ(Localization::CurrentLanguage(), LanguageType::de);
    }

    // Choosing a flag is only a look: the name follows it, while the language and the tick stay
    // with German until Apply.
    Menu().SetButtonLanaguage(2);
    EXPECT_EQ(run.Get<Text>("Name").GetText(), "Japanese");
    EXPECT_EQ(Localization::CurrentLanguage(), LanguageType::de);
    EXPECT_TRUE(Shown("German/Tick"));
    EXPECT_EQ(ApplyLabel(), Localization::Translate("Apply"));

    run.Get<Button>("Apply").Click();
    EXPECT_EQ(Localization::CurrentLanguage(), LanguageType::ja);
    // Two keys are written: Lang holds the place in this menu's row of flags, Language the value
    // of the enum. They are different numbers with different readers, so neither can stand in for
    // the other.
    EXPECT_EQ(Prefs::GetInt("Lang"), 2);
    EXPECT_EQ(Prefs::GetInt("Language"), static_cast<int>(LanguageType::ja));
    EXPECT_EQ(ApplyLabel(), Localization::Translate("Applied"));
    EXPECT_TRUE(Shown("Japanese/Tick") && !Shown("German/Tick") && Shown("Cover"));
    // The cover lies over the menu while the language changes and goes by itself, within 3.1
    // seconds.
    run.Play(3.1f);
    EXPECT_FALSE(Shown("Cover"));

    // An index past the flags, as a tutorial with no flags of its own would pass, looks at the language in use.
    Menu().SetButtonLanaguageTut(7);
    Menu().SetButtonLanaguage(99);
    EXPECT_EQ(run.Get<Text>("Name").GetText(), "Japanese");
    // Applying has the same guard as looking: 99 names none of the three flags, so the language
    // stays Japanese.
    Menu().ApplyLanguage(99);
    EXPECT_EQ(Localization::CurrentLanguage(), LanguageType::ja);
}

TEST(LanguageTicks, ThePanelTicksTheLanguageInUseHoweverItWasChosen) {
    TestRun run(R"(
- { name: Language, LocalizationUtils: }
- name: Panel
  CurrentLanguageTicks:
  children:
    - for: { f: [{ n: English, l: eng }, { n: Japanese, l: ja }] }
      name: $f.n
      LanguageSetter: { language: $f.l }
      children: [{ name: Tick, active: false }]
)");
    run.Frames();
    // The language is set here past the panel, through the utility, and below by one of the
    // panel's own setters. The ticks must follow both ways, so they cannot depend on a click in
    // the panel.
    run.Get<LocalizationUtils>().SetLanguage(static_cast<int>(LanguageType::ja));
    EXPECT_TRUE(run["Japanese/Tick"].IsActiveSelf() && !run["English/Tick"].IsActiveSelf());
    run.Get<LanguageSetter>("English").ApplyLanguage();
    EXPECT_TRUE(run["English/Tick"].IsActiveSelf() && !run["Japanese/Tick"].IsActiveSelf());
}

}  // namespace
}  // namespace tiptoe
