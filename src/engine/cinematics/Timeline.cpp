/*
 * Takes each cue through waiting, running and done as time passes, and reads a timeline's cues
 * from content. The base class alone keeps the stage, and the kinds of cue fill in Begin, Update
 * and End. One call of AdvanceTo can pass through all the stages, so a cue that was jumped over
 * still takes effect.
 */
#include "engine/cinematics/Timeline.h"

#include "engine/cinematics/TimelineCues.h"

namespace tiptoe {

void TimelineCue::Describe(Type<TimelineCue>& type) {
    type.Field("at", &TimelineCue::at).Field("until", &TimelineCue::until);
}

void TimelineCue::AdvanceTo(float time, float skippedTo) {
    if (stage == Stage::Waiting && time >= at) {
        // Set before Begin, which may invoke a signal that stops the director: Rewind then finds
        // the cue running, ends it and sets it waiting, and the tests below pass it by.
        stage = Stage::Running;
        Begin(skippedTo - at);
    }
    // A cue from 2 to 5 first reached at 6 is updated with 3, its exact end.
    if (stage == Stage::Running) Update(std::min(time, until.value_or(time)) - at, skippedTo - at);
    if (stage == Stage::Running && until && time >= *until) {
        stage = Stage::Done;
        End();
    }
}

void TimelineCue::Rewind(float time) {
    // A cue from 2 to 5 stays done when rewound to 5, but plays again when rewound to 4.
    const bool reachesPast = at >= time || (until && *until > time);
    if (reachesPast && std::exchange(stage, Stage::Waiting) == Stage::Running) End();
}

void Timeline::Read(const Node& node, Reader& reader) {
    if (!node.IsList()) return reader.Expected(node, "a list of cues");
    cues.clear();
    float previousAt = 0;
    for (const Node& line : node.Items()) {
        // A line that names no time of its own begins together with the line before it.
        std::unique_ptr<TimelineCue> cue = ReadTimelineCue(line, reader, previousAt);
        if (!cue) continue;
        const float end = cue->until.value_or(cue->at);
        if (cue->at < 0 || end < cue->at) reader.Mistake(line, "expected 0 <= at <= until");
        length = std::max(length, end);
        previousAt = cue->at;
        cues.push_back(std::move(cue));
    }
    // Stable, so cues that begin together play in the order they were written.
    std::ranges::stable_sort(cues, {}, [](const auto& cue) { return cue->at; });
}

void Timeline::Rewind(float time) {
    for (const auto& cue : cues) cue->Rewind(time);
}

}  // namespace tiptoe
