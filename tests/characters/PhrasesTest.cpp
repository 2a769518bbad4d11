/*
 * Plays voice lines by speaker and number, and by group name, then looks at the AudioSource under
 * Mom and at the Subtitle object to see what came of it. PhraseManager takes single lines, muting
 * and stopping, while a PhraseGroup draws one line from a named set. The tests share a small scene
 * with one speaker, and the last one runs the content check on a voice file of its own.
 */
#include "characters/framework/PhraseGroup.h"
#include "characters/framework/PhraseManager.h"
#include "core/localisation/LocalizationUtils.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "support/TestRun.h"

namespace tiptoe {
namespace {

constexpr std::string_view kScene = R"(
- { name: Language, LocalizationUtils: }
- { prefab: Voices, with: { speakers: [Mom] } }
- { name: Mom, children: [{ name: Voice, AudioSource: {} }] }
- name: Odd Phrases
  PhraseGroup:
    nameGroup: Mom
    PhrasesGroup:
      - { name: Same, numPhrases: [325, 325] }
      - { name: Urgent, numPhrases: [{ numPhrase: 377, ignoreMute: true }] }
)";

struct Phrases : testing::Test {
    Phrases() { run.Frames(); }

    // Must stay the first member, since the references below are looked up in it while the members
    // are initialised in order.
    TestRun run{kScene};
    PhraseManager& manager = run.Get<PhraseManager>();
    AudioSource& voice = run.Get<AudioSource>("Mom/Voice");
    Object& subtitle = run["Subtitle"];
};

TEST_F(Phrases, ALineIsHeardAndSubtitledInThePlayersLanguageForItsLength) {
    run.Get<LocalizationUtils>().SetLanguage(2);
    // Another line starts 2 seconds before the one being checked, so a hiding time left over from
    // it could show as a subtitle that vanishes too early.
    manager.PlayPhraseWithSubtitle("Mom", 255);
    run.Play(2);
    manager.PlayPhraseWithSubtitle("Mom", 325);
    EXPECT_EQ(subtitle.Require<Text>().GetText(), "Sofort runter vom Dach!");
    const Asset<AudioClip> english = voice.clip;
    // Stops 0.1 seconds before the clip's end; the 0.2 seconds played after that carry it 0.1
    // seconds past the end.
    run.Play(english->Length() - 0.1f);
    EXPECT_TRUE(subtitle.IsActive() && voice.IsPlaying());
    run.Play(0.2f);
    EXPECT_FALSE(subtitle.IsActive() || voice.IsPlaying());

    run.Get<LocalizationUtils>().SetLanguage(0);
    manager.PlayPhrase("Mom", 325);
    EXPECT_NE(voice.clip, english);
    EXPECT_FALSE(subtitle.IsActive());
}

TEST_F(Phrases, AMissingLineOrGroupIsLoggedAndNothingPlays) {
    manager.PlayPhraseWithSubtitle("Mom", 9999);
    manager.PlayPhraseWithSubtitle("Nobody", 1);
    run.Get<PhraseGroup>("Mom Phrases").PlayPhraseName("Yodel");
    EXPECT_TRUE(run.Logged("Mom has no line 9999"));
    EXPECT_TRUE(run.Logged("Фраза с именем Yodel не найдена"));
    EXPECT_FALSE(subtitle.IsActive() || voice.IsPlaying());

    // Three checks give two faults: number 9999 and the name Yodel are unknown, while Catch
    // exists.
    manager.CheckLine(manager, "Mom", 9999);
    run.Get<PhraseGroup>("Mom Phrases").CheckGroup(manager, "Yodel");
    run.Get<PhraseGroup>("Mom Phrases").CheckGroup(manager, "Catch");
    EXPECT_EQ(run.TakeFaults(), 2);
}

TEST_F(Phrases, MutingSparesOnlyUrgentLinesAndStoppingSilencesAll) {
    PhraseGroup& group = run.Get<PhraseGroup>("Odd Phrases");
    manager.MuteCharacter("Mom", true);
    group.PlayPhraseName("Catch");
    EXPECT_FALSE(voice.IsPlaying());
    group.PlayPhraseName("Urgent");
    EXPECT_TRUE(voice.IsPlaying());
    EXPECT_EQ(group.phraseTime, voice.clip->Length());
    manager.StopPhraseAndSubtitle();
    run.Play(0.2f);
    EXPECT_FALSE(subtitle.IsActive() || voice.IsPlaying());
}

TEST_F(Phrases, DrawsAvoidRepeatsAndEndWhenTheyCannot) {
    PhraseGroup& group = run.Get<PhraseGroup>("Odd Phrases");
    for (int i = 0; i < 10; ++i) {
        const Asset<AudioClip> before = voice.clip;
        group.PlayPhraseName("Catch");
        // The voice is not stopped between draws, so each call must replace the clip at once, and
        // with a different one.
        EXPECT_NE(voice.clip, before);
    }
    for (int i = 0; i < 2; ++i) {
        // Stopping first means that a playing voice can only come from the call below.
        voice.Stop();
        group.PlayPhraseName("Same");
        EXPECT_TRUE(voice.IsPlaying());
    }
    std::vector<std::string> keys;
    for (int i = 0; i < 30; ++i) {
        voice.Stop();
        group.PlayDifrentKeyPhraseName("Check Bell First");
        // A call may play nothing, so a key is noted only when a line was really started.
        if (voice.IsPlaying()) keys.push_back(group.currentKey);
    }
    // Without enough keys the loop below would prove little. In that loop a run such as A B A
    // fails, while A B C A passes.
    ASSERT_GT(keys.size(), 10u);
    for (size_t i = 2; i < keys.size(); ++i) EXPECT_TRUE(keys[i] != keys[i - 1] && keys[i] != keys[i - 2]);
}

TEST(VoiceLines, TheContentCheckFindsAGroupWhoseLineHasNoWords) {
    TestRun run({}, {.extraFiles = {{"voices/cat.yaml",
                                     "Cat: { recordings: { 1: { words: Miaow } }, groups: { Hungry: [1, 2] } }"}}});
    VoiceLines::CheckAll();
    EXPECT_TRUE(run.Logged("there is no line 2Cat"));
    EXPECT_EQ(run.TakeFaults(), 1);
}

}  // namespace
}  // namespace tiptoe
