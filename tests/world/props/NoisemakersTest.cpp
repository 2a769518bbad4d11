#include "core/interactions/Interactable.h"
#include "support/TestRun.h"
#include "world/props/Noisemakers.h"
#include "world/props/Watchers.h"

namespace tiptoe {
namespace {

constexpr const char* kStove = R"(
- { name: Kettle, Interactable: {} }
- { name: Knob, Interactable: {} }
- { name: Hiss, AudioSource: { clip: KettleStart, volume: 0.8 } }
- { name: Shriek, AudioSource: { clip: KettleLoop, loop: true } }
- { name: Sigh, AudioSource: { clip: KettleEnd } }
- { name: Stove, Kattle: { kettle: Kettle, gasValve: Knob, sourceStart: Hiss, sourceLoop: Shriek, sourceEnd: Sigh } }
)";

TEST(Kettle, GasTurnedOffEarlyFadesTheHissAndKeepsItsVolume) {
    TestRun run(kStove);
    AudioSource& hiss = run.Get<AudioSource>("Hiss");
    run.Get<Interactable>("Knob").ForceOpen();
    run.Play(5);
    EXPECT_TRUE(hiss.IsPlaying());
    run.Get<Interactable>("Knob").ForceClose();
    run.Play(1.5f);
    EXPECT_NEAR(hiss.volume, 0.4f, 0.03f);
    run.Play(1.7f);
    EXPECT_FALSE(hiss.IsPlaying());
    EXPECT_FLOAT_EQ(hiss.volume, 0.8f);
    EXPECT_FALSE(run.Get<AudioSource>("Sigh").IsPlaying());
}

// Lit again in the very frame the hiss died away, it rises from silence back to its own volume.
TEST(Kettle, AFadeInFromSilenceReachesTheFullVolume) {
    TestRun run(kStove);
    AudioSource& hiss = run.Get<AudioSource>("Hiss");
    run.Frames();
    hiss.volume = 0;
    run.Get<Interactable>("Knob").ForceOpen();
    run.Play(1.5f);
    EXPECT_NEAR(hiss.volume, 0.4f, 0.03f);
    run.Play(1.6f);
    EXPECT_FLOAT_EQ(hiss.volume, 0.8f);
}

/// Stands in for the parent's watch beside the radio, and counts the times it is asked.
struct CountingWatch : WatchedInteractable {
    static void Describe(Type<CountingWatch>& type) { type.Base<WatchedInteractable>(); }
    void DetectPlayer() override { ++asked; }
    int asked = 0;
};

constexpr const char* kRadio = R"(
- { name: Radio Music, AudioSource: { clip: KettleLoop, loop: true }, Interactable: {}, CountingWatch: {} }
- { name: Radio, RadioController: { audioSource: Radio Music, evidence: Radio Music, detectDad: Radio Music } }
)";

// Switched on, the music gives the player away at once, and two seconds later it is loud enough for the mother to
// hear and for the father to be asked again; switched off before that, nobody hears it.
TEST(Radio, AWholeTwoSecondsOfMusicAlertsBothParents) {
    for (const bool switchedOffEarly : {false, true}) {
        TestRun run(kRadio, {}, TestRun::TypesWith<CountingWatch>());
        auto& radio = run.Get<RadioController>("Radio");
        auto& watch = run.Get<CountingWatch>("Radio Music");
        std::vector<std::string> heard;
        LoudNoises().Add(&watch, [&](std::string_view place) { heard.emplace_back(place); });
        for (int battery : {1, 2, 3}) radio.ActivateBatteryKey(battery);
        radio.RadioActivate(true);
        EXPECT_EQ(watch.asked, 1);
        run.Play(1.5f);
        if (switchedOffEarly) radio.RadioActivate(false);
        run.Play(1);
        EXPECT_EQ(watch.asked, 2) << switchedOffEarly;
        EXPECT_EQ(heard, switchedOffEarly ? std::vector<std::string>{} : std::vector<std::string>{"Radio"});
    }
}

}  // namespace
}  // namespace tiptoe
