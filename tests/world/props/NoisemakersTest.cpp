#include "core/interactions/Interactable.h"
#include "support/TestRun.h"
#include "world/props/Noisemakers.h"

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

}  // namespace
}  // namespace tiptoe
