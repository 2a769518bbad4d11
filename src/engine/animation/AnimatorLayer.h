#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/animation/BoundClip.h"

namespace tiptoe {

/// One layer of a running Animator: the state it is in, that state's clock, and the fade from the one before.
class AnimatorLayer {
public:
    using State = AnimatorController::State;
    using Transition = AnimatorController::Transition;

    /// `clips` holds, for each state, its motions' clips.
    AnimatorLayer(const AnimatorController::Layer& layer, std::vector<std::vector<BoundClip>> clips);

    const AnimatorController::Layer& Definition() const { return *layer; }
    int StateIndex() const { return current.state; }
    const State& CurrentState() const { return layer->states[current.state]; }
    /// Seconds of the current state's first clip.
    float StateLength() const;
    float NormalizedTime() const { return current.cycles; }
    bool IsLooping() const;

    /// The transition that is due, if any.
    const Transition* DueTransition(std::span<const float> parameters, const AnimatorController& controller) const;
    void Enter(int state, float fadeSeconds);
    /// Moves the clocks and fires the events passed.
    void Advance(float seconds, std::span<const float> parameters);
    /// Lays this layer over the pose of those below.
    void Apply(std::vector<Vec4>& pose, const Rig& rig);

private:
    struct Playback {
        int state = 0;
        float cycles = 0;
        /// The clock of a blend's standing clip, which takes no steps.
        float seconds = 0;
        /// The blend's parameter, smoothed.
        float pace = 0;
    };
    /// The two motions on either side of the pace, and the share of the upper one.
    struct Mix {
        size_t lower = 0, upper = 0;
        float share = 0;
    };

    Mix MixOf(const Playback& playback) const;
    float CyclesPerSecond() const;
    float TimeOf(const Playback& playback, size_t motion) const;
    void Sample(const Playback& playback, std::vector<Vec4>& pose);
    void AddFade(std::vector<Vec4>& pose) const;

    const AnimatorController::Layer* layer;
    std::vector<std::vector<BoundClip>> clips;
    Playback current;
    bool justBegun = true;

    // A fade plays the new state at once, plus its difference from the pose on show, which dies away. So a fade can
    // be interrupted at any moment without a jump.
    std::optional<Playback> leaving;
    std::vector<Vec4> difference;
    float fadeLeft = 0, fadeLength = 0, nextFadeLength = 0;

    // Working space, kept so that posing allocates nothing.
    std::vector<Vec4> upperPose, leavingPose;
};

}  // namespace tiptoe
