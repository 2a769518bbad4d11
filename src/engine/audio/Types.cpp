/*
 * Adds the audio types to a registry, with clips and instruments entered separately as assets.
 */
#include "engine/audio/Types.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/describe/TypeRegistry.h"

namespace tiptoe {

void RegisterAudioTypes(TypeRegistry& types) {
    types.Add<AudioSource, AudioListener, LowPassFilter>();
    types.AddAssets<AudioClip, Instrument>();
}

}  // namespace tiptoe
