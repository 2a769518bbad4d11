/*
 * A code lock is worked the way a player would, digit by digit, and judged by which objects its
 * correct and incorrect lists switch on. Where the lock draws its own code, the tests read it from
 * the text the lock fills in, since it differs with the seed. Two games sharing one data folder
 * show whether a code is kept, and a last scene covers the message a wrong code leaves in the
 * empty field.
 */
#include "engine/platform/Prefs.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "support/TestRun.h"
#include "world/props/CodeLock.h"

namespace tiptoe {
namespace {

// A lock that keeps its code, and a field one digit longer than the code.
constexpr const char* kShedLock = R"(
- name: Canvas
  Canvas: {}
  children:
    - {prefab: InputField, name: Field, InputField: {characterLimit: 5}}
    - {name: Shown, Text: {}}
- {name: Right, active: false}
- {name: Wrong, active: false}
- name: Lock
  CodeLock:
    saveName: Shed
    passwordField: Field
    codeText: Shown
    OnCorrectPassword: [Right:Object.SetActive: true]
    OnIncorrectPassword: [Wrong:Object.SetActive: true]
)";

/// The code shown in two games with different seeds, on one device.
std::pair<std::string, std::string> CodesOfTwoGames(const std::string& scene) {
    // Declared outside the inner block so that it outlives both games. The block ends the first
    // game before the second opens the same folder. The seeds differ, so equal codes can only mean
    // that the first one was stored.
    TemporaryFolder folder;
    std::string first;
    {
        TestRun run(scene, {.dataFolder = folder.Path(), .seed = 1});
        run.Frames();
        first = run.Get<Text>("Shown").GetText();
    }
    TestRun run(scene, {.dataFolder = folder.Path(), .seed = 2});
    run.Frames();
    return {first, run.Get<Text>("Shown").GetText()};
}

TEST(CodeLock, KeepsTheCodeItDrewFromGameToGameOnlyUnderAName) {
    const auto [first, second] = CodesOfTwoGames(kShedLock);
    // An ASSERT, since std::stoi throws on text without a number. At least 1000 means that a drawn
    // code has no leading zero.
    ASSERT_EQ(first.size(), 4);
    EXPECT_GE(std::stoi(first), 1000);
    EXPECT_EQ(second, first);

    std::string unnamed = kShedLock;
    // The 14 is the length of "saveName: Shed", so it has to change along with that name in the
    // scene.
    unnamed.replace(unnamed.find("saveName: Shed"), 14, "saveName: ''");
    const auto [drawn, drawnAgain] = CodesOfTwoGames(unnamed);
    EXPECT_NE(drawnAgain, drawn);
}

TEST(CodeLock, TakesNoDigitPastTheFieldAndOnlyTheWholeCode) {
    TestRun run(kShedLock);
    run.Frames();
    auto& lock = run.Get<CodeLock>();
    const std::string code = run.Get<Text>("Shown").GetText();
    // Types six digits into a field that holds five. The first 7 fits behind the code and the
    // second is dropped.
    for (const char digit : code + "77") lock.AddNumberToPassword(std::string(1, digit));
    EXPECT_EQ(run.Get<InputField>().GetText(), code + "7");
    // The field now begins with the right code but has one digit too many, so the lock must
    // compare the whole entry.
    lock.CheckPassword();
    EXPECT_TRUE(run["Wrong"].IsActive());
    EXPECT_FALSE(run["Right"].IsActive());

    // Removing the extra 7 leaves exactly the code. Wrong stays switched on from the earlier
    // check, so only Right can tell the outcome.
    lock.DeleteLastNumber();
    lock.CheckPassword();
    EXPECT_TRUE(run["Right"].IsActive());
    lock.ClearAll();
    // Deleting from a field that is already empty must do nothing.
    lock.DeleteLastNumber();
    EXPECT_EQ(run.Get<InputField>().GetText(), "");
}

// The incorrect list runs ClearAll before Error. Emptying the field is what brings its placeholder
// into view, and Error then writes the message there. The text is looked up from the key pinWrong,
// which is why the scene carries LocalizationUtils.
TEST(PlaceholderAnimation, AWrongCodeFlashesTheEmptyFieldForHalfASecond) {
    TestRun run(R"(
- { name: Language, LocalizationUtils: }
- name: Canvas
  Canvas: {}
  children:
    - {prefab: InputField, name: Field, with: {placeholder: "- - - -"}, InputField: {characterLimit: 4}}
- name: Lock
  CodeLock: { password: "1234", passwordField: Field, OnIncorrectPassword: [CodeLock.ClearAll, PlaceholderAnimation.Error] }
  PlaceholderAnimation: { _text: Field/Placeholder, defaultColor: [0, 0, 1], errorColor: [1, 0, 0], defaultText: "- - - -", errorText: pinWrong }
)");
    run.Frames();
    auto& lock = run.Get<CodeLock>();
    const auto& shown = run.Get<Text>("Field/Placeholder");
    lock.AddNumberToPassword("9");
    lock.CheckPassword();
    EXPECT_TRUE(shown.Owner().IsActive());
    EXPECT_EQ(shown.GetText(), "Wrong PIN");
    EXPECT_EQ(shown.GetColor(), (Color{1, 0, 0, 1}));
    // Just past the half second for which the message stays, so both the text and the colour must
    // be back at their defaults.
    run.Play(0.6);
    EXPECT_EQ(shown.GetText(), "- - - -");
    EXPECT_EQ(shown.GetColor(), (Color{0, 0, 1, 1}));
}

}  // namespace
}  // namespace tiptoe
