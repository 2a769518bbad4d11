#include "engine/audio/AudioOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipBuffers.h"
#include "engine/base/Log.h"

namespace tiptoe {
namespace {

/// How far the device may trail the game. A sound this late still starts at its beginning and rings to its end.
constexpr float kLagAllowed = 0.15f;
/// A channel that is let go is silenced first and stopped this many frames later, which spares the ear a click.
constexpr int kFramesToFade = 4;
/// Sounds are placed this far forward, so that one passing through the head does not jump from ear to ear.
constexpr float kHeadRadius = 0.3f;
constexpr float kFilterReference = 5000;

/// The device's filter is set by its gain at one fixed frequency; this is that of a two-pole low-pass.
float TrebleGain(float cutoff) {
    const float ratio = kFilterReference / std::max(cutoff, 100.f);
    return 1 / std::hypot(1.f, ratio * ratio);
}

/// While it lives, what is written to the terminal's error stream goes nowhere. The sound libraries tell of every
/// device they try and fail in lines of their own, which mean nothing to a player.
class QuietErrors {
public:
    QuietErrors() : saved(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
        if (nowhere >= 0) close(nowhere);
    }
    ~QuietErrors() {
        if (saved < 0) return;
        dup2(saved, STDERR_FILENO);
        close(saved);
    }
    QuietErrors(const QuietErrors&) = delete;
    QuietErrors& operator=(const QuietErrors&) = delete;

private:
    int saved;
};

}  // namespace

struct AudioOutput::Device {
    /// Null unless both the device and a context on it could be had.
    static std::unique_ptr<AudioOutput> Open(ALCdevice* handle, const ALCint* attributes) {
        if (!handle) return nullptr;
        std::unique_ptr<Device> device(new Device{handle, alcCreateContext(handle, attributes)});
        if (!device->context || !alcMakeContextCurrent(device->context)) return nullptr;
        return std::unique_ptr<AudioOutput>(new AudioOutput(std::move(device)));
    }

    ~Device() {
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        alcCloseDevice(handle);
    }

    ALCdevice* handle;
    ALCcontext* context;
};

std::unique_ptr<AudioOutput> AudioOutput::OpenSpeakers() {
    std::unique_ptr<AudioOutput> output;
    {
        const QuietErrors quiet;
        output = Device::Open(alcOpenDevice(nullptr), nullptr);
    }
    if (!output) Log::Warning("No sound device was found, so the game plays without sound");
    return output;
}

std::unique_ptr<AudioOutput> AudioOutput::OpenLoopback() {
    constexpr ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 synth::kSampleRate,
                                 0};
    return Device::Open(alcLoopbackOpenDeviceSOFT(nullptr), format);
}

AudioOutput::AudioOutput(std::unique_ptr<Device> opened)
    : device(std::move(opened)), buffers(std::make_unique<ClipBuffers>()) {
    alDistanceModel(AL_NONE);
    alGenFilters(1, &filter);
    alFilteri(filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    for (Channel& channel : channels) {
        alGenSources(1, &channel.source);
        alSourcei(channel.source, AL_SOURCE_RELATIVE, AL_TRUE);
    }
}

AudioOutput::~AudioOutput() {
    for (const Channel& channel : channels) alDeleteSources(1, &channel.source);
    alDeleteFilters(1, &filter);
}

void AudioOutput::Prepare(const std::shared_ptr<const AudioClip>& clip) { buffers->Prepare(clip); }

void AudioOutput::Sustain(const std::shared_ptr<const AudioClip>& clip, const Sound& sound) {
    for (Channel& channel : channels) {
        if (channel.clip && channel.sound.id == sound.id) return Apply(channel, sound);
    }
    const ALuint buffer = buffers->Demand(clip);
    const auto idle = std::ranges::find_if(channels, [](const Channel& channel) { return !channel.clip; });
    if (!buffer || idle == channels.end()) return;
    idle->clip = clip;
    alSourcei(idle->source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(idle->source, AL_SEC_OFFSET, sound.time > kLagAllowed ? sound.time : 0);
    Apply(*idle, sound);
    alSourcePlay(idle->source);
}

void AudioOutput::EndFrame() {
    for (Channel& channel : channels) {
        if (channel.clip && channel.framesUnattended++ > 0) Release(channel);
    }
}

void AudioOutput::Hush() {
    for (Channel& channel : channels) {
        if (channel.clip) Release(channel);
    }
}

std::vector<Vec2> AudioOutput::Record(float seconds) {
    buffers->Wait();
    std::vector<Vec2> frames(synth::SampleCount(seconds));
    alcRenderSamplesSOFT(device->handle, frames.data(), static_cast<ALCsizei>(frames.size()));
    return frames;
}

void AudioOutput::Apply(Channel& channel, const Sound& sound) {
    channel.sound = sound;
    channel.framesUnattended = 0;
    alSourcef(channel.source, AL_GAIN, sound.gain);
    alSourcef(channel.source, AL_PITCH, sound.pitch);
    alSourcei(channel.source, AL_LOOPING, sound.loop);
    alSource3f(channel.source, AL_POSITION, sound.offset.x, sound.offset.y, -sound.offset.z - kHeadRadius);
    alFilterf(filter, AL_LOWPASS_GAINHF, TrebleGain(sound.cutoff));
    alSourcei(channel.source, AL_DIRECT_FILTER, static_cast<ALint>(filter));
}

void AudioOutput::Release(Channel& channel) {
    ALint state = AL_STOPPED;
    alGetSourcei(channel.source, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING) {
        const bool isEnding = !channel.sound.loop && channel.clip->Length() - channel.sound.time < kLagAllowed;
        if (isEnding) return;
        alSourcef(channel.source, AL_GAIN, 0);
        if (channel.framesUnattended <= kFramesToFade) return;
    }
    alSourceStop(channel.source);
    alSourcei(channel.source, AL_BUFFER, 0);
    channel.clip = nullptr;
}

}  // namespace tiptoe
