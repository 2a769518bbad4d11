#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

class ClipPlayer;
class ClipState;

/// Steers a playing clip by ramping its speed: forwards, backwards, or to a halt.
class Controller_Animation : public Component {
public:
    static void Describe(Type<Controller_Animation>& type);

    void OnUpdate() override;

    /// Has no effect: the player's black screen asks for its clips here, and a fade shows them instead.
    void Play(std::string_view /*name*/) {}
    void Open(const std::string& name);
    void Close(const std::string& name);
    void FastClose(const std::string& name);
    /// Starts a ramp toward that speed, if a clip is playing.
    void SpeedPlaybacks(float speed);
    void Pause();
    void UnPause();
    void Stop();
    void SpeedChangeTime(float time) { speedChangeTime = time; }
    void SetSpeedAnimation(float speed) { speedAnimation = speed; }

private:
    ClipState& Current() const;
    void RunBack(const std::string& name, float speed);
    Sequence Ramp(float target);

    Ref<ClipPlayer> _animation;
    float speedAnimation = 1, speedChangeTime = 1;
    std::string currentNameAnim;
    /// Remembered by Pause.
    float currentSpeedAnim = 0;
    SequenceSlot speedCoroutine;
    bool isPlaying = false;
    float currentNormalizedTime = 0;
};

}  // namespace tiptoe
