#pragma once

#include "world/audio/SoundComponent.h"

namespace tiptoe {

struct Audio_List_Data {
    static void Describe(Type<Audio_List_Data>& type);

    std::string name;
    Asset<AudioClip> clip;
    float volume = 1;
};

/// The sounds of one prop, played by name.
class Audio_List : public SoundComponent {
public:
    static void Describe(Type<Audio_List>& type);

    void PlayNameAudio(std::string_view name);

private:
    List<Audio_List_Data> audioData;
};

}  // namespace tiptoe
