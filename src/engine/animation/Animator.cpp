/*
 * Turns a controller into bound layers, steps them every frame and writes the resulting pose to
 * the bones. Binding is lazy: the setters only mark needsBinding, and calls that need layers or
 * values run Bind first. OnPose lets each layer take a due transition, advance and tell the
 * behaviours, then writes all layers as one pose. While posing is set Bind does nothing, so a
 * behaviour that swaps the controller cannot destroy the layers being walked.
 */
#include "engine/animation/Animator.h"

#include <fmt/format.h>

#include "engine/animation/StateBehaviour.h"

namespace tiptoe {
namespace {

constexpr int kNone = AnimatorController::kNone;

bool HasEvent(const AnimatorController& controller, std::string_view name) {
    const auto isNamed = [name](const Clip::Cue& cue) { return cue.call.Text() == name; };
    for (const auto& layer : controller.layers) {
        for (const auto& state : layer.states) {
            for (const auto& motion : state.motions) {
                if (std::ranges::any_of(motion.clip->Cues(), isNamed)) return true;
            }
        }
    }
    return false;
}

}  // namespace

void Animator::Describe(Type<Animator>& type) {
    type.Field("controller", &Animator::controller).Field("skeleton", &Animator::skeleton);
    type.Field("events", &Animator::events).Field("speed", &Animator::speed).Field("realTime", &Animator::realTime);
    type.Property("state", &Animator::StateName).Property("normalizedTime", &Animator::NormalizedTime);
    type.Operation("Play", &Animator::Play);
    type.Operation("SetTrigger", &Animator::SetTrigger).Operation("ResetTrigger", &Animator::ResetTrigger);
    type.Operation("SetTrue", [](Animator& animator, std::string_view name) { animator.SetBool(name, true); });
    type.Operation("SetFalse", [](Animator& animator, std::string_view name) { animator.SetBool(name, false); });
}

void Animator::SetController(Asset<AnimatorController> other) {
    controller = std::move(other);
    needsBinding = true;
}

void Animator::SetSkeleton(Object* root) {
    skeleton = root;
    needsBinding = true;
}

void Animator::Bind() {
    // A change made while posing leaves needsBinding set, so the next Bind after that work picks
    // it up.
    if (!needsBinding || posing) return;
    Unbind();
    needsBinding = false;
    // The layers point into this controller's definitions, so it is replaced only after Unbind has
    // cleared them.
    bound = controller;
    if (!bound) return;
    // Values run parallel to the parameters: an index from FindParameter is also the index into
    // values.
    for (const auto& parameter : bound->parameters) values.push_back(parameter.initial);
    for (const auto& layer : bound->layers) BindLayer(layer);
    for (StateBehaviour* behaviour : Owner().GetAllInChildren<StateBehaviour>(true)) {
        // Keeps a behaviour only if the animator it finds among its parents is this one, which
        // leaves out those that answer to a nested animator.
        if (behaviour->Owner().GetInParents<Animator>() == this) behaviours.emplace_back(behaviour);
    }
}

void Animator::BindLayer(const AnimatorController::Layer& layer) {
    // Indexed by state, then by motion, in the order of the definition, because AnimatorLayer uses
    // the same numbers for both. A state without motions still gets its empty entry.
    std::vector<std::vector<BoundClip>> clips;
    for (const auto& state : layer.states) {
        auto& motions = clips.emplace_back();
        for (const auto& motion : state.motions) motions.emplace_back(motion.clip, rig, Skeleton(), Owner(), events);
    }
    layers.emplace_back(layer, std::move(clips));
}

// Undoes what Bind built. The behaviours get no OnStateExit here, but clearing begun makes the
// next OnPose tell them OnStateEnter for the new first states.
void Animator::Unbind() {
    // The next binding takes the pose that it finds for the rest pose.
    rig.WriteAll(rig.Rest());
    rig = {};
    layers.clear();
    values.clear();
    behaviours.clear();
    begun = false;
}

void Animator::ReportMissing(std::string_view kind, std::string_view name) const {
    Faults::Report(Owner().Path(), fmt::format("the animator has no {} \"{}\"", kind, name));
}

// Asks the controller that is set, not the bound one, so it neither binds nor reports a fault.
bool Animator::HasParameter(std::string_view name) const {
    return controller && controller->FindParameter(name) != kNone;
}

// The pointer leads into values and holds only until the next binding, so callers use it at once.
// During posing the name is looked up in the bound controller, even if another has been set.
float* Animator::FindValue(std::string_view name) {
    Bind();
    const int index = bound ? bound->FindParameter(name) : kNone;
    if (index == kNone) ReportMissing("parameter", name);
    return index == kNone ? nullptr : &values[index];
}

float Animator::GetFloat(std::string_view name) {
    const float* value = FindValue(name);
    return value ? *value : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (float* held = FindValue(name)) *held = value;
}

bool Animator::HasState(std::string_view name) const {
    const auto hasIt = [name](const auto& layer) { return layer.FindState(name) != kNone; };
    return controller && std::ranges::any_of(controller->layers, hasIt);
}

// Layers are searched in order, so a name that two layers share finds the state in the earlier
// one.
std::pair<AnimatorLayer*, int> Animator::FindState(std::string_view name) {
    Bind();
    for (AnimatorLayer& layer : layers) {
        if (const int state = layer.Definition().FindState(name); state != kNone) return {&layer, state};
    }
    ReportMissing("state", name);
    return {nullptr, kNone};
}

void Animator::Play(std::string_view name) {
    const auto [layer, state] = FindState(name);
    // A state without clips counts as looping, so playing it again does nothing. A current state
    // whose clip does not loop starts over.
    if (!layer || (state == layer->StateIndex() && layer->IsLooping())) return;
    Enter(*layer, state, layer->Definition().states[state].fade);
}

void Animator::CrossFade(std::string_view name, float seconds) {
    if (const auto [layer, state] = FindState(name); layer) Enter(*layer, state, seconds);
}

void Animator::CrossFadeNormalized(std::string_view name, float share) {
    // A share of 0.25 in a state 2 seconds long fades over 0.5 seconds. A current state without
    // clips has length 0, so there is no fade.
    if (const auto [layer, state] = FindState(name); layer) Enter(*layer, state, share * layer->StateLength());
}

std::string_view Animator::StateName() {
    Bind();
    return layers.empty() ? std::string_view() : layers.front().CurrentState().name;
}

float Animator::NormalizedTime() {
    Bind();
    return layers.empty() ? 0 : layers.front().NormalizedTime();
}

void Animator::Enter(AnimatorLayer& layer, int state, float fadeSeconds) {
    // Tell goes by the layer's current state, so the exit must be told before the layer moves on
    // and the entry after it.
    if (begun) Tell(layer, &StateBehaviour::OnStateExit);
    // Before the first frame there is no pose on show to fade from.
    layer.Enter(state, begun ? fadeSeconds : 0);
    if (begun) Tell(layer, &StateBehaviour::OnStateEnter);
}

void Animator::TakeDueTransition(AnimatorLayer& layer) {
    const AnimatorLayer::Transition* due = layer.DueTransition(values, *bound);
    if (!due) return;
    // Only triggers are spent; floats and bools keep their values. All layers share values, so a
    // trigger used here already reads 0 for the layers that follow in this frame.
    for (const auto& test : due->tests) {
        if (test.parameter == kNone) continue;
        if (bound->parameters[test.parameter].kind == AnimatorController::Parameter::Kind::Trigger) {
            values[test.parameter] = 0;
        }
    }
    Enter(layer, due->to, layer.Definition().states[due->to].fade);
}

void Animator::Tell(const AnimatorLayer& layer, void (StateBehaviour::*moment)(Animator&)) {
    // Restoring the old value rather than false matters when calls nest: a behaviour told during
    // OnPose may call Play, which tells again, and the outer work still needs its layers.
    const bool wasPosing = std::exchange(posing, true);
    // This refers to the name in the definition, so if a behaviour enters another state halfway,
    // the rest are still told about this one.
    const std::string& state = layer.CurrentState().name;
    for (const Ref<StateBehaviour>& behaviour : behaviours) {
        if (!behaviour || !behaviour->States().Contains(state)) continue;
        behaviour->Guarded("an animator state", [&] { (*behaviour.*moment)(*this); });
    }
    posing = wasPosing;
}

void Animator::OnEnable() {
    Poser::OnEnable();
    Bind();
}

void Animator::OnDisable() {
    Poser::OnDisable();
    // When only the component is disabled, the states and their clocks stay for resuming.
    if (Owner().IsActive()) return;
    begun = false;
    // A fade of 0 shows the first state at once. Parameter values are kept, and OnStateEnter waits
    // for the next OnPose since begun is false.
    for (AnimatorLayer& layer : layers) layer.Enter(0, 0);
}

void Animator::OnPose() {
    Bind();
    // Set only after Bind, which returns early while it is true.
    posing = true;
    const float seconds = speed * (realTime ? Time::RealDelta() : Time::Delta());
    if (!std::exchange(begun, true)) {
        for (AnimatorLayer& layer : layers) Tell(layer, &StateBehaviour::OnStateEnter);
    }
    for (AnimatorLayer& layer : layers) {
        // Transitions come before the clocks move, so tests on time see the last frame's value,
        // and a state entered now is advanced and updated in this same frame.
        TakeDueTransition(layer);
        layer.Advance(seconds, values);
        Tell(layer, &StateBehaviour::OnStateUpdate);
    }
    WritePose();
    posing = false;
}

void Animator::WritePose() {
    // Starting from the rest pose returns channels that no layer writes to rest. Layers are then
    // laid over it in order, later ones on top.
    pose.assign(rig.Rest().begin(), rig.Rest().end());
    for (AnimatorLayer& layer : layers) layer.Apply(pose, rig);
    rig.WriteAll(pose);
}

// Compares the names written in events and behaviours with the controller, so that a misspelt one
// is reported instead of silently never matching.
void Animator::OnCheckContent() {
    Bind();
    if (!bound) return;
    for (const auto& [name, calls] : events) {
        if (!HasEvent(*bound, name)) Mistake("no clip of the animator has the event \"" + name + "\"");
    }
    for (const Ref<StateBehaviour>& behaviour : behaviours) {
        for (const std::string& state : behaviour->States()) {
            if (!HasState(state)) behaviour->Mistake("the animator has no state \"" + state + "\"");
        }
    }
}

}  // namespace tiptoe
