#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace tiptoe {

class AudioSource;

/// Landing on one kind of surface. An empty tag serves all that no earlier entry names.
struct LandAudioData {
    static void Describe(Type<LandAudioData>& type);

    std::string tag;
    AudioClipList landAudio;
};

/// Climbing one kind of ladder. An empty tag serves all that no earlier entry names.
struct ClimbingAudioData {
    static void Describe(Type<ClimbingAudioData>& type);

    std::string tag;
    AudioClipList climbingAudio;
};

/// The sounds of the player's body, other than his steps. A new sound cuts off the one before on its source.
class FP_AudioBase : public Component {
public:
    static void Describe(Type<FP_AudioBase>& type);

    void OnCreate() override;

    void SitDownPlayAudio();
    void StandUpPlayAudio();
    void JumpHeadPlayAudio();
    void LandHeadPlayAudio(float volume);
    void LandBodyPlayAudio(std::string_view tag, float volume);
    void ClimbingBodyPlayAudio(std::string_view tag);

private:
    AudioSource& Head(float volume);

    Ref<AudioSource> audioSourceHead, audioSourceBody;
    Asset<AudioClip> sitDownAudio, standUpAudio;
    AudioClipList landHeadAudio, jumpHeadAudio;
    List<LandAudioData> landBodyAudioData;
    List<ClimbingAudioData> climbingBodyAudioData;

    float defaultHeadVolume = 1, defaultBodyVolume = 1;
};

/// The child's body sounds in the house.
class FP_Audio final : public FP_AudioBase {
public:
    static void Describe(Type<FP_Audio>& type) { type.Base<FP_AudioBase>(); }
};

}  // namespace tiptoe
