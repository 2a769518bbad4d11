/*
 * Steers clips by changing speed gradually instead of restarting them. Open and the closing calls
 * go through SpeedPlaybacks, which replaces the running ramp with a new one; Ramp then writes the
 * current clip's speed each frame. Pause and UnPause set that speed directly, and OnUpdate follows
 * the clip's position while isPlaying holds.
 */
#include "world/cutscenes/Controller_Animation.h"

#include "engine/animation/ClipPlayer.h"

namespace tiptoe {

void Controller_Animation::Describe(Type<Controller_Animation>& type) {
    using T = Controller_Animation;
    type.Field("_animation", &T::_animation)
        .Field("speedAnimation", &T::speedAnimation)
        .Field("speedChangeTime", &T::speedChangeTime);
    type.Field("currentNameAnim", &T::currentNameAnim).Field("isPlaying", &T::isPlaying);
    type.Field("currentNormalizedTime", &T::currentNormalizedTime);
    type.Operation("Play", &T::Play)
        .Operation("Open", &T::Open)
        .Operation("Close", &T::Close)
        .Operation("FastClose", &T::FastClose);
    type.Operation("SpeedPlaybacks", &T::SpeedPlaybacks).Operation("SpeedChangeTime", &T::SpeedChangeTime);
    type.Operation("Pause", &T::Pause).Operation("UnPause", &T::UnPause).Operation("Stop", &T::Stop);
}

ClipState& Controller_Animation::Current() const { return _animation->State(currentNameAnim); }

void Controller_Animation::OnUpdate() {
    if (!isPlaying) return;
    currentNormalizedTime = Current().NormalizedTime();
    // A reading of 1.02 ends the tracking, and currentNormalizedTime keeps that value.
    isPlaying = currentNormalizedTime >= 0 && currentNormalizedTime <= 1;
}

void Controller_Animation::Open(const std::string& name) {
    currentNameAnim = name;
    if (Current().NormalizedTime() >= 1) return;
    // A clip that ran back past its start would first have to climb from a negative time to 0
    // before anything moved.
    Current().time = std::max(Current().time, 0.f);
    SpeedPlaybacks(1);
}

void Controller_Animation::Close(const std::string& name) { RunBack(name, speedAnimation); }

void Controller_Animation::FastClose(const std::string& name) {
    constexpr float kFast = 100;
    currentNameAnim = name;
    RunBack(name, kFast * speedAnimation);
}

void Controller_Animation::RunBack(const std::string& name, float speed) {
    SpeedPlaybacks(-speed);
    ClipState& clip = _animation->State(name);
    // The same at the other end: time run up beyond the clip's length is cut off, so the way back
    // begins at once.
    clip.time = std::min(clip.time, clip.Length());
}

void Controller_Animation::SpeedPlaybacks(float speed) {
    // The old ramp goes even when nothing is playing, so two ramps do not write the speed against
    // each other.
    speedCoroutine.Stop();
    if (_animation->IsPlaying()) speedCoroutine.Restart(*this, Ramp(speed));
}

Sequence Controller_Animation::Ramp(float target) {
    const float from = Current().speed;
    // With speedAnimation and speedChangeTime at 1, going from speed 1 to -1 passes 0 after half a
    // second. A speedChangeTime of 0 skips the loop and its division, and the target applies at
    // once.
    for (float elapsed = 0; elapsed < speedChangeTime; elapsed += Time::Delta()) {
        Current().speed = speedAnimation * Lerp(from, target, elapsed / speedChangeTime);
        co_await NextFrame();
    }
    Current().speed = speedAnimation * target;
}

void Controller_Animation::Pause() {
    // The old speed is saved as 0 is put in its place; a clip running back at -1 goes on at -1
    // after UnPause.
    if (!currentNameAnim.empty()) currentSpeedAnim = std::exchange(Current().speed, 0.f);
}

void Controller_Animation::UnPause() {
    if (!currentNameAnim.empty()) Current().speed = currentSpeedAnim;
}

void Controller_Animation::Stop() {
    _animation->Stop();
    isPlaying = false;
}

}  // namespace tiptoe
