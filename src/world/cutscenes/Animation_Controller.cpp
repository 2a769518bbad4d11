/*
 * Runs one named clip forwards to open and backwards to close, by the sign of its speed. The
 * clip's events report the end positions in isOpened and isClosed, and these make Play and Close
 * return early; isOpening remembers the direction in between and keeps the sounds from repeating.
 */
#include "world/cutscenes/Animation_Controller.h"

#include "engine/animation/ClipPlayer.h"
#include "world/audio/Audio_List.h"

namespace tiptoe {

void Animation_Controller::Describe(Type<Animation_Controller>& type) {
    using T = Animation_Controller;
    type.Field("_Animation", &T::_Animation).Field("nameAnimation", &T::nameAnimation);
    type.Field("isOpened", &T::isOpened)
        .Field("isClosed", &T::isClosed)
        .Field("isOpening", &T::isOpening)
        .Field("isClosing", &T::isClosing);
    type.Field("speedOpen", &T::speedOpen)
        .Field("speedClosed", &T::speedClosed)
        .Field("scriptAudioList", &T::scriptAudioList);
    type.Property("normalizedTime", &T::NormalizedTime);
    type.Operation("Play", &T::Play).Operation("Play_Reverse", &T::Play_Reverse);
    type.Operation("Reset", &T::Reset).Operation("PauseAnimation", &T::PauseAnimation);
    type.Operation("isOpenedTrue", [](T& self) { self.isOpened = true; });
    type.Operation("isOpenedFalse", [](T& self) { self.isOpened = false; });
    type.Operation("isClosedTrue", [](T& self) { self.isClosed = true; });
    type.Operation("isClosedFalse", [](T& self) { self.isClosed = false; });
}

void Animation_Controller::Play() {
    if (isOpened || !HasClip()) return;
    _Animation->State(nameAnimation).speed = speedOpen;
    _Animation->Play(nameAnimation);
    // Play may be called again during an opening; the sound is heard only on the first call,
    // before isOpening is set.
    if (scriptAudioList && !isOpening) scriptAudioList->PlayNameAudio("GateOpen");
    isOpening = true;
}

void Animation_Controller::Reset() {
    // At this speed a clip of two seconds runs back in 0.002 seconds, less than a usual frame.
    constexpr float kAtOnce = 1000;
    Close(kAtOnce);
}

void Animation_Controller::Close(float speed) {
    if (isClosed || !HasClip()) return;
    ClipState& clip = _Animation->State(nameAnimation);
    clip.speed = -speed;
    // A clip at rest has to start from its end to run backwards. One still playing keeps its time,
    // so a half-open gate turns round where it is.
    if (!_Animation->IsPlaying()) clip.time = clip.Length();
    _Animation->Play(clip);
    if (scriptAudioList && isOpening) scriptAudioList->PlayNameAudio("GateClose");
    isOpening = false;
}

// The clip keeps its time; the next Play or Close that gets past its checks sets a speed again.
void Animation_Controller::PauseAnimation() { _Animation->State(nameAnimation).speed = 0; }

float Animation_Controller::NormalizedTime() const { return _Animation->State(nameAnimation).NormalizedTime(); }

}  // namespace tiptoe
