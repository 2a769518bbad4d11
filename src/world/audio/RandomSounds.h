#pragma once

#include "world/audio/SoundComponent.h"

namespace tiptoe {

/// Base of a component that plays clips drawn from one list.
class RandomSound : public SoundComponent {
public:
    static void Describe(Type<RandomSound>& type);

protected:
    void PlayAny() { Source().PlayRandom(audioClips); }

    AudioClipList audioClips;
};

/// Ambience: a clip every now and then.
class Audio_Random : public RandomSound {
public:
    static void Describe(Type<Audio_Random>& type);

    void OnUpdate() override;

private:
    float minInterval = 1, maxInterval = 5;
    float nextTime = 0;
};

/// A spawned effect: plays one clip, and its object goes when that is over.
class PlayRandomAudio : public RandomSound {
public:
    static void Describe(Type<PlayRandomAudio>& type);

    void OnStart() override;
};

/// Plays when asked, but not too often.
class PlayRandomClip : public RandomSound {
public:
    static void Describe(Type<PlayRandomClip>& type);

    void PlayClip();

private:
    float delayBetweenSounds = 0;
    float lastPlayTime = -kInfinity;
};

/// A character's hands and feet on a ladder.
class ClimbingAudio : public RandomSound {
public:
    static void Describe(Type<ClimbingAudio>& type);

    void PlayClimbingAudio() { PlayAny(); }
};

/// A character's take-off and landing.
class JumpLandAudio : public SoundComponent {
public:
    static void Describe(Type<JumpLandAudio>& type);

    void PlayJumpAudio() { Source().PlayRandom(jumpClips); }
    void PlayLandAudio() { Source().PlayRandom(landClips); }

private:
    AudioClipList jumpClips, landClips;
};

}  // namespace tiptoe
