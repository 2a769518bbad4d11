/*
 * Measures sound by recording from a loopback device, or runs the same scene without a device to
 * compare the timing. A stage opens one listener and one source with a high sine; tests change the
 * source, mixer or listener and compare the levels of the two ears as ratios. The remaining tests
 * need no device: they check bad recipes, speech and the clips in the assets by their length, log
 * or synthesised samples.
 */
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "support/TestRun.h"

namespace tiptoe {
namespace {

constexpr std::string_view kScene = R"(
- name: Ears
  AudioListener: {}
- name: Speaker
  position: [0, 0, 1]
  AudioSource:
    clip: { length: 1, seamless: true, layers: [{ wave: Sine, pitch: [4000] }] }
  LowPassFilter: {}
)";

/// A source and a listener, with a device to hear them through or without.
struct Stage {
    explicit Stage(bool withDevice) {
        if (withDevice) PerRun<AudioSystem>().SetOutput(AudioOutput::OpenLoopback());
        run.OpenText(kScene);
    }
    AudioSource& Source() const { return run.Get<AudioSource>(); }

    /// The level in the left and right ear, once changes have settled.
    Vec2 Listen() {
        // Needs a stage made with a device. Each frame's recording replaces the one before, so the
        // last of the eight counts, and the level is the root of its mean square for each ear.
        std::vector<Vec2> heard;
        for (int frame = 0; frame < 8; ++frame) {
            run.Frames();
            heard = PerRun<AudioSystem>().Output()->Record(TestRun::kFrame);
        }
        Vec2 power{0};
        for (const Vec2& sample : heard) power += sample * sample;
        return glm::sqrt(power / static_cast<float>(heard.size()));
    }

    TestRun run;
};

TEST(Audio, ASourceIsHeardWhereItIsAndFadesWithDistance) {
    Stage stage(true);
    stage.Source().loop = true;
    stage.Source().Play();
    stage.run["Speaker"].SetPosition({-2, 0, 0});
    const Vec2 left = stage.Listen();
    EXPECT_GT(left.x, 0.1);
    EXPECT_GT(left.x, 3 * left.y);

    // Turning the listener round puts the speaker, still at x = -2, at its right ear.
    stage.run["Ears"].SetLocalEuler({0, 180, 0});
    const Vec2 turned = stage.Listen();
    EXPECT_GT(turned.y, 3 * turned.x);

    stage.run["Speaker"].SetPosition({-8, 0, 0});
    // Four times the distance, 8 instead of 2, gives a quarter of the level.
    EXPECT_NEAR(stage.Listen().y / turned.y, 0.25, 0.05);
    stage.run["Speaker"].SetPosition({-30, 0, 0});
    EXPECT_LT(stage.Listen().y, 1e-4);
    // A source that is not spatial ignores distance and side, so it is heard again from 30 away.
    stage.Source().spatial = false;
    const Vec2 flat = stage.Listen();
    EXPECT_GT(flat.x, 0.1);
    EXPECT_NEAR(flat.x, flat.y, 0.01);
}

TEST(Audio, TheLowPassFilterTakesOutWhatLiesAboveItsCutoff) {
    Stage stage(true);
    stage.Source().Play();
    const float open = stage.Listen().x;
    stage.run.Get<LowPassFilter>().cutoffFrequency = 500;
    EXPECT_LT(stage.Listen().x, open / 20);

    // A pitch of 180 lies below the cutoff of 500 and passes almost whole, where 4000 fell to less
    // than a twentieth.
    stage.Source().PlayClip(Reader().Read<Asset<AudioClip>>(
        ParseYaml("{ length: 1, seamless: true, layers: [{ wave: Sine, pitch: [180] }] }", "low")));
    EXPECT_GT(stage.Listen().x, open * 0.8);
}

TEST(Audio, MixerMasterVolumeMutePauseAndStopAreHeard) {
    Stage stage(true);
    AudioSource& source = stage.Source();
    source.loop = true;
    source.group = "Voices";
    source.Play();
    const float full = stage.Listen().x;
    // Voices answers to Effects and not to Music, so the -40 changes nothing. -6.02 decibels halve
    // the level and the listener halves it again, which gives 0.25.
    AudioMixer::SetDecibels("Music", -40);
    AudioMixer::SetDecibels("Effects", -6.02f);
    AudioListener::SetVolume(0.5f);
    EXPECT_NEAR(stage.Listen().x / full, 0.25, 0.01);

    // The first entry has to stay first: switched off, it sets Effects to 0 decibels, which leaves
    // the listener's half alone and makes 0.5 the level the later ones return to. Switched on, it
    // passes log10(0), minus infinity, which must count as silence.
    const std::function<void(bool)> silencers[] = {
        [&](bool on) { AudioMixer::SetDecibels("Effects", 20 * std::log10(on ? 0.f : 1.f)); },
        [&](bool on) { source.mute = on; },
        [&](bool on) { on ? source.Pause() : source.UnPause(); },
        [&](bool on) { on ? source.Stop() : source.Play(); },
        AudioListener::SetPaused,
    };
    for (const auto& silence : silencers) {
        silence(true);
        EXPECT_LT(stage.Listen().x, 1e-4);
        silence(false);
        EXPECT_NEAR(stage.Listen().x / full, 0.5, 0.01);
    }
}

TEST(Audio, SourcesKeepTheSameTimeWithAndWithoutADevice) {
    for (const bool withDevice : {false, true}) {
        Stage stage(withDevice);
        AudioSource& source = stage.Source();
        // Sound runs on even at time scale 0. At pitch 2, 15 frames of a sixtieth of a second play
        // 0.5 of the one-second clip.
        Time::SetScale(0);
        source.pitch = 2;
        source.Play();
        stage.run.Frames(15);
        EXPECT_NEAR(source.PlaybackTime(), 0.5, 1e-4);

        source.Pause();
        // The pause adds nothing: 14 more frames reach about 0.97, still playing, and 2 more pass
        // the end, which sets the time back to 0.
        stage.run.Frames(60);
        EXPECT_FALSE(source.IsPlaying());
        source.UnPause();
        stage.run.Frames(14);
        EXPECT_TRUE(source.IsPlaying());
        stage.run.Frames(2);
        EXPECT_FALSE(source.IsPlaying());
        EXPECT_EQ(source.PlaybackTime(), 0);

        source.loop = true;
        source.PlayOneShot(source.clip);
        // 31 frames at pitch 2 are just over one second, so the one-shot has ended although loop
        // is set. After Play, 45 frames are 1.5 seconds and wrap to 0.5.
        stage.run.Frames(31);
        EXPECT_FALSE(source.IsPlaying()) << "a one-shot never loops";
        source.Play();
        stage.run.Frames(45);
        EXPECT_NEAR(source.PlaybackTime(), 0.5, 1e-4);
        source.Owner().SetActive(false);
        source.Play();
        EXPECT_FALSE(source.IsPlaying());
    }
}

TEST(Audio, ABadRecipeIsReportedAndSilent) {
    // The first recipe uses itself as a layer, and in the last one the second bar has one note
    // where two are due. Each costs one fault and still gives a clip, of length 0.
    const std::pair<std::string, std::string> cases[] = {
        {"{ layers: [{ clip: Bad }] }", "contains this one"},
        {"{ layers: [{ wave: Sine }] }", "needs a length"},
        {"{ speed: 0, layers: [{ length: 1 }] }", "above 0"},
        {"{ layers: [{ length: 9999 }] }", "five minutes"},
        {"{ parts: [{ instrument: Flute, notes: C4 H4 }] }", "'H4' is not a note"},
        {"{ bar: 2, parts: [{ instrument: Flute, notes: C4 D4 | E4 | }] }", "bar 2"},
    };
    for (const auto& [recipe, complaint] : cases) {
        TestRun run({}, {.extraFiles = {{"sounds/bad.yaml", "Bad: " + recipe}}});
        EXPECT_EQ(Assets::Load<AudioClip>("Bad")->Length(), 0) << recipe;
        EXPECT_TRUE(run.Logged(complaint)) << recipe;
        EXPECT_EQ(run.TakeFaults(), 1);
    }
}

TEST(Audio, SpeechInAnyScriptLastsAsLongAsReadingAndSoundsWhenTheMouthIsOpen) {
    TestRun run;
    for (const std::string text :
         {"Where do you think you are going?", "Ты куда это собрался, а?", "तुम कहाँ जा रहे हो, बेटा?",
          "你这是要去哪儿啊？", "どこへ行くつもりなの？", "어디 가려고 그러니?"}) {
        const Asset<AudioClip> line = AudioClip::Speech(text, {});
        EXPECT_THAT(line->Length(), testing::AllOf(testing::Gt(1.5), testing::Lt(3))) << text;
        EXPECT_GT(AudioClip::Speech(text + text, {})->Length(), line->Length() + 1) << text;

        const synth::Signal signal = line->Synthesise().front();
        const size_t window = synth::SampleCount(0.02f);
        int openWindows = 0;
        for (size_t at = 0; at + window < signal.size(); at += window) {
            // Windows where the mouth is nearly shut may be silent and are passed over. The count
            // afterwards makes sure that enough windows were tested.
            if (line->LoudnessAt(static_cast<float>(at) * synth::kSamplePeriod) < 0.55f) continue;
            ++openWindows;
            EXPECT_GT(synth::Peak(std::span(signal).subspan(at, window)), 0.05) << text;
        }
        EXPECT_GT(openWindows, 10) << text;
    }
}

/// The largest jump between neighbouring samples.
float SteepestStep(std::span<const float> signal) {
    float steepest = 0;
    for (size_t i = 1; i < signal.size(); ++i) steepest = std::max(steepest, std::abs(signal[i] - signal[i - 1]));
    return steepest;
}

TEST(Audio, EverySoundIsAudibleAsLongAsItSaysAndJoinsUpWithoutAClick) {
    TestRun run;
    for (const Asset<AudioClip>& clip : Assets::LoadAll<AudioClip>()) {
        SCOPED_TRACE(clip.Name());
        for (const synth::Signal& signal : clip->Synthesise()) {
            ASSERT_NEAR(signal.size() * synth::kSamplePeriod, clip->Length(), 0.001);
            EXPECT_THAT(synth::Peak(signal), testing::AllOf(testing::Gt(0.02), testing::Le(1)));
            const std::span all(signal);
            // A loop goes from the last sample to the first, and too large a jump there is heard
            // as a click. It is held to 1.5 times the steepest step in the 200 samples at either
            // end, plus a small allowance. The signal must have at least 200 samples for these
            // spans to be valid.
            const float nearby = std::max(SteepestStep(all.first(200)), SteepestStep(all.last(200)));
            EXPECT_LE(std::abs(signal.back() - signal.front()), 1.5f * nearby + 0.002f);
        }
    }
}

}  // namespace
}  // namespace tiptoe
