#pragma once

#include <optional>

#include "engine/audio/AudioSource.h"

namespace tiptoe {

/// A straight change of a source's volume, and perhaps its pitch, in game time.
struct SourceFade {
    float volume = 0;
    std::optional<float> pitch;
    float duration = 0;
    /// The frame it starts in still has the old values.
    bool holdsFirstFrame = false;
    bool stopsWhenSilent = false;
};

/// Below this a fading source counts as silent.
inline constexpr float kSilentVolume = 0.01f;

/// Starts from wherever the source is at the first step, and ends exactly on the target.
Sequence Fade(Ref<AudioSource> source, SourceFade fade);

}  // namespace tiptoe
