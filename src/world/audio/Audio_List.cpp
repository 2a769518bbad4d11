/*
 * Looks up a prop's sound by name and plays it at the volume stored with it.
 */
#include "world/audio/Audio_List.h"

namespace tiptoe {

void Audio_List_Data::Describe(Type<Audio_List_Data>& type) {
    type.Field("name", &Audio_List_Data::name).Field("clip", &Audio_List_Data::clip);
    type.Field("volume", &Audio_List_Data::volume);
}

void Audio_List::Describe(Type<Audio_List>& type) {
    type.Base<SoundComponent>().Field("audioData", &Audio_List::audioData);
    type.Operation("PlayNameAudio", &Audio_List::PlayNameAudio);
}

void Audio_List::PlayNameAudio(std::string_view name) {
    // Names are compared exactly and the first match wins, so a later duplicate is never played.
    // An unknown name is reported and nothing sounds.
    const auto entry = std::ranges::find(audioData, name, &Audio_List_Data::name);
    if (entry == audioData.end()) return Mistake(fmt::format("Audio with name {} not found in Audio List.", name));
    Play(entry->clip, entry->volume);
}

}  // namespace tiptoe
