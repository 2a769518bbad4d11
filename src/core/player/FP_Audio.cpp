/*
 * Plays the player's body sounds through two sources, one for the head and one for the body. Every
 * play sets its source's volume first, because landings bring a volume of their own that would
 * otherwise carry over to the next sound. Landing and climbing sounds on the body are chosen by a
 * tag from tables whose order matters.
 */
#include "core/player/FP_Audio.h"

#include "engine/audio/AudioSource.h"

namespace tiptoe {

namespace {

// Gives the first entry that has the tag or an empty one, or null if there is neither. With
// entries "Water", "" and "Wood", the tag "Wood" gets the second, so an empty tag belongs at the
// end of a table.
template <class Entry>
const Entry* EntryFor(const List<Entry>& table, std::string_view tag) {
    const auto found =
        std::ranges::find_if(table, [&](const Entry& entry) { return entry.tag == tag || entry.tag.empty(); });
    return found == table.end() ? nullptr : &*found;
}

}  // namespace

void LandAudioData::Describe(Type<LandAudioData>& type) {
    type.Field("tag", &LandAudioData::tag).Field("landAudio", &LandAudioData::landAudio);
}

void ClimbingAudioData::Describe(Type<ClimbingAudioData>& type) {
    type.Field("tag", &ClimbingAudioData::tag).Field("climbingAudio", &ClimbingAudioData::climbingAudio);
}

void FP_AudioBase::Describe(Type<FP_AudioBase>& type) {
    using A = FP_AudioBase;
    type.Field("audioSourceHead", &A::audioSourceHead).Field("audioSourceBody", &A::audioSourceBody);
    type.Field("sitDownAudio", &A::sitDownAudio).Field("standUpAudio", &A::standUpAudio);
    type.Field("landHeadAudio", &A::landHeadAudio).Field("jumpHeadAudio", &A::jumpHeadAudio);
    type.Field("landBodyAudioData", &A::landBodyAudioData).Field("climbingBodyAudioData", &A::climbingBodyAudioData);
    type.Operation("SitDownPlayAudio", &A::SitDownPlayAudio).Operation("StandUpPlayAudio", &A::StandUpPlayAudio);
    type.Operation("JumpHeadPlayAudio", &A::JumpHeadPlayAudio).Operation("LandHeadPlayAudio", &A::LandHeadPlayAudio);
    type.Operation("ClimbingBodyPlayAudio", &A::ClimbingBodyPlayAudio);
}

void FP_AudioBase::OnCreate() {
    // The volumes set in the scene are read once, before any play overwrites them.
    defaultHeadVolume = audioSourceHead->volume;
    defaultBodyVolume = audioSourceBody->volume;
}

AudioSource& FP_AudioBase::Head(float volume) {
    audioSourceHead->volume = volume;
    return *audioSourceHead;
}

void FP_AudioBase::SitDownPlayAudio() { Head(defaultHeadVolume).PlayClip(sitDownAudio); }

void FP_AudioBase::StandUpPlayAudio() { Head(defaultHeadVolume).PlayClip(standUpAudio); }

void FP_AudioBase::JumpHeadPlayAudio() {
    if (!jumpHeadAudio.empty()) Head(defaultHeadVolume).PlayRandom(jumpHeadAudio);
}

void FP_AudioBase::LandHeadPlayAudio(float volume) {
    // An empty list leaves the source alone, volume included.
    if (!landHeadAudio.empty()) Head(volume).PlayRandom(landHeadAudio);
}

void FP_AudioBase::LandBodyPlayAudio(std::string_view tag, float volume) {
    audioSourceBody->volume = volume;
    // Without a matching entry the landing is silent, although the volume is already set.
    if (const auto* entry = EntryFor(landBodyAudioData, tag)) audioSourceBody->PlayRandom(entry->landAudio);
}

void FP_AudioBase::ClimbingBodyPlayAudio(std::string_view tag) {
    audioSourceBody->volume = defaultBodyVolume;
    if (const auto* entry = EntryFor(climbingBodyAudioData, tag)) audioSourceBody->PlayRandom(entry->climbingAudio);
}

}  // namespace tiptoe
