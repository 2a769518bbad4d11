/*
 * Keeps a clock for each named clip and moves that of the one playing. Clips are bound on first
 * need, all to one rig, so they share slots and rest values. Each pose step advances the clock,
 * poses the object and then fires the events passed. Playing, stopping and sampling go through the
 * same states, which stay at fixed addresses.
 */
#include "engine/animation/ClipPlayer.h"

#include <fmt/format.h>

namespace tiptoe {

void ClipPlayer::Describe(Type<ClipPlayer>& type) {
    type.Field("clips", &ClipPlayer::clips).Field("default", &ClipPlayer::defaultClip);
    type.Field("events", &ClipPlayer::events);
    type.Field("playOnEnable", &ClipPlayer::playOnEnable).Field("realTime", &ClipPlayer::realTime);
    type.Property("isPlaying", [](ClipPlayer& player) { return player.IsPlaying(); });
    type.Operation("Play", Overload<>(&ClipPlayer::Play));
    type.Operation("Play", Overload<std::string_view>(&ClipPlayer::Play));
    type.Operation("Stop", &ClipPlayer::Stop).Operation("Rewind", &ClipPlayer::Rewind);
}

void ClipPlayer::Clips::Read(const Node& node, Reader& reader) {
    // Accepts a single name, a list or a map; clips that cannot be read are left out, and the
    // order is kept for Default().
    named.clear();
    const auto add = [&](const std::string& name, const Node& written) {
        if (auto clip = reader.Read<Asset<Clip>>(written)) named.emplace_back(name, std::move(clip));
    };
    if (node.IsText()) add(node.Text(), node);
    for (const Node& name : node.Items()) add(name.Text(), name);
    for (const auto& [name, clip] : node.Entries()) add(name, clip);
}

void ClipPlayer::Bind() {
    // The flag is set before the work, because Find() below calls Bind() again and would otherwise
    // recurse without end.
    if (std::exchange(bound, true)) return;
    for (const auto& [name, clip] : clips.named) AddState(name, clip);
    if (!defaultClip.empty() && !Find(defaultClip))
        Mistake("the default, \"" + defaultClip + "\", is not among the clips");
}

ClipState& ClipPlayer::AddState(std::string name, const Asset<Clip>& clip) {
    // A deque does not move its elements when it grows at the end, so `playing` and references
    // handed out stay valid.
    return states.emplace_back(std::move(name), BoundClip(clip, rig, Owner(), Owner(), events));
}

ClipState* ClipPlayer::Find(std::string_view name) {
    Bind();
    const auto found = std::ranges::find(states, name, &ClipState::name);
    return found == states.end() ? nullptr : &*found;
}

ClipState& ClipPlayer::State(std::string_view name) {
    ClipState* state = Find(name);
    if (!state) throw Fault(fmt::format("{} has no clip \"{}\"", Owner().Path(), name));
    return *state;
}

ClipState* ClipPlayer::Default() {
    // A default that is not found falls back to the first state.
    if (ClipState* named = Find(defaultClip)) return named;
    return states.empty() ? nullptr : &states.front();
}

void ClipPlayer::Play(ClipState& state) {
    // Playing the current clip again neither restarts it nor fires its opening events anew.
    if (playing == &state) return;
    Stop();
    playing = &state;
    justBegun = true;
}

void ClipPlayer::Play() {
    if (ClipState* state = Default()) Play(*state);
}

void ClipPlayer::PlayAsDefault(const Asset<Clip>& clip) {
    // Needed here because `states` is searched directly, not through Find().
    Bind();
    const auto known = std::ranges::find(states, clip, [](const ClipState& state) { return state.clip.GetClip(); });
    ClipState& state = known != states.end() ? *known : AddState(clip.Name(), clip);
    defaultClip = state.name;
    Play(state);
}

void ClipPlayer::Stop() {
    if (playing) std::exchange(playing, nullptr)->time = 0;
}

void ClipPlayer::Rewind(std::string_view name) {
    Stop();
    Sample(State(name), 0);
}

void ClipPlayer::OnEnable() {
    Poser::OnEnable();
    Bind();
    if (!playOnEnable) return;
    Play();
    // Shows the starting pose at once, without waiting for the next pose step. Events at that time
    // are left for OnPose().
    if (playing) Sample(*playing, playing->time);
}

void ClipPlayer::OnDisable() {
    Poser::OnDisable();
    // Otherwise the clip stays current with its clock, and goes on from there when enabled again.
    if (playOnEnable) Stop();
}

void ClipPlayer::OnPose() {
    if (!playing) return;
    ClipState& state = *playing;
    const float from = state.time;
    const float to = from + state.speed * (realTime ? Time::RealDelta() : Time::Delta());
    const bool first = justBegun;
    state.time = to;
    // Stays set while the clock stands still, since FireEvents() does nothing then and an event at
    // the start is still due.
    justBegun &= to == from;
    Sample(state, to);

    // Stopped before the events fire, so that the last of them may play something anew.
    const bool ended = to > from ? to >= state.Length() : to < from && to <= 0;
    // Stop() resets `state.time`, so the events use the local times. From 0.95 to 1.05 in a clip
    // of length 1, the end pose is shown, the clock returns to 0, and cues up to 1 still fire.
    if (ended && state.clip.GetClip()->GetWrap() == Wrap::Once) Stop();
    state.clip.FireEvents(from, to, first);
}

}  // namespace tiptoe
