/*
 * Makes the components of the world's audio known to the type registry.
 */
#include "world/audio/Types.h"

#include "engine/describe/TypeRegistry.h"
#include "world/audio/Audio_List.h"
#include "world/audio/MixerAudio.h"
#include "world/audio/MotionSounds.h"
#include "world/audio/MusicManager.h"
#include "world/audio/RandomSounds.h"
#include "world/audio/SourceControllers.h"

namespace tiptoe {

void RegisterWorldAudioTypes(TypeRegistry& types) {
    // Only the components themselves are listed: the bases SoundComponent and RandomSound, and
    // plain data such as AudioClips, are not. A new component has to be added here as well.
    types.Add<Audio_List, MixerAudio, MusicManager>();
    types.Add<Audio_Collision, Audio_ForceCollision, Audio_Move, PlayRandomClipOnLimitAngle>();
    types.Add<Audio_Random, PlayRandomAudio, PlayRandomClip, ClimbingAudio, JumpLandAudio>();
    types.Add<AudioController, Audio_Controller, Source_Controller, LowpassFilterController, DynamicVolumeAudio>();
}

}  // namespace tiptoe
