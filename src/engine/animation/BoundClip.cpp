/*
 * Ties a clip to one object: the constructor turns its tracks into rig slots and its cues into
 * callable event lists. Slots and rest values are indexed like the clip's tracks, so sampling
 * walks them side by side. Posing and firing are separate calls, and neither keeps a clock; the
 * caller passes in the times.
 */
#include "engine/animation/BoundClip.h"

#include <fmt/format.h>

#include "engine/scene/Component.h"

namespace tiptoe {

BoundClip::BoundClip(Asset<Clip> bound, Rig& rig, Object& root, Object& owner, const ClipEvents& events)
    : clip(std::move(bound)) {
    for (const Track& track : clip->Tracks()) {
        const Channel& channel = track.GetChannel();
        slots.push_back(rig.SlotFor(channel, root, track.IsStepped()));
        // A stepped track cannot blend in from rest, so before its first key it shows the rig's
        // rest value. A loop needs none, as there the last key leads round to the first.
        const bool keyedLater = track.IsStepped() && track.Begins() > 0 && !Loops();
        restBefore.push_back(keyedLater && slots.back() != Rig::kMissing
                                 ? std::optional(rig.Rest()[static_cast<size_t>(slots.back())])
                                 : std::nullopt);
        // A missing channel keeps its place in `slots`, or later tracks would be paired with the
        // wrong slots.
        if (slots.back() != Rig::kMissing) continue;
        ReportMistake(clip->Where(),
                      fmt::format("{} has no \"{}{}{}\" for this clip to animate", root.Path(), channel.object,
                                  channel.property.empty() ? "" : ":", channel.property));
    }
    BindCues(owner, events);
}

void BoundClip::BindCues(Object& owner, const ClipEvents& events) {
    for (const auto& [time, call] : clip->Cues()) {
        // Text without a dot is a bare name, looked up in `events`; anything else is read as a
        // call on `owner`.
        if (!call.IsText() || call.Text().find('.') != std::string::npos) {
            cues.push_back({time, Reader(&owner).Read<EventList>(Node::MakeList({call}, call.Where()))});
        } else if (const auto named = events.find(call.Text()); named != events.end()) {
            cues.push_back({time, named->second});
        }
    }
}

template <class Take>
void BoundClip::Sample(float time, const Take& take) const {
    const bool outside = time < 0 || time > Length();
    // Exactly Length() is not wrapped, so a key at the very end of a loop still shows.
    if (outside) time = Loops() ? Repeat(time, Length()) : std::clamp(time, 0.f, Length());
    const std::vector<Track>& tracks = clip->Tracks();
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i] == Rig::kMissing) continue;
        const bool before = restBefore[i] && time < tracks[i].Begins();
        take(slots[i], before ? *restBefore[i] : tracks[i].Sample(time));
    }
}

// `pose` needs a value for every slot of the rig this clip was bound with, since slots index it
// directly.
void BoundClip::SampleInto(std::span<Vec4> pose, float time) const {
    Sample(time, [pose](int slot, Vec4 value) { pose[slot] = value; });
}

void BoundClip::SampleOnto(const Rig& rig, float time) const {
    Sample(time, [&rig](int slot, Vec4 value) { rig.Write(slot, value); });
}

void BoundClip::FireEvents(float from, float to, bool justBegun) const {
    if (cues.empty() || from == to) return;
    const bool forwards = to > from;
    const int step = forwards ? 1 : -1;
    const auto cycleAt = [this](float time) { return Loops() ? static_cast<int>(std::floor(time / Length())) : 0; };

    // Runs through every cycle touched. With a looping length of 1 and a cue at 0.2, going from
    // 0.9 to 1.3 visits cycles 0 and 1: 0.2 is not passed, 1.2 is.
    for (int cycle = cycleAt(from); cycle != cycleAt(to) + step; cycle += step) {
        for (size_t i = 0; i < cues.size(); ++i) {
            const Cue& cue = cues[forwards ? i : cues.size() - 1 - i];
            const float time = cue.time + static_cast<float>(cycle) * Length();
            const bool passed = time >= std::min(from, to) && time <= std::max(from, to);
            if (passed && (time != from || justBegun)) cue.calls.Invoke();
        }
    }
}

}  // namespace tiptoe
