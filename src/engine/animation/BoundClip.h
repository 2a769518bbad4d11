#pragma once

#include "engine/animation/Clip.h"
#include "engine/animation/Rig.h"
#include "engine/assets/Asset.h"
#include "engine/scene/EventList.h"

namespace tiptoe {

/// What the bare names among a clip's events stand for on one object. A name without a list does nothing.
using ClipEvents = NameMap<EventList>;

/// A clip with its channels and events looked up for one object. What cannot be found is a content mistake.
class BoundClip {
public:
    /// Channels are looked for from `root`, events from `owner`.
    BoundClip(Asset<Clip> clip, Rig& rig, Object& root, Object& owner, const ClipEvents& events);

    const Asset<Clip>& GetClip() const { return clip; }
    float Length() const { return clip->Length(); }
    bool Loops() const { return clip->GetWrap() == Wrap::Loop && Length() > 0; }

    /// Overwrites the slots that the clip keys.
    void SampleInto(std::span<Vec4> pose, float time) const;
    void SampleOnto(const Rig& rig, float time) const;

    /// Fires the events passed on the way from one time to another, forwards or backwards, in the order met.
    /// One that lies exactly on `from` counts only when playing has `justBegun`.
    void FireEvents(float from, float to, bool justBegun) const;

private:
    struct Cue {
        float time;
        EventList calls;
    };

    template <class Take>
    void Sample(float time, const Take& take) const;
    void BindCues(Object& owner, const ClipEvents& events);

    Asset<Clip> clip;
    /// One for each track.
    std::vector<int> slots;
    /// For a flag that a clip which does not loop keys only later: what it was before the clip, which holds until
    /// its first key, as a channel that the clip's base leaves out should.
    std::vector<std::optional<Vec4>> restBefore;
    std::vector<Cue> cues;
};

}  // namespace tiptoe
