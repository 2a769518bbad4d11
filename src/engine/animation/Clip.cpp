/*
 * Reads a clip's rows and events and compiles them into one track per channel and a list of cues
 * in order of time. Rows become poses, which are regrouped as keys by channel; the base pose then
 * fills the gaps. Both cues and rows can lengthen the clip, so tracks are built after both have
 * been read.
 */
#include "engine/animation/Clip.h"

namespace tiptoe {
namespace {

/// Times that differ by rounding alone must make one key.
float OnGrid(float time) {
    constexpr float kTicksPerSecond = 2000;
    // Rounds to half a millisecond, so 1.0001 and 1 are the same time.
    return std::round(time * kTicksPerSecond) / kTicksPerSecond;
}

/// The entries of a map whose keys are seconds.
std::map<float, Node> ByTime(const Node& node, Reader& reader) {
    std::map<float, Node> entries;
    if (!node.IsMap() && !node.IsNull()) reader.Expected(node, "a map whose keys are seconds");
    for (const auto& [key, value] : node.Entries()) {
        const std::optional<double> time = ParseNumber(key);
        // The negated comparison also refuses a time that is not a number. Of two entries that
        // round to the same time the first stays and the second is reported.
        if (!time || !(*time >= 0) || !entries.emplace(OnGrid(static_cast<float>(*time)), value).second) {
            reader.Mistake(value, "expected a time of its own, in seconds from 0, found \"" + key + "\"");
        }
    }
    return entries;
}

}  // namespace

void Clip::Describe(Type<Clip>& type) {
    type.Field("length", &Clip::length).Field("wrap", &Clip::wrap).Field("ease", &Clip::interpolation);
    type.Field("pose", &Clip::base).Field("alternate", &Clip::alternate);
    type.Field("keys", &Clip::rows).Field("events", &Clip::events);
}

void Clip::AfterRead(const Node& node, Reader& reader) {
    where = node.Where();
    if (alternate && (length <= 0 || wrap != Wrap::Loop)) {
        reader.Mistake(node, "an alternating clip needs a length and wrap: Loop");
        alternate = false;
    }
    // Must precede the keys: a late cue extends `length`, which the mirrored keys and the tracks'
    // period depend on.
    ReadCues(reader);
    for (const auto& [channel, values] : ReadKeys(reader)) {
        tracks.emplace_back(channel, values, interpolation, wrap == Wrap::Loop ? length : 0);
    }
}

Clip::Keys Clip::ReadKeys(Reader& reader) {
    Keys keys;
    const auto add = [&keys](float time, const Pose& pose) {
        // Never replaces a key, so the first value added for a channel at a given time stays.
        for (const auto& [channel, value] : pose.values) keys[channel].emplace(time, value);
    };

    // At these times every channel has a key, whether the row names it or not.
    std::vector<float> wholePoses;
    // Lets a clip that does not loop start from its base. With a lone row at 0.5 that turns
    // "Head", the head also gets a key at 0, at rest unless the base says otherwise.
    if (wrap != Wrap::Loop) wholePoses.push_back(0);
    for (const auto& [time, row] : ByTime(rows, reader)) {
        const auto pose = reader.Read<Pose>(row);
        add(time, pose);
        // With a length of 1, a row at 0.75 comes again at 0.25.
        if (alternate) add(OnGrid(Repeat(time + length / 2, length)), pose.Mirrored());
        if (!row.IsMap() || row.Find("pose")) wholePoses.push_back(time);
        length = std::max(length, time);
    }
    AddBaseKeys(keys, wholePoses);
    return keys;
}

void Clip::AddBaseKeys(Keys& keys, const std::vector<float>& times) const {
    for (auto& [channel, values] : keys) {
        const auto inBase = base.values.find(channel);
        // Without a base value or a common neutral there is nothing to put in the key.
        if (inBase == base.values.end() && !channel.Neutral()) continue;
        const ChannelValue value = inBase != base.values.end() ? inBase->second : ChannelValue{*channel.Neutral()};
        for (const float time : times) values.emplace(time, value);
    }
    for (const auto& [channel, value] : base.values) {
        // A base channel that no row names is held constant by a single key.
        if (!keys.contains(channel)) keys[channel][0] = value;
    }
}

void Clip::ReadCues(Reader& reader) {
    for (const auto& [time, calls] : ByTime(events, reader)) {
        // Calls in a list share one time and keep their written order.
        for (const Node& call : calls.IsList() ? calls.Items() : std::vector{calls}) cues.push_back({time, call});
        length = std::max(length, time);
    }
}

}  // namespace tiptoe
