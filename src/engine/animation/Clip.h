#pragma once

#include "engine/animation/Track.h"
#include "engine/describe/Type.h"

namespace tiptoe {

/// What happens at either end of a clip: it stops, it starts over, or it stays on that pose while its time runs on.
enum class Wrap { Once, Loop, Hold };

/// Keyed changes to an object and those below it, with events along the way. See docs/engine/animation.md.
class Clip {
public:
    static constexpr std::string_view kFolder = "animation/clips";

    struct Cue {
        float time;
        /// A line of an event list, or a bare name.
        Node call;
    };

    static void Describe(Type<Clip>& type);
    void AfterRead(const Node& node, Reader& reader);

    float Length() const { return length; }
    Wrap GetWrap() const { return wrap; }
    const std::vector<Track>& Tracks() const { return tracks; }
    /// In order of time.
    const std::vector<Cue>& Cues() const { return cues; }
    const Source& Where() const { return where; }

private:
    using Keys = std::map<Channel, std::map<float, ChannelValue>>;

    Keys ReadKeys(Reader& reader);
    void AddBaseKeys(Keys& keys, const std::vector<float>& times) const;
    void ReadCues(Reader& reader);

    // As written.
    Node rows, events;
    Pose base;
    Interpolation interpolation = Interpolation::Smooth;
    /// Every key comes again, mirrored, half the length later: the other leg's step.
    bool alternate = false;

    float length = 0;
    Wrap wrap = Wrap::Once;
    std::vector<Track> tracks;
    std::vector<Cue> cues;
    Source where;
};

}  // namespace tiptoe
