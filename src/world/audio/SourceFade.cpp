/*
 * Steps a source toward its target once a frame, as a sequence.
 */
#include "world/audio/SourceFade.h"

namespace tiptoe {

Sequence Fade(Ref<AudioSource> source, SourceFade fade) {
    const float firstVolume = source->volume, firstPitch = source->pitch;
    const auto apply = [&](float share) {
        source->volume = Lerp(firstVolume, fade.volume, share);
        if (fade.pitch) source->pitch = Lerp(firstPitch, *fade.pitch, share);
    };
    for (float elapsed = 0; elapsed < fade.duration;) {
        const float before = elapsed;
        elapsed += Time::Delta();
        // With a duration of 1 and frames of 0.25, the shares run 0, 0.25, 0.5, 0.75 when the
        // first frame is held, and 0.25 to 1 when not.
        apply((fade.holdsFirstFrame ? before : elapsed) / fade.duration);
        co_await NextFrame();
    }
    // Also the only step when the duration is 0, as the loop and its division are then skipped.
    apply(1);
    if (fade.stopsWhenSilent && std::abs(source->volume) < kSilentVolume) source->Stop();
}

}  // namespace tiptoe
