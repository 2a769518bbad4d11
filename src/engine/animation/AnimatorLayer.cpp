/*
 * Runs the clocks of one layer and turns them into a pose. In a frame the Animator asks for a due
 * transition, calls Enter if there is one, then Advance and finally Apply. Enter only notes which
 * playback is being left; Apply has the poses at hand, so it measures the difference between old
 * and new there and lets it die away over the following frames.
 */
#include "engine/animation/AnimatorLayer.h"

namespace tiptoe {
namespace {

constexpr int kNone = AnimatorController::kNone;
/// Per second: how fast a blend follows its parameter, which code may change at a stroke.
constexpr float kPaceResponse = 18;

}  // namespace

AnimatorLayer::AnimatorLayer(const AnimatorController::Layer& layer, std::vector<std::vector<BoundClip>> clips)
    : layer(&layer), clips(std::move(clips)) {}

float AnimatorLayer::StateLength() const {
    // For a blend this is the clip with the lowest pace. The 0 for a state without clips tells
    // Advance that there is nothing to play.
    return clips[current.state].empty() ? 0 : clips[current.state].front().Length();
}

bool AnimatorLayer::IsLooping() const { return clips[current.state].empty() || clips[current.state].front().Loops(); }

const AnimatorLayer::Transition* AnimatorLayer::DueTransition(std::span<const float> parameters,
                                                              const AnimatorController& controller) const {
    const auto holds = [&](const AnimatorController::Test& test) {
        const float value = test.parameter == kNone ? current.cycles : parameters[test.parameter];
        return test.above ? value > test.threshold : value < test.threshold;
    };
    const auto isTrigger = [&](const AnimatorController::Test& test) {
        return test.parameter != kNone &&
               controller.parameters[test.parameter].kind == AnimatorController::Parameter::Kind::Trigger;
    };

    // Transitions from any state come before the state's own exits, and within each list the first
    // that holds wins.
    for (const Transition& transition : layer->fromAnyState) {
        // Only a trigger starts a state over; a flag would do so every frame.
        const bool mayEnter = transition.to != current.state || std::ranges::any_of(transition.tests, isTrigger);
        if (mayEnter && std::ranges::all_of(transition.tests, holds)) return &transition;
    }
    for (const Transition& transition : CurrentState().exits) {
        if (std::ranges::all_of(transition.tests, holds)) return &transition;
    }
    return nullptr;
}

void AnimatorLayer::Enter(int state, float fadeSeconds) {
    // If states are entered twice before the next Apply, the first one left is kept, as it is the
    // one last on show.
    if (!leaving) leaving = current;
    nextFadeLength = fadeSeconds;
    // The clocks and the pace start again from 0.
    current = {state};
    justBegun = true;
}

void AnimatorLayer::Advance(float seconds, std::span<const float> parameters) {
    const State& state = CurrentState();
    // The fade and the smoothing of the pace use the unscaled time; the state's speed comes in
    // only below, so a state at speed 0 still fades in.
    fadeLeft = std::max(0.f, fadeLeft - seconds);
    if (state.blendParameter != kNone) {
        // A new state takes the parameter's value at once. After that, a frame of 1/60 second
        // closes 18/60, or 0.3, of the gap.
        current.pace = Lerp(current.pace, parameters[state.blendParameter], justBegun ? 1 : seconds * kPaceResponse);
    }
    seconds *= state.speedParameter == kNone ? state.speed : parameters[state.speedParameter];
    // Leaves justBegun set, so the first stretch of events still counts as the first when the
    // clock does move.
    if (seconds == 0) return;
    if (StateLength() <= 0) {
        // Without a length each step counts as a full cycle, so an exit at "end", which needs more
        // than 1, holds after the second step.
        ++current.cycles;
        return;
    }

    const Playback before = current;
    current.seconds += seconds;
    current.cycles += seconds * CyclesPerSecond();
    const Mix mix = MixOf(current);
    // Only the clip with the larger share fires events, so steps that both clips mark are not
    // heard twice. At exactly 0.5 it is the lower one.
    const size_t strongest = mix.share > 0.5f ? mix.upper : mix.lower;
    const bool first = std::exchange(justBegun, false);
    clips[current.state][strongest].FireEvents(TimeOf(before, strongest), TimeOf(current, strongest), first);
}

// Needs at least one motion. With paces 0, 2 and 6 and a pace of 3, upper stops at index 2, lower
// is 1 and the share is 0.25.
AnimatorLayer::Mix AnimatorLayer::MixOf(const Playback& playback) const {
    const auto& motions = layer->states[playback.state].motions;
    size_t upper = 0;
    while (upper + 1 < motions.size() && motions[upper].pace < playback.pace) ++upper;
    const size_t lower = upper > 0 ? upper - 1 : 0;
    return {lower, upper, InverseLerp(motions[lower].pace, motions[upper].pace, playback.pace)};
}

float AnimatorLayer::CyclesPerSecond() const {
    if (CurrentState().blendParameter == kNone) return 1 / StateLength();

    // The mixed clips cover a mixed distance in a cycle. Cycling at pace over distance keeps the feet planted.
    const Mix mix = MixOf(current);
    const auto distance = [this](size_t motion) {
        return CurrentState().motions[motion].pace * clips[current.state][motion].Length();
    };
    // Example: a walk of pace 2 lasting 1 second covers 2, a run of pace 6 lasting 0.5 seconds
    // covers 3. At pace 4 the share is 0.5, the stride 2.5 and the rate 1.6 cycles per second.
    // With hardly any stride the cycles stop, which also avoids dividing by 0.
    const float stride = Lerp(distance(mix.lower), distance(mix.upper), mix.share);
    constexpr float kShortestStride = 1e-4f;
    return stride > kShortestStride ? current.pace / stride : 0;
}

float AnimatorLayer::TimeOf(const Playback& playback, size_t motion) const {
    const State& state = layer->states[playback.state];
    // A clip of pace 0 would freeze with the cycles, so it runs on its own seconds. The others
    // share the cycles and stay in step: at 1.5 cycles a clip of 0.8 seconds is at 1.2.
    const bool stands = state.blendParameter != kNone && state.motions[motion].pace == 0;
    return stands ? playback.seconds : playback.cycles * clips[playback.state][motion].Length();
}

void AnimatorLayer::Sample(const Playback& playback, std::vector<Vec4>& pose) {
    const std::vector<BoundClip>& motions = clips[playback.state];
    if (motions.empty()) return;
    const Mix mix = MixOf(playback);
    // Copied before the lower clip is sampled, so that channels the upper clip does not write keep
    // the pose of the layers below.
    if (motions.size() > 1) upperPose = pose;
    motions[mix.lower].SampleInto(pose, TimeOf(playback, mix.lower));
    if (mix.share == 0) return;
    motions[mix.upper].SampleInto(upperPose, TimeOf(playback, mix.upper));
    for (size_t i = 0; i < pose.size(); ++i) pose[i] += (upperPose[i] - pose[i]) * mix.share;
}

void AnimatorLayer::AddFade(std::vector<Vec4>& pose) const {
    if (fadeLeft <= 0) return;
    // The share falls from 1 at the start through 0.5 halfway to 0 at the end. fadeLength is above
    // 0 here because fadeLeft starts equal to it and only shrinks.
    const float share = glm::smoothstep(0.f, fadeLength, fadeLeft);
    for (size_t i = 0; i < pose.size(); ++i) pose[i] += difference[i] * share;
}

void AnimatorLayer::Apply(std::vector<Vec4>& pose, const Rig& rig) {
    // Rebuilds the pose being left, including what remains of an earlier fade, from the pose of
    // the layers below. This must happen before the current state is sampled into that pose.
    if (leaving) {
        leavingPose = pose;
        Sample(*leaving, leavingPose);
        AddFade(leavingPose);
    }
    Sample(current, pose);
    if (std::exchange(leaving, std::nullopt)) {
        difference.resize(pose.size());
        // A channel that the rig cannot fade gets no difference and switches at once. The others
        // start at the full difference, so the first frame of a fade matches the pose that was
        // left.
        for (size_t i = 0; i < pose.size(); ++i) difference[i] = rig.CanFade(i) ? leavingPose[i] - pose[i] : Vec4(0);
        fadeLeft = fadeLength = nextFadeLength;
    }
    AddFade(pose);
}

}  // namespace tiptoe
