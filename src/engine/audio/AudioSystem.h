#pragma once

#include <memory>
#include <vector>

#include "engine/base/Ref.h"

namespace tiptoe {

class AudioClip;
class AudioListener;
class AudioOutput;
class AudioSource;

/// Moves every playing source on once a frame and, when there is an output, tells it what should be heard.
class AudioSystem {
public:
    AudioSystem();
    ~AudioSystem();

    /// Without an output the run is silent and synthesises nothing. Set it before the first scene opens.
    void SetOutput(std::unique_ptr<AudioOutput> newOutput);
    AudioOutput* Output() const { return output.get(); }

    /// Has a clip synthesised ahead of its first use.
    void Prepare(const std::shared_ptr<const AudioClip>& clip);
    /// Notes that a source is playing, and gives its new playback an identity.
    uint64_t Enlist(AudioSource& source);

private:
    friend class AudioListener;

    void Step();
    void Sound(const AudioSource& source);

    std::unique_ptr<AudioOutput> output;
    std::vector<Ref<AudioSource>> busySources;
    std::vector<AudioListener*> listeners;
    uint64_t lastPlayback = 0;
    float volume = 1;
    bool paused = false;
};

}  // namespace tiptoe
