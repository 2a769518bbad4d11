/*
 * Tests that a pause resumes the sources it silenced itself and no others, with three sources that
 * play from the moment they are enabled.
 */
#include "core/services/Audio_Pause.h"

#include "engine/audio/AudioSource.h"
#include "support/TestRun.h"

namespace tiptoe {
namespace {

TEST(Audio_Pause, ResumingBringsBackExactlyWhatThePauseHeld) {
    TestRun run(R"(
- { name: Pause, Audio_Pause: { sourceSpeakers: Speakers } }
- { name: Speakers, AudioSource: &hum { clip: HumLoop, loop: true, playOnEnable: true } }
- { name: Hose, AudioSource: *hum }
- { name: Puff, AudioSource: *hum }
)");
    Audio_Pause& pause = run.Get<Audio_Pause>();
    pause.SearchSources();
    run.Get<AudioSource>("Hose").Pause();
    pause.SetPauseSources(true);
    run["Puff"].Destroy();
    run.Frames();
    // Pausing again must not replace what the first pause held, or Speakers, silent by now, would
    // stay silent after the resume.
    pause.SetPauseSources(true);
    EXPECT_FALSE(run.Get<AudioSource>("Speakers").IsPlaying());
    pause.SetPauseSources(false);
    EXPECT_TRUE(run.Get<AudioSource>("Speakers").IsPlaying());
    EXPECT_FALSE(run.Get<AudioSource>("Hose").IsPlaying());
}

}  // namespace
}  // namespace tiptoe
