#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/math/Math.h"

namespace tiptoe {

class AudioClip;
class ClipBuffers;

/// The sound device. Each frame it is told everything that should be heard, and it starts and stops its channels to
/// match. Nothing flows back to the game.
class AudioOutput {
public:
    /// Null when the machine has no sound device.
    static std::unique_ptr<AudioOutput> OpenSpeakers();
    /// An output that plays into Record, for tests.
    static std::unique_ptr<AudioOutput> OpenLoopback();
    ~AudioOutput();

    struct Sound {
        /// The same from frame to frame for one playing of a clip.
        uint64_t id = 0;
        float time = 0, gain = 1, pitch = 1, cutoff = 0;
        /// From the listener, along its own axes.
        Vec3 offset{0};
        bool loop = false;
    };

    void Prepare(const std::shared_ptr<const AudioClip>& clip);
    /// Keeps a sound going for this frame. One whose clip is still being synthesised joins in when it is ready.
    void Sustain(const std::shared_ptr<const AudioClip>& clip, const Sound& sound);
    /// Lets go of the sounds that were not sustained.
    void EndFrame();
    /// Stops every sound, for a time without frames. Each picks up where it was when it is sustained again.
    void Hush();

    /// Loopback only: the next stretch of sound, x left and y right, once every clip asked for is ready.
    std::vector<Vec2> Record(float seconds);

private:
    struct Device;
    struct Channel {
        unsigned source = 0;
        /// Null while the channel is free.
        std::shared_ptr<const AudioClip> clip;
        Sound sound;
        int framesUnattended = 0;
    };

    explicit AudioOutput(std::unique_ptr<Device> opened);
    void Apply(Channel& channel, const Sound& sound);
    static void Release(Channel& channel);

    std::unique_ptr<Device> device;
    std::unique_ptr<ClipBuffers> buffers;
    std::array<Channel, 64> channels;
    unsigned filter = 0;
};

}  // namespace tiptoe
