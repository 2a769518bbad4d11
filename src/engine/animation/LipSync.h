#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

class Animator;
class AudioSource;

/// Tells the animator beside it what a voice is doing: the flag "Talking", and "Loudness" from 0 to 1.
class LipSync : public Component {
public:
    static void Describe(Type<LipSync>& type);

    void OnCreate() override;
    void OnUpdate() override;

private:
    Ref<AudioSource> voice;
    Ref<Animator> face;
};

}  // namespace tiptoe
