#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

class Audio_List;
class ClipPlayer;

/// Opens something by playing one clip forwards and closes it by playing the clip backwards: the main gate, the steam.
class Animation_Controller : public Component {
public:
    static void Describe(Type<Animation_Controller>& type);

    void Play();
    void Play_Reverse() { Close(speedClosed); }
    /// Snaps shut.
    void Reset();
    void PauseAnimation();
    /// How far open the clip is, 0 to 1.
    float NormalizedTime() const;

    Ref<ClipPlayer> _Animation;
    std::string nameAnimation;
    /// Set by the clip's own events, through the described setters.
    bool isOpened = false, isClosed = true;
    /// From the start of an opening to the start of a closing.
    bool isOpening = false;
    bool isClosing = false;

private:
    bool HasClip() const { return _Animation && !nameAnimation.empty(); }
    void Close(float speed);

    float speedOpen = 1, speedClosed = 1;
    Ref<Audio_List> scriptAudioList;
};

}  // namespace tiptoe
