/*
 * Types lines and digit codes into a Terminal and reads the effect from its console text and from
 * the things it controls. Enter goes through the input field as a player would, and Tap feeds
 * digits before asking for a check. The fixture's scene supplies three voices, a lamp and one
 * named command, so both built-in commands and those set in content can be followed to their
 * result.
 */
#include "core/console/Terminal.h"

#include "core/gameflow/FP_Mode.h"
#include "core/localisation/LocalizationUtils.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/text/Characters.h"
#include "engine/ui/text/Markup.h"
#include "support/TestRun.h"

namespace tiptoe {
namespace {

using testing::HasSubstr;

struct TerminalTest : testing::Test {
    TerminalTest() { run.Frames(); }

    /// Gives the console's newest line.
    std::string Enter(std::string_view line) {
        run.Get<InputField>().SetText(line);
        terminal.Enter();
        // When there is no line break yet, rfind gives npos, and adding 1 wraps to 0, so the whole
        // text is returned.
        return console.GetText().substr(console.GetText().rfind('\n') + 1);
    }
    void Tap(std::initializer_list<int> digits) {
        for (const int digit : digits) terminal.InputCode(digit);
        terminal.CheckCode();
    }
    float Pitch(std::string_view who) { return run.Get<AudioSource>(who).pitch; }

    // The characters have scale 2, so that a change to one axis stands out. The lamp starts
    // inactive and is switched on by the command lamp or by code 7.
    TestRun run{R"(
- { name: Language, LocalizationUtils: }
- { name: Player, active: false, FP_Mode: }
- { name: Lamp, active: false }
- { for: { who: [Mom, Dad, Dog] }, name: $who, scale: 2, AudioSource: }
- name: Screen
  Canvas:
  Terminal:
    { inputField: Line, console: Replies, fpMode: /Player, localizationUtils: /Language,
      momMouth: /Mom, dadMouth: /Dad, dogMouths: [/Dog], momTransform: /Mom, dadTransform: /Dad,
      commands: [{ name: lamp, digitalCode: 7, onCodeMatch: [/Lamp:Object.SetActive: true] }] }
  children: [{ name: Line, InputField: }, { name: Replies, Text: { tags: true } }]
)"};
    Terminal& terminal = run.Get<Terminal>();
    Text& console = run.Get<Text>("Replies");
};

TEST_F(TerminalTest, SetsTheTimeScale) {
    // The scale is capped at 10, even for 1e300, which no float can hold. A comma works as the
    // decimal point, a sign and an exponent are read, and spaces around the line do not matter.
    for (const auto& [number, scale] : {std::pair{"15", 10.f}, {"0,5", .5f}, {"+2e0", 2.f}, {"1e300", 10.f}}) {
        EXPECT_THAT(Enter(fmt::format(" Time scale {} ", number)), HasSubstr("Command executed"));
        EXPECT_EQ(Time::Scale(), scale) << number;
    }
    EXPECT_EQ(run.Get<InputField>().GetText(), "");
}

TEST_F(TerminalTest, LeavesBadLinesUnhandled) {
    // Each line is close to something valid: a lower-case t, a doubled space, a negative or
    // non-finite number, trailing text, or a capital in the name of the command lamp.
    for (const char* line : {"time scale 2", "Time  scale 2", "Time scale -1", "Time scale NaN", "Time scale inf",
                             "Time scale 2x", "dad pitch -2", "dad pitch nan", "cat pitch 2", "owl mode", "Lamp"}) {
        EXPECT_EQ(Enter(line), fmt::format("<color=#FF0000>$ {} : Command not found</color>", line));
    }
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Pitch("Dad"), 1);
}

TEST_F(TerminalTest, ChangesVoicesAndWidths) {
    Enter("sloth MODE");
    Enter("DAD PITCH 9");
    Enter("dog pitch 0");
    // Pitches are held between .3 and 3, so 9 becomes 3 and 0 becomes .3, while Mom keeps the .75
    // of sloth mode. Letter case does not matter for these commands.
    EXPECT_EQ(Vec3(Pitch("Mom"), Pitch("Dad"), Pitch("Dog")), Vec3(.75, 3, .3));
    Enter("characters pitch 2");
    EXPECT_EQ(Vec3(Pitch("Mom"), Pitch("Dad"), Pitch("Dog")), Vec3(2));
    Enter("Dad skuf ON");
    Enter("mom skuf off");
    // Only x changes; height and depth keep their scale of 2.
    EXPECT_EQ(run["Dad"].LocalScale(), Vec3(1.6, 2, 2));
    EXPECT_EQ(run["Mom"].LocalScale(), Vec3(.95, 2, 2));
}

TEST_F(TerminalTest, RunsANamedCommandByNameOrCode) {
    EXPECT_EQ(Enter("lamp"), "<color=#00FF00>$ lamp : Command executed</color>");
    EXPECT_TRUE(run["Lamp"].IsActiveSelf());
    // Switched off again, so that only a matching code can light it from here on.
    run["Lamp"].SetActive(false);
    terminal.ChangeDigitalCode("lamp", 705);
    Tap({7});
    // Eleven nines exceed a 32-bit int. They must neither match nor spoil the next entry, which
    // succeeds because its leading zero still leaves 705.
    Tap({9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9});
    EXPECT_FALSE(run["Lamp"].IsActiveSelf());
    Tap({0, 7, 0, 5});
    EXPECT_TRUE(run["Lamp"].IsActiveSelf());
    terminal.ChangeDigitalCode("fan", 1);
    EXPECT_TRUE(run.Logged("'fan' не найден"));
}

TEST_F(TerminalTest, ShowsTheTypedLineLiterally) {
    // The closing tag would end the red colour if it were obeyed, and {0} would be replaced if the
    // line were used as a format string.
    const std::string line = "</color><color=#0000FF>{0} <lt>";
    MarkedText shown;
    // Reading the reply as markup gives the characters and colours that would be displayed, so
    // escaping is judged by its result.
    shown.Read(Enter(line), true);
    EXPECT_EQ(ToUtf8(shown.characters), "$ " + line + " : Command not found");
    EXPECT_THAT(shown.colors, testing::Each(Color{1, 0, 0, 1}));
}

TEST_F(TerminalTest, KeepsFiveLinesInTheChosenLanguage) {
    run.Get<LocalizationUtils>().SetLanguage(static_cast<int>(LanguageType::ja));
    // Of the six real lines the oldest is dropped. The blank one must add nothing, or "two" would
    // be gone as well.
    for (const char* line : {"one", "two", "three", "four", "five", "six", "  "}) Enter(line);
    EXPECT_THAT(console.GetText(), testing::StartsWith("<color=#FF0000>$ two : コマンドが見つかりません"));
    // Five lines have four breaks between them.
    EXPECT_EQ(std::ranges::count(console.GetText(), '\n'), 4);
}

TEST_F(TerminalTest, RefusesTheMenuModeWithAnEndingMissing) {
    FP_Mode& modes = run.Get<FP_Mode>();
    // Five endings are marked complete, yet the reply still ends in a red entry for one that is
    // not, and the mode stays off.
    for (const int ending : {1, 2, 3, 4, 5}) modes.EndComplete(fmt::format("ending{}Complete", ending));
    EXPECT_EQ(Enter("menu mode on"), "<color=#FF0000>Find a new way to escape: Not completed</color>");
    EXPECT_THAT(console.GetText(), HasSubstr("<color=#00FF00>Escape through the roof: Completed"));
    EXPECT_FALSE(modes.isOnMenuMode);
}

}  // namespace
}  // namespace tiptoe
