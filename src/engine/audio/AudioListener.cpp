/*
 * Keeps pause and volume in the run's AudioSystem, so they work without a listener, and enters
 * each enabled listener in its list.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace tiptoe {

void AudioListener::SetPaused(bool paused) { PerRun<AudioSystem>().paused = paused; }
bool AudioListener::IsPaused() { return PerRun<AudioSystem>().paused; }
void AudioListener::SetVolume(float volume) { PerRun<AudioSystem>().volume = Clamp01(volume); }
float AudioListener::Volume() { return PerRun<AudioSystem>().volume; }

void AudioListener::OnEnable() { PerRun<AudioSystem>().listeners.push_back(this); }
// The list holds plain pointers. Once the last is gone, the one enabled before it hears again.
void AudioListener::OnDisable() { std::erase(PerRun<AudioSystem>().listeners, this); }

void LowPassFilter::Describe(Type<LowPassFilter>& type) {
    type.Field("cutoffFrequency", &LowPassFilter::cutoffFrequency);
}

}  // namespace tiptoe
